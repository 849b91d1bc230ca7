// The stats tab's numbers: the three views, the calculator formula, the gauge
// maxima and bar widths, the colours and the generation-1 special markers.
#include <gtest/gtest.h>

#include <memory>

#include "data/Errors.h"
#include "pokemon/PokeStats.h"

using namespace qw;

namespace {

std::unique_ptr<DataStore> StoreWithStats(int s, std::array<Byte, 6> base, Byte rbyspc = 0)
{
    auto ds = std::make_unique<DataStore>();
    ds->stats[s] = base;
    ds->rbyspc[s] = rbyspc;
    return ds;
}

std::array<int, 6> Values(const DataStore& ds, int view, int s, const StatCalcInputs& in = {})
{
    std::array<int, 6> v{};
    for (int row = 1; row <= kStatRows; ++row)
        v[static_cast<std::size_t>(row - 1)] = StatValue(ds, view, s, row, in);
    return v;
}

void ExpectRangeError(auto&& f)
{
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const QuenwickError& e) {
        EXPECT_STREQ(e.what(), kRangeCheck);
    }
}

} // namespace

TEST(StatValueTest, BaseAndMaxViews)
{
    const auto ds = StoreWithStats(1, {45, 49, 49, 45, 65, 65});
    EXPECT_EQ(Values(*ds, kStatBaseView, 1), (std::array<int, 6>{45, 49, 49, 45, 65, 65}));
    EXPECT_EQ(Values(*ds, kStatMaxView, 1), (std::array<int, 6>{293, 196, 196, 188, 228, 228}));
}

TEST(StatValueTest, CalculatorAtLevel100WithMaxGenesAndTrainingEqualsMaxView)
{
    for (std::array<Byte, 6> base :
         {std::array<Byte, 6>{0, 0, 0, 0, 0, 0}, std::array<Byte, 6>{45, 49, 49, 45, 65, 65},
          std::array<Byte, 6>{255, 255, 255, 255, 255, 255},
          std::array<Byte, 6>{1, 134, 230, 140, 154, 230}}) {
        const auto ds = StoreWithStats(7, base);
        EXPECT_EQ(Values(*ds, kStatCalcView, 7, {100, 15, 63}), Values(*ds, kStatMaxView, 7));
    }
}

TEST(StatValueTest, CalculatorRoundsDown)
{
    struct Case {
        int row, base, level, genes, training, expected;
    };
    const Case cases[] = {
        // floor((112 + 63) * 12 / 100) + 5 = 21 + 5
        {4, 56, 12, 0, 63, 26},
        // Level 0: the constant terms only.
        {1, 200, 0, 15, 63, 10},
        {2, 200, 0, 15, 63, 5},
        // HP adds the level: floor(183 * 50 / 100) + 50 + 10 = 91 + 60
        {1, 45, 50, 15, 63, 151},
        // Nothing trained, no genes: floor(2 * 45 * 50 / 100) + 5
        {6, 45, 50, 0, 0, 50},
        // floor(2 * 255 * 1 / 100) + 1 + 10
        {1, 255, 1, 0, 0, 16},
    };
    for (const Case& c : cases) {
        std::array<Byte, 6> base{};
        base[static_cast<std::size_t>(c.row - 1)] = static_cast<Byte>(c.base);
        const auto ds = StoreWithStats(3, base);
        EXPECT_EQ(StatValue(*ds, kStatCalcView, 3, c.row, {c.level, c.genes, c.training}),
                  c.expected)
            << "row " << c.row << " base " << c.base << " level " << c.level;
    }
}

TEST(StatValueTest, BadIndicesAreRangeErrors)
{
    const auto ds = StoreWithStats(1, {1, 2, 3, 4, 5, 6});
    ExpectRangeError([&] { StatValue(*ds, 3, 1, 1); });
    ExpectRangeError([&] { StatValue(*ds, -1, 1, 1); });
    ExpectRangeError([&] { StatValue(*ds, 0, 1, 0); });
    ExpectRangeError([&] { StatValue(*ds, 0, 1, 7); });
    ExpectRangeError([&] { StatValue(*ds, 0, 0, 1); });
    ExpectRangeError([&] { StatValue(*ds, 0, 252, 1); });
    ExpectRangeError([&] { StatViewMax(0, 7); });
}

