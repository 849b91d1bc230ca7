#pragma once
// The Battle chart tab's logic: how hard every attacking type of a generation hits a
// species, by that generation's type chart and the species' types there, grouped into
// what it is weak to, resists and is immune to; and which of its own moves of the version
// hit the types it is weak to. Texts are Windows-1252 bytes.
#include <QColor>
#include <string>
#include <vector>

#include "data/DataStore.h"

namespace qw {

inline constexpr int kGen1TypeCount = 15; // Normal .. Dragon; Dark and Steel came later

// 1 for the Red/Blue and Yellow learnset versions, 2 for Gold/Silver and Crystal.
int GenerationOfVersion(int learnsetVersion);
// The attacking types of a generation, in type-code order (15 or 17 of them).
int TypeCountOfGeneration(int generation);

// The species' types in a generation (the second type 0 for a single type); false when
// the tables for that generation are not loaded.
bool SpeciesTypesIn(const DataStore& ds, int species, int generation, int& type1, int& type2);

// The multiplier of one attacking type on a defending pair, in quarters (16 = x4, 8 = x2,
// 4 = x1, 2 = x1/2, 1 = x1/4, 0 = x0). A chart value other than 0, 5, 10, 20 tenths is a
// range check error.
int MultiplierQuarters(const TypeChart& chart, int attacker, int type1, int type2);
// "×4", "×2", "×1", "×½", "×¼", "×0".
std::string MultiplierText(int quarters);

struct TypeMatchup {
    int type = 0;
    int quarters = 4;
    bool foresight = false; // an immunity that Foresight removes
    bool operator==(const TypeMatchup&) const = default;
};

struct SuperEffectiveMoves {
    int weakTo = 0;         // the attacking type the species is weak to
    std::vector<int> moves; // its own moves super effective on that type, by name
};

struct BattleChartView {
    bool available = false; // false: the charts (or first-generation facts) are not loaded
    int generation = 0;
    std::string title; // "Red/Blue/Yellow type chart" / "Gold/Silver/Crystal type chart"
    // Each group the most extreme multiplier first (x4, x1/4), then in type-code order.
    std::vector<TypeMatchup> weakTo, resists, immune;
    std::vector<SuperEffectiveMoves> counters; // one per type of weakTo
};

// The colour each type's entries are drawn in (our own palette), and the text colour
// that reads on it (black or white).
QRgb TypeColour(int type);
QRgb TypeTextColour(int type);
// An entry's text: the type name padded to 9, then the multiplier ("Fire     ×2").
std::string MatchupText(const TypeMatchup& m);
// The hint of a "Weak to" entry: the species' own moves that hit that type hard.
std::string CounterHint(const DataStore& ds, const SuperEffectiveMoves& c);

// Everything the tab shows for a species in the learnset version in force; the own
// moves come from that version's level-up learnset and its generation's TM/HM list.
BattleChartView DescribeBattleChart(const DataStore& ds, int species, int learnsetVersion);

} // namespace qw
