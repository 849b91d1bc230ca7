#pragma once
// The stats tab: the six stats of a species as coloured gauges in one of three views
// (base values, maximum stats at level 100, the stat calculator), bars of equal or
// proportional width, and the markers telling which special stat of generation 2
// holds the old "Special" value. Everything the tab shows is computed here.
#include <QImage>
#include <QRgb>

#include <array>
#include <optional>
#include <string>

#include "data/DataStore.h"

namespace qw {

inline constexpr int kStatRows = 6; // HP, Attack, Defense, Speed, Sp. attack, Sp. defense

enum StatView : int { kStatBaseView = 0, kStatMaxView = 1, kStatCalcView = 2 };

inline constexpr int kStatMaxLevel = 100;
inline constexpr int kStatGenesMax = 15;
inline constexpr int kStatTrainingMax = 63;

// The calculator's inputs: level 0..100, genes 0 or 15, training 0 or 63.
struct StatCalcInputs {
    int level = kStatMaxLevel;
    int genes = kStatGenesMax;
    int training = kStatTrainingMax;
};

// The value that fills a gauge of view 0..2, row 1..6 completely.
int StatViewMax(int view, int row);
// The basis of proportional widths: the highest non-HP maximum of the view.
int StatWidthDivisor(int view);

// The number shown for a row of species s: the base value (view 0), the level-100
// maximum (view 1) or the calculator's value (view 2). Whole-number arithmetic.
int StatValue(const DataStore& ds, int view, int s, int row, const StatCalcInputs& in = {});

// Full colour of a row's bar and its lightened left end.
QRgb StatColor(int row);
// Each byte c becomes 255 - (255 - c) / 4 (integer division).
QRgb LightenColor(QRgb color);

// max / divisor of width, to the nearest whole number, an exact half to the even one.
int ProportionalWidth(int max, int divisor, int width);
// The width of a row's panel: HPBox's width with equal bars and for row 1 always,
// else the proportional width of the view's maximum.
int StatPanelWidth(int view, int row, bool sameWidth, int hpBoxWidth);

// Visibility of the two markers for an rbyspc.bin value: 0 hides both, 1 shows the
// special attack one, 2 the special defense one; nullopt (any other value) leaves
// both as they are.
struct SpecialMarkers {
    bool specialAtk = false;
    bool specialDef = false;
};
std::optional<SpecialMarkers> MarkersForRbySpecial(int value);

inline constexpr const char* kRbySpecialAtkHint =
    "The GSC \"special attack\" stat is equivalent to the RBY \"Special\" stat";
inline constexpr const char* kRbySpecialDefHint =
    "The GSC \"special defense\" stat is equivalent to the RBY \"Special\" stat";

// The bar style button's hint names what a click will do.
const char* BarStyleHint(bool sameWidth);

// The bar style button's picture (24 x 24, transparent ground): three bars of equal
// length while sameWidth, of different lengths otherwise; grey when not enabled.
QImage BarStyleGlyph(bool sameWidth, bool enabled);

// What the tab shows for one species and one state of its controls.
struct StatsTabState {
    int view = kStatBaseView;
    bool sameWidth = true; // BarStyleButton down
    StatCalcInputs calc;
};

struct StatRowView {
    int value = 0;
    std::string text;    // the value in decimal
    double fraction = 0; // value / view maximum
    QRgb color = 0;
    QRgb lightColor = 0;
    int panelWidth = 0;
    bool centred = true; // value label centred (equal widths) or left-aligned
};

struct StatsTabView {
    std::array<StatRowView, kStatRows> rows; // row r at index r - 1
    std::optional<SpecialMarkers> markers;
    std::string barStyleHint;
    bool calculatorVisible = false;
};

StatsTabView BuildStatsTabView(const DataStore& ds, int s, const StatsTabState& state,
                               int hpBoxWidth);

} // namespace qw
