#include "pokemon/BattleChart.h"

#include <algorithm>
#include <set>

#include "data/Errors.h"
#include "moves/Moves.h"

namespace qw {

namespace {

int Tenths(const TypeChart& chart, int attacker, int defender)
{
    CheckRange(attacker, 1, kTypeCount);
    CheckRange(defender, 1, kTypeCount);
    const int t =
        chart
            .tenths[static_cast<std::size_t>(attacker - 1)][static_cast<std::size_t>(defender - 1)];
    if (t != 0 && t != 5 && t != 10 && t != 20)
        RangeError();
    return t;
}

bool Foresight(const TypeChart& chart, int attacker, int defender)
{
    return defender != 0 && chart.foresight[static_cast<std::size_t>(attacker - 1)]
                                           [static_cast<std::size_t>(defender - 1)] != 0;
}

// The species' own damaging moves of the version, without repeats.
std::set<int> OwnMoves(const DataStore& ds, int species, int learnsetVersion)
{
    std::set<int> moves;
    for (const LearnPair& p : ds.LearnsetOf(learnsetVersion, species))
        if (p.move != 0)
            moves.insert(p.move);
    const bool first = GenerationOfVersion(learnsetVersion) == 1;
    const TmHmRow& row = first ? ds.rbyTmHmLists[species] : ds.gscTmHmLists[species];
    for (Byte t : row)
        if (t != 0) {
            const int m = MoveOfTmHm(ds, t, first ? kTmModeRby : kTmModeGsc);
            if (m != 0)
                moves.insert(m);
        }
    return moves;
}

} // namespace

int GenerationOfVersion(int learnsetVersion)
{
    CheckRange(learnsetVersion, 1, kVersionCount);
    return learnsetVersion <= kVersionYellow ? 1 : 2;
}

int TypeCountOfGeneration(int generation)
{
    CheckRange(generation, 1, 2);
    return generation == 1 ? kGen1TypeCount : kTypeCount;
}

bool SpeciesTypesIn(const DataStore& ds, int species, int generation, int& type1, int& type2)
{
    if (generation == 1) {
        if (!ds.hasRbySpecies || species > kRbySpeciesCount)
            return false;
        const RbySpeciesFacts& f = ds.rbySpecies[species];
        type1 = f.type1;
        type2 = f.type2;
        return true;
    }
    type1 = ds.Type1(species);
    type2 = ds.Type2(species);
    return true;
}

int MultiplierQuarters(const TypeChart& chart, int attacker, int type1, int type2)
{
    int q = Tenths(chart, attacker, type1) * 4;
    if (type2 != 0 && type2 != type1)
        q = q * Tenths(chart, attacker, type2) / 10;
    return q / 10;
}

std::string MultiplierText(int quarters)
{
    switch (quarters) {
    case 0:
        return "\xD7"
               "0";
    case 1:
        return "\xD7\xBC";
    case 2:
        return "\xD7\xBD";
    default:
        return "\xD7" + std::to_string(quarters / 4);
    }
}

QRgb TypeColour(int type)
{
    static constexpr QRgb kColours[kTypeCount] = {
        0xFFB4B08E, 0xFFEC7C34, 0xFF6A8FEC, 0xFF7BC555, 0xFFF3CF35, 0xFF9AD6D4,
        0xFFBC3630, 0xFF9E449C, 0xFFDDBE6C, 0xFFA98FEA, 0xFFF25C88, 0xFFA6B526,
        0xFFB59F3E, 0xFF6F5995, 0xFF6F3FF0, 0xFF6F5949, 0xFFB6B6CC};
    CheckRange(type, 1, kTypeCount);
    return kColours[type - 1];
}

QRgb TypeTextColour(int type)
{
    const QColor c = QColor::fromRgb(TypeColour(type));
    const int luma = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    return luma >= 128 ? 0xFF000000 : 0xFFFFFFFF;
}

std::string MatchupText(const TypeMatchup& m)
{
    std::string name = TypeName(m.type);
    name.resize(std::max<std::size_t>(name.size(), 9), ' ');
    return name + MultiplierText(m.quarters);
}

std::string CounterHint(const DataStore& ds, const SuperEffectiveMoves& c)
{
    if (c.moves.empty())
        return "None of its own moves is super effective on " + TypeName(c.weakTo);
    std::string hint = "Its own moves super effective on " + TypeName(c.weakTo) + ": ";
    for (std::size_t i = 0; i < c.moves.size(); ++i)
        hint += (i ? ", " : "") + ds.Move(c.moves[i]).name;
    return hint;
}

BattleChartView DescribeBattleChart(const DataStore& ds, int species, int learnsetVersion)
{
    BattleChartView v;
    v.generation = GenerationOfVersion(learnsetVersion);
    v.title = v.generation == 1 ? "Red/Blue/Yellow type chart" : "Gold/Silver/Crystal type chart";
    int type1 = 0, type2 = 0;
    if (!ds.hasTypeCharts || !SpeciesTypesIn(ds, species, v.generation, type1, type2))
        return v;
    v.available = true;
    const TypeChart& chart = ds.typeCharts[v.generation];
    const int count = TypeCountOfGeneration(v.generation);
    for (int a = 1; a <= count; ++a) {
        TypeMatchup m{a, MultiplierQuarters(chart, a, type1, type2), false};
        if (m.quarters == 0) {
            m.foresight = Foresight(chart, a, type1) || Foresight(chart, a, type2);
            v.immune.push_back(m);
        } else if (m.quarters > 4) {
            v.weakTo.push_back(m);
        } else if (m.quarters < 4) {
            v.resists.push_back(m);
        }
    }
    // The most extreme first: x4 before x2, x1/4 before x1/2.
    std::stable_sort(
        v.weakTo.begin(), v.weakTo.end(),
        [](const TypeMatchup& x, const TypeMatchup& y) { return x.quarters > y.quarters; });
    std::stable_sort(
        v.resists.begin(), v.resists.end(),
        [](const TypeMatchup& x, const TypeMatchup& y) { return x.quarters < y.quarters; });

    const std::set<int> own = OwnMoves(ds, species, learnsetVersion);
    for (const TypeMatchup& w : v.weakTo) {
        SuperEffectiveMoves c{w.type, {}};
        for (int m : own) {
            const MoveFigures f = FiguresOfMove(ds, m, learnsetVersion);
            if (f.power != 0 && f.type >= 1 && f.type <= count &&
                MultiplierQuarters(chart, f.type, w.type, 0) > 4)
                c.moves.push_back(m);
        }
        std::sort(c.moves.begin(), c.moves.end(),
                  [&ds](int a, int b) { return ds.Move(a).name < ds.Move(b).name; });
        v.counters.push_back(std::move(c));
    }
    return v;
}

} // namespace qw
