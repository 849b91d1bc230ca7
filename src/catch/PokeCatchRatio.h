#pragma once
// The catch-ratio calculator without its window: the values its controls hold, and the
// recomputation that turns them into the chance, its percentage and gauge, the ball's
// modifier and which controls show. The tab mirrors the state to its controls.
#include <QImage>

#include <string>

#include "catch/GSC_CatchRatio.h"

namespace qw {

struct DataStore;

inline constexpr int kLevelEditBound = 100;
inline constexpr int kMaxHPEditBound = 999;
inline constexpr int kCatchGaugeWidth = 207;
inline constexpr int kCatchGaugeHeight = 15;
inline constexpr QRgb kCatchGaugeFrom = qRgb(255, 255, 0); // yellow
inline constexpr QRgb kCatchGaugeTo = qRgb(127, 255, 127); // light green

// 2 x base HP + 203 (203..713).
int DefaultMaxHP(const DataStore& ds, int species);

// The chance as a whole percentage, an exact half going to the even neighbour
// ("38%" for 0.375, "12%" for 0.125). A chance below 0 shows "0%".
std::string CatchPercentText(long double chance);

// The note shown for a ball ("" for the balls without one).
std::string BallNote(BallKind ball);

// The wild level's caption: the species name followed by "'s level:".
std::string WildLevelCaption(const DataStore& ds, int species);

// What the calculator's controls hold. Edits read as numbers (an empty edit is 0).
struct CatchRatioState {
    CatchStatus status = CatchStatus::Normal;
    BallKind ball = BallKind::PokeBall;
    bool condition = false;
    int yourLevel = 100;
    int wildLevel = 5;
    bool hpKnown = false;
    int maxHP = 500;
    int hpLeft = 500;
    int hpLeftBound = kMaxHPEditBound; // the HP left edit's upper bound
    int trackMax = 500;                // the track bar's range is 0..trackMax,
    int trackPos = 0;                  // its thumb (and selection end) at trackPos
};

// What an update wrote into the state, so the view writes exactly those controls.
enum CatchWrite : unsigned {
    kWroteMaxHP = 1u,
    kWroteHPLeft = 2u,
    kWroteTrackBar = 4u,
};

struct CatchRatioDisplay {
    unsigned written = 0;        // CatchWrite bits
    bool hpEditsEnabled = false; // the two HP edits and their labels
    // False when the update stopped because the user is typing a max HP of 0: the
    // rest below was not computed and the previous result stays on screen.
    bool computed = false;
    bool conditionShown = false; // PokeFlagBox
    bool fishingShown = false;
    bool loveBallShown = false;
    bool levelPanelShown = false;
    bool noteShown = false;
    std::string note;
    long double chance = 0;
    std::string percentText;
    std::string modifierText;
    QImage gauge; // kCatchGaugeWidth x kCatchGaugeHeight
};

// With "HP known" off: keeps the HP fraction while the max HP becomes the species'
// DefaultMaxHP, and puts the track bar's range and thumb on the new values. A max HP
// of 0 counts as full HP. Returns the CatchWrite bits.
unsigned KeepHPFraction(const DataStore& ds, int species, CatchRatioState& st);

// One recomputation from the controls' values: bounds and reduces the HP left, resets
// a max HP of 0 (unless maxHPFocused: then it stops there), keeps the HP fraction
// while "HP known" is off, and computes every output. buttonFace ends the gauge.
CatchRatioDisplay UpdateCatchRatio(const DataStore& ds, int species, CatchRatioState& st,
                                   bool maxHPFocused, QRgb buttonFace);

} // namespace qw
