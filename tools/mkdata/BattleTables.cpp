#include "mkdata/BattleTables.h"

#include "mkdata/PokemonTablesInternal.h"

namespace qw {

namespace {
constexpr int kRbyTypeCount = 15; // Normal .. Dragon
} // namespace

void FillBattleTables(const std::string& datasetDir, const DataSet& set, BattleTables& t)
{
    using mkdata::ReadDataset;
    using mkdata::TypeCode;

    const mkdata::DatasetTable moves = ReadDataset(datasetDir, "rby_moves.tsv");
    t.rbyMoveFigures = {};
    for (std::size_t r = 0; r < moves.Rows(); ++r) {
        const int m = moves.Number(r, "move", 1, kMoveCount);
        if (mkdata::ToCp1252(moves.Text(r, "name"), moves.Name()) != set.moves[m].name)
            moves.Fail(r, "name differs from moves.tsv");
        MoveFigures& f = t.rbyMoveFigures[m];
        if (f != MoveFigures{})
            moves.Fail(r, "second row for the move");
        f.type = TypeCode(moves, r, "type");
        if (f.type == 0 || f.type > kRbyTypeCount)
            moves.Fail(r, "type is no first-generation type");
        f.power = static_cast<Byte>(moves.Number(r, "power", 0, 255));
        f.accuracy = static_cast<Byte>(moves.Number(r, "accuracy", 0, 100));
        f.pp = static_cast<Byte>(moves.Number(r, "pp", 1, 255));
        f.effectChance = moves.Text(r, "effect_chance").empty()
                             ? 0
                             : static_cast<Byte>(moves.Number(r, "effect_chance", 0, 100));
    }

    // Our first-generation words for the moves whose second-generation texts would be
    // wrong there.
    const mkdata::DatasetTable texts = ReadDataset(datasetDir, "handwritten_moves_rby.tsv");
    t.rbyMoveTexts = {};
    for (std::size_t r = 0; r < texts.Rows(); ++r) {
        const std::string name = mkdata::ToCp1252(texts.Text(r, "move"), texts.Name());
        int m = 0;
        for (int k = 1; k <= kMoveCount && m == 0; ++k)
            if (set.moves[k].name == name)
                m = k;
        if (m == 0 || t.rbyMoveFigures[m] == MoveFigures{})
            texts.Fail(r, "no first-generation move " + name);
        RbyMoveText& x = t.rbyMoveTexts[m];
        if (!x.desc1.empty())
            texts.Fail(r, "second row for the move");
        const std::string where = texts.Name() + ":" + std::to_string(texts.Line(r));
        x.desc1 = mkdata::ToCp1252(texts.Text(r, "desc1"), where);
        x.desc2 = mkdata::ToCp1252(texts.Text(r, "desc2"), where);
        x.effect = mkdata::ToCp1252(texts.Text(r, "effect_text"), where);
        if (x.desc1.empty())
            texts.Fail(r, "desc1 is empty");
        mkdata::CheckLength(where + ": desc1", x.desc1, 20);
        mkdata::CheckLength(where + ": desc2", x.desc2, 20);
        if (texts.Text(r, "source").empty())
            texts.Fail(r, "no source");
    }

    const mkdata::DatasetTable species = ReadDataset(datasetDir, "rby_pokemon.tsv");
    mkdata::RequireSpeciesRows(species, kRbySpeciesCount);
    for (std::size_t r = 0; r < species.Rows(); ++r) {
        RbySpeciesFacts& f = t.rbySpecies[static_cast<int>(r) + 1];
        f.catchRedBlue = static_cast<Byte>(species.Number(r, "catch_red_blue", 0, 255));
        f.catchYellow = static_cast<Byte>(species.Number(r, "catch_yellow", 0, 255));
        f.type1 = TypeCode(species, r, "type1");
        f.type2 = TypeCode(species, r, "type2");
        if (f.type1 == 0 || f.type1 > kRbyTypeCount || f.type2 > kRbyTypeCount)
            species.Fail(r, "type is no first-generation type");
    }

    // Every pair not listed is neutral.
    const mkdata::DatasetTable chart = ReadDataset(datasetDir, "type_chart.tsv");
    for (TypeChart& c : t.typeCharts) {
        for (auto& row : c.tenths)
            row.fill(10);
        c.foresight = {};
    }
    for (std::size_t r = 0; r < chart.Rows(); ++r) {
        const int g = chart.Number(r, "generation", 1, 2);
        const int a = TypeCode(chart, r, "attacker");
        const int d = TypeCode(chart, r, "defender");
        const int limit = g == 1 ? kRbyTypeCount : kTypeCount;
        if (a == 0 || d == 0 || a > limit || d > limit)
            chart.Fail(r, "type is not of generation " + std::to_string(g));
        const std::string& effect = chart.Text(r, "effect");
        const Byte tenths = effect == "super"      ? 20
                            : effect == "not_very" ? 5
                            : effect == "none"     ? 0
                                                   : 255;
        if (tenths == 255)
            chart.Fail(r, "effect \"" + effect + "\" is not super, not_very or none");
        TypeChart& c = t.typeCharts[g];
        Byte& cell = c.tenths[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(d - 1)];
        if (cell != 10)
            chart.Fail(r, "second row for the pair");
        cell = tenths;
        const bool foresight = chart.Number(r, "foresight", 0, 1) == 1;
        if (foresight && (g != 2 || tenths != 0))
            chart.Fail(r, "only second-generation immunities can be removed by Foresight");
        c.foresight[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(d - 1)] = foresight;
    }
}

} // namespace qw