TEST(StatViewMaxTest, TableAndDivisorLeaveHpOut)
{
    const std::array<int, 6> expected[3] = {{255, 134, 230, 140, 154, 230},
                                            {713, 366, 558, 378, 406, 558},
                                            {713, 366, 558, 378, 406, 558}};
    for (int view = 0; view < 3; ++view)
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(StatViewMax(view, row), expected[view][static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(StatWidthDivisor(kStatBaseView), 230);
    EXPECT_EQ(StatWidthDivisor(kStatMaxView), 558);
    EXPECT_EQ(StatWidthDivisor(kStatCalcView), 558);
}

TEST(StatColorTest, RowColoursAndTheirLightEnds)
{
    const QRgb expected[6][2] = {
        {qRgb(0, 255, 0), qRgb(192, 255, 192)},   {qRgb(255, 0, 0), qRgb(255, 192, 192)},
        {qRgb(255, 255, 0), qRgb(255, 255, 192)}, {qRgb(0, 0, 255), qRgb(192, 192, 255)},
        {qRgb(255, 0, 127), qRgb(255, 192, 223)}, {qRgb(191, 255, 0), qRgb(239, 255, 192)},
    };
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(StatColor(row), expected[row - 1][0]) << row;
        EXPECT_EQ(LightenColor(StatColor(row)), expected[row - 1][1]) << row;
    }
    // (255 - 1) / 4 = 63 (integer division), (255 - 254) / 4 = 0
    EXPECT_EQ(LightenColor(qRgb(1, 254, 128)), qRgb(192, 255, 224));
}

TEST(StatPanelWidthTest, ProportionalWidthsRoundHalvesToEven)
{
    struct Case {
        int max, divisor, width, expected;
    };
    const Case cases[] = {
        {1, 4, 2, 0},         // 0.5
        {3, 4, 2, 2},         // 1.5
        {5, 4, 2, 2},         // 2.5
        {7, 4, 2, 4},         // 3.5
        {134, 230, 313, 182}, // 182.36
        {366, 558, 313, 205}, // 205.30
        {406, 558, 313, 228}, // 227.73
        {558, 558, 313, 313},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProportionalWidth(c.max, c.divisor, c.width), c.expected)
            << c.max << "/" << c.divisor << " of " << c.width;
}

TEST(StatPanelWidthTest, EqualOrProportionalPerView)
{
    const int base[6] = {313, 182, 313, 191, 210, 313};
    const int max[6] = {313, 205, 313, 212, 228, 313};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(StatPanelWidth(kStatBaseView, row, false, 313), base[row - 1]) << row;
        EXPECT_EQ(StatPanelWidth(kStatMaxView, row, false, 313), max[row - 1]) << row;
        EXPECT_EQ(StatPanelWidth(kStatCalcView, row, false, 313), max[row - 1]) << row;
        for (int view = 0; view < 3; ++view)
            EXPECT_EQ(StatPanelWidth(view, row, true, 313), 313);
    }
}

TEST(SpecialMarkersTest, ByRbySpecialValue)
{
    struct Case {
        int value;
        bool known, atk, def;
    };
    const Case cases[] = {{0, true, false, false},
                          {1, true, true, false},
                          {2, true, false, true},
                          {3, false, false, false},
                          {255, false, false, false}};
    for (const Case& c : cases) {
        const auto m = MarkersForRbySpecial(c.value);
        ASSERT_EQ(m.has_value(), c.known) << c.value;
        if (m) {
            EXPECT_EQ(m->specialAtk, c.atk) << c.value;
            EXPECT_EQ(m->specialDef, c.def) << c.value;
        }
    }
}

TEST(StatsTabViewTest, RowsMarkersHintAndCalculatorVisibility)
{
    auto ds = StoreWithStats(25, {255, 0, 230, 35, 50, 40}, 1);
    ds->stats[152] = {45, 49, 65, 45, 49, 65};

    StatsTabState state; // base view, equal widths
    StatsTabView v = BuildStatsTabView(*ds, 25, state, 313);
    EXPECT_EQ(v.rows[0].text, "255");
    EXPECT_DOUBLE_EQ(v.rows[0].fraction, 1.0); // value = view maximum: a full gauge
    EXPECT_DOUBLE_EQ(v.rows[1].fraction, 0.0);
    EXPECT_DOUBLE_EQ(v.rows[2].fraction, 1.0);
    EXPECT_EQ(v.rows[3].color, qRgb(0, 0, 255));
    EXPECT_EQ(v.rows[3].lightColor, qRgb(192, 192, 255));
    for (const StatRowView& r : v.rows) {
        EXPECT_TRUE(r.centred);
        EXPECT_EQ(r.panelWidth, 313);
    }
    ASSERT_TRUE(v.markers);
    EXPECT_TRUE(v.markers->specialAtk);
    EXPECT_FALSE(v.markers->specialDef);
    EXPECT_EQ(v.barStyleHint, "Show bars of proportional width");
    EXPECT_FALSE(v.calculatorVisible);

    state.sameWidth = false;
    state.view = kStatCalcView;
    state.calc = {0, 0, 0};
    v = BuildStatsTabView(*ds, 25, state, 313);
    EXPECT_EQ(v.rows[0].text, "10");
    EXPECT_EQ(v.rows[5].text, "5");
    EXPECT_FALSE(v.rows[1].centred);
    EXPECT_EQ(v.rows[1].panelWidth, 205);
    EXPECT_EQ(v.barStyleHint, "Stretch bars to same width");
    EXPECT_TRUE(v.calculatorVisible);

    // A species of the second generation has no marker.
    v = BuildStatsTabView(*ds, 152, state, 313);
    ASSERT_TRUE(v.markers);
    EXPECT_FALSE(v.markers->specialAtk);
    EXPECT_FALSE(v.markers->specialDef);
}

TEST(BarStyleGlyphTest, EqualAndProportionalBarsDiffer)
{
    const QImage same = BarStyleGlyph(true, true);
    const QImage prop = BarStyleGlyph(false, true);
    const QImage grey = BarStyleGlyph(true, false);
    ASSERT_EQ(same.size(), QSize(24, 24));
    EXPECT_NE(same, prop);
    EXPECT_EQ(qAlpha(same.pixel(0, 0)), 0);
    // The second bar reaches the right end only when the bars are equal.
    EXPECT_EQ(same.pixel(20, 11), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(prop.pixel(20, 11)), 0);
    EXPECT_EQ(grey.pixel(5, 11), qRgb(192, 192, 192));
}
