#include "pokemon/PokeStats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/Errors.h"
#include "shell/PixelDraw.h"

namespace qw {

namespace {

constexpr int kViewCount = 3;

constexpr int kViewMax[kViewCount][kStatRows] = {
    {255, 134, 230, 140, 154, 230},
    {713, 366, 558, 378, 406, 558},
    {713, 366, 558, 378, 406, 558},
};

constexpr QRgb kRowColors[kStatRows] = {
    qRgb(0, 255, 0), qRgb(255, 0, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255), qRgb(255, 0, 127), qRgb(191, 255, 0),
};

void CheckView(int view)
{
    CheckRange(view, 0, kViewCount - 1);
}
void CheckRow(int row)
{
    CheckRange(row, 1, kStatRows);
}

int LightenByte(int c)
{
    return 255 - (255 - c) / 4;
}

} // namespace

int StatViewMax(int view, int row)
{
    CheckView(view);
    CheckRow(row);
    return kViewMax[view][row - 1];
}

int StatWidthDivisor(int view)
{
    CheckView(view);
    int divisor = 0;
    for (int row = 2; row <= kStatRows; ++row)
        divisor = std::max(divisor, kViewMax[view][row - 1]);
    return divisor;
}

int StatValue(const DataStore& ds, int view, int s, int row, const StatCalcInputs& in)
{
    CheckView(view);
    CheckRow(row);
    const int b = ds.BaseStat(s, row - 1);
    switch (view) {
    case kStatBaseView:
        return b;
    case kStatMaxView:
        return row == 1 ? 2 * b + 203 : 2 * b + 98;
    default: {
        // Non-negative operands: integer division rounds down.
        const int grown = (2 * (b + in.genes) + in.training) * in.level / 100;
        return row == 1 ? grown + in.level + 10 : grown + 5;
    }
    }
}

QRgb StatColor(int row)
{
    CheckRow(row);
    return kRowColors[row - 1];
}

QRgb LightenColor(QRgb color)
{
    return qRgb(LightenByte(qRed(color)), LightenByte(qGreen(color)), LightenByte(qBlue(color)));
}

int ProportionalWidth(int max, int divisor, int width)
{
    // The product is exact in a double, so an exact half stays one and goes to even.
    const double w = static_cast<double>(max) * width / divisor;
    return static_cast<int>(std::nearbyint(w));
}

int StatPanelWidth(int view, int row, bool sameWidth, int hpBoxWidth)
{
    const int max = StatViewMax(view, row);
    if (sameWidth || row == 1)
        return hpBoxWidth;
    return ProportionalWidth(max, StatWidthDivisor(view), hpBoxWidth);
}

std::optional<SpecialMarkers> MarkersForRbySpecial(int value)
{
    switch (value) {
    case 0:
        return SpecialMarkers{false, false};
    case 1:
        return SpecialMarkers{true, false};
    case 2:
        return SpecialMarkers{false, true};
    default:
        return std::nullopt;
    }
}

const char* BarStyleHint(bool sameWidth)
{
    return sameWidth ? "Show bars of proportional width" : "Stretch bars to same width";
}

QImage BarStyleGlyph(bool sameWidth, bool enabled)
{
    constexpr int kSize = 24;
    constexpr int kLeft = 3;
    constexpr int kFull = 18;
    constexpr int kProportional[3] = {18, 11, 14};
    constexpr int kTop[3] = {4, 10, 16};
    constexpr int kBarHeight = 4;
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb outline = enabled ? qRgb(0, 0, 0) : qRgb(128, 128, 128);
    for (int i = 0; i < 3; ++i) {
        const int w = sameWidth ? kFull : kProportional[i];
        const QRgb fill = enabled ? StatColor(i + 1) : qRgb(192, 192, 192);
        const int top = kTop[i];
        FillRect(img, kLeft, top, kLeft + w, top + kBarHeight, outline);
        FillRect(img, kLeft + 1, top + 1, kLeft + w - 1, top + kBarHeight - 1, fill);
    }
    return img;
}

StatsTabView BuildStatsTabView(const DataStore& ds, int s, const StatsTabState& state,
                               int hpBoxWidth)
{
    StatsTabView v;
    for (int row = 1; row <= kStatRows; ++row) {
        StatRowView& r = v.rows[static_cast<std::size_t>(row - 1)];
        const int max = StatViewMax(state.view, row);
        r.value = StatValue(ds, state.view, s, row, state.calc);
        char buf[16];
        const auto res = std::to_chars(buf, buf + sizeof buf, r.value);
        r.text.assign(buf, res.ptr);
        r.fraction = static_cast<double>(r.value) / max;
        r.color = StatColor(row);
        r.lightColor = LightenColor(r.color);
        r.panelWidth = StatPanelWidth(state.view, row, state.sameWidth, hpBoxWidth);
        r.centred = state.sameWidth;
    }
    v.markers = MarkersForRbySpecial(ds.RbySpecial(s));
    v.barStyleHint = BarStyleHint(state.sameWidth);
    v.calculatorVisible = state.view == kStatCalcView;
    return v;
}

} // namespace qw
