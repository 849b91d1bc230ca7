#include "import/BattleImport.h"

#include <map>
#include <set>
#include <utility>

#include "import/GameSources.h"
#include "tsv/Tsv.h"

namespace qw::import {

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string Num(int v)
{
    return std::to_string(v);
}

// One chart: "attacker defender effect" rows up to the end marker; the rows after the
// second generation's -2 marker are the immunities that Foresight removes.
void ReadChart(GameSources& src, const std::string& rel, int generation, Rows& rows)
{
    const AsmFile& f = src.File(rel);
    static const std::pair<const char*, const char*> kEffects[] = {
        {"SUPER_EFFECTIVE", "super"}, {"NOT_VERY_EFFECTIVE", "not_very"}, {"NO_EFFECT", "none"}};
    bool foresight = false, ended = false;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& st : f.Statements()) {
        if (!st.Is("db") || ended)
            continue;
        if (st.args.size() == 1 && st.args[0] == "-1") {
            ended = true;
            continue;
        }
        if (st.args.size() == 1 && st.args[0] == "-2" && generation == 2 && !foresight) {
            foresight = true;
            continue;
        }
        if (st.args.size() != 3)
            f.Fail(st, "expected attacker, defender, effect");
        const std::string* attacker = TypeNameOf(st.args[0], generation == 1);
        const std::string* defender = TypeNameOf(st.args[1], generation == 1);
        if (!attacker || !defender || attacker->empty() || defender->empty())
            f.Fail(st, "unknown type in the chart");
        const char* effect = nullptr;
        for (const auto& [constant, name] : kEffects)
            if (st.args[2] == constant)
                effect = name;
        if (!effect)
            f.Fail(st, "unknown effect " + st.args[2]);
        if (foresight && std::string(effect) != "none")
            f.Fail(st, "expected only immunities after the Foresight marker");
        if (!seen.insert({*attacker, *defender}).second)
            f.Fail(st, "second entry for " + *attacker + " on " + *defender);
        rows.push_back({Num(generation), *attacker, *defender, effect, foresight ? "1" : "0"});
    }
    if (!ended)
        f.Fail(1, "chart without its end marker");
}

// The first generation's move table names each move's effect but gives no chance of a
// side effect: the battle engine draws a fixed chance per effect. Ours are in
// handwritten_effect_chances_rby.tsv, one row per effect that has a chance; every
// first-generation move with a side effect must find its row, and every row a move.
std::map<std::string, int> ReadEffectChances(const GameData& gd, const std::string& outDir)
{
    const std::string name = "dataset/handwritten_effect_chances_rby.tsv";
    const TsvTable t = ReadTsv(outDir + "/handwritten_effect_chances_rby.tsv", name);
    std::map<std::string, int> out;
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const std::string& effect = t.Text(r, "effect");
        if (!out.emplace(effect, t.Number(r, "chance", 1, 100)).second)
            t.Fail(r, "second row for " + effect);
        if (t.Text(r, "source").empty())
            t.Fail(r, "no source");
        bool used = false;
        for (const auto& m : gd.moves)
            used = used || (m.inRby && m.gen1Effect == effect);
        if (!used)
            t.Fail(r, "no first-generation move has the effect " + effect);
    }
    for (const auto& m : gd.moves)
        if (m.inRby && m.gen1Effect.find("SIDE_EFFECT") != std::string::npos &&
            !out.count(m.gen1Effect))
            FailAt(name, 0, "no chance for " + m.gen1Effect + " of " + m.name);
    return out;
}

} // namespace

void WriteBattleTables(const GameData& gd, const std::string& gamedataDir,
                       const std::string& outDir)
{
    const std::map<std::string, int> chances = ReadEffectChances(gd, outDir);
    Rows moves;
    for (const auto& m : gd.moves) {
        if (!m.inRby)
            continue;
        const auto chance = chances.find(m.gen1Effect);
        moves.push_back({Num(m.no), m.name, m.gen1Type, Num(m.gen1Power), Num(m.gen1Accuracy),
                         Num(m.gen1Pp), Num(chance == chances.end() ? 0 : chance->second)});
    }
    WriteTsv(outDir + "/rby_moves.tsv",
             {"move", "name", "type", "power", "accuracy", "pp", "effect_chance"}, moves);

    Rows species;
    for (const auto& s : gd.species)
        if (s.no <= 151)
            species.push_back({Num(s.no), Num(s.gen1CatchRedBlue), Num(s.gen1CatchYellow),
                               s.gen1Type1, s.gen1Type2});
    WriteTsv(outDir + "/rby_pokemon.tsv",
             {"species", "catch_red_blue", "catch_yellow", "type1", "type2"}, species);

    GameSources src(gamedataDir);
    Rows chart;
    ReadChart(src, "red-blue/data/types/type_matchups.asm", 1, chart);
    ReadChart(src, "crystal/data/types/type_matchups.asm", 2, chart);
    WriteTsv(outDir + "/type_chart.tsv",
             {"generation", "attacker", "defender", "effect", "foresight"}, chart);
}

} // namespace qw::import
