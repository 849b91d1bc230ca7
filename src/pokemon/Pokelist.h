#pragma once
// The Pokemon page's own refresh: the header texts, the encyclopedia entry, the
// edition tabs with the 151 boundary, the footprint picture, and when the page needs
// a full refresh.
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "pokemon/Unown.h" // kUnownSpecies

namespace qw {

inline constexpr int kEditionCrystal = 5;
inline constexpr int kFirstGenerationCount = 151;

// A type's name, or an empty text for a code outside 1..17 (shown, never indexed).
std::string TypeDisplayName(int type);
// "Grass/Poison", or only the first type when the second is 0.
std::string TypeText(int first, int second);

// Height (feet * 100 + inches) and weight (tenths of a pound), in both unit systems,
// with "." as the decimal point whatever the locale: 204 -> 2'04" and "0.71 m",
// 152 -> "15.2lb" and "6.895 kg".
std::string HeightImperialText(int height);
std::string HeightMetricText(int height);
std::string WeightImperialText(int weight);
std::string WeightMetricText(int weight);

struct PokemonHeaderTexts {
    std::string name;
    std::string officialNumber;
    std::string evolutionNumber;
    std::string description;
    std::string type;
    std::string heightGB, heightEu, weightGB, weightEu;
};
PokemonHeaderTexts MakeHeaderTexts(const DataStore& store, int s);

std::array<std::string, 6> EncyclopediaLines(const DataStore& store, int edition, int s);

// The page's refresh state.
struct PokemonPageState {
    int CurrentEdition = kEditionCrystal; // 1..5
    int LastShownSpecies = 0;             // 0 = none
    int LastShownEdition = 0;             // 0 = none
};

bool NeedsFullRefresh(const PokemonPageState& state, int s, bool forceRefresh);

// True when s and the last shown species lie on different sides of 151 (none counts
// as the first generation): the edition tabs are then rebuilt.
bool EditionTabsChange(int s, int lastShown);

// The rebuilt edition tabs for species s: the editions that have it, in order, and the
// edition in force afterwards (kept when it has s, else the first that has it).
struct EditionTabs {
    std::vector<int> editions;
    int current = 0;        // the edition in force
    int selectedIndex = -1; // its tab
};
EditionTabs RebuildEditionTabs(int s, int currentEdition);

// The edition whose name is a tab's text; 0 when none.
int EditionByName(const std::string& name);

// The tab left of (delta -1) or right of (+1) index, wrapping round.
int WrappedTabIndex(int index, int count, int delta);

// "Data\Footprints\~~~~" + four digits + ".bmp"
std::string FootprintPath(int s);

// The footprint shown: 16 x 16, white where the loaded picture has the colour of its
// top-left pixel, black elsewhere (pixels the picture lacks count as background). A
// null picture gives a null footprint.
QImage MakeFootprint(const QImage& loaded);

} // namespace qw
