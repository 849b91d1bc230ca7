// The Pokemon page's own texts and pictures: heights and weights in both unit systems
// whatever the locale, the type text, the edition tabs at the 151 boundary, when the
// page refreshes in full, and the footprint.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "pokemon/Pokelist.h"

using namespace qw;

TEST(PokeHeaderTest, HeightAndWeightInBothUnits)
{
    // A decimal-comma locale must not change the texts.
    const char* locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!locale)
        locale = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    struct HeightCase {
        int h;
        const char* gb;
        const char* eu;
    } heights[] = {
        {204, "2'04\"", "0.71 m"}, {311, "3'11\"", "1.19 m"}, {100, "1'00\"", "0.30 m"},
        {0, "0'00\"", "0.00 m"},   {3, "0'03\"", "0.08 m"},   {1411, "14'11\"", "4.55 m"},
    };
    for (const auto& c : heights) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(HeightImperialText(c.h), c.gb);
        EXPECT_EQ(HeightMetricText(c.h), c.eu);
    }
    struct WeightCase {
        int w;
        const char* gb;
        const char* eu;
    } weights[] = {
        {152, "15.2lb", "6.895 kg"},     {5, "0.5lb", "0.227 kg"},
        {0, "0.0lb", "0.000 kg"},        {10, "1.0lb", "0.454 kg"},
        {9999, "999.9lb", "453.547 kg"}, {65535, "6553.5lb", "2972.615 kg"},
    };
    for (const auto& c : weights) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(WeightImperialText(c.w), c.gb);
        EXPECT_EQ(WeightMetricText(c.w), c.eu);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(PokeHeaderTest, TypeTextAndHeaderFields)
{
    EXPECT_EQ(TypeText(4, 8), "Grass/Poison");
    EXPECT_EQ(TypeText(10, 0), "Flying");
    EXPECT_EQ(TypeText(10, 3), "Flying/Water");
    // Codes above 17 are shown as empty text, not as an error.
    EXPECT_EQ(TypeText(18, 0), "");
    EXPECT_EQ(TypeText(2, 200), "Fire/");

    auto ds = std::make_unique<DataStore>();
    ds->names[25] = "PIKACHU";
    ds->pokeconv[25] = 60;
    ds->pgendata[25] = {"MOUSE", 104, 132};
    ds->types[25] = {5, 0};
    const PokemonHeaderTexts t = MakeHeaderTexts(*ds, 25);
    EXPECT_EQ(t.name, "PIKACHU");
    EXPECT_EQ(t.officialNumber, "25");
    EXPECT_EQ(t.evolutionNumber, "60");
    EXPECT_EQ(t.description, "MOUSE");
    EXPECT_EQ(t.type, "Electric");
    EXPECT_EQ(t.heightGB, "1'04\"");
    EXPECT_EQ(t.heightEu, "0.41 m");
    EXPECT_EQ(t.weightGB, "13.2lb");
    EXPECT_EQ(t.weightEu, "5.987 kg");
    EXPECT_THROW(MakeHeaderTexts(*ds, 0), QuenwickError);
}

TEST(PokePageRefreshTest, FullRefreshOnANewSpeciesEditionOrForce)
{
    PokemonPageState st;
    EXPECT_TRUE(NeedsFullRefresh(st, 1, false)); // nothing shown yet
    st.LastShownSpecies = 1;
    st.LastShownEdition = 5;
    EXPECT_FALSE(NeedsFullRefresh(st, 1, false));
    EXPECT_TRUE(NeedsFullRefresh(st, 1, true));
    EXPECT_TRUE(NeedsFullRefresh(st, 2, false));
    st.CurrentEdition = 3;
    EXPECT_TRUE(NeedsFullRefresh(st, 1, false));
}

TEST(PokePageRefreshTest, EditionTabsAtThe151Boundary)
{
    struct Case {
        int s, last;
        bool change;
    } boundary[] = {
        {152, 25, true}, {25, 152, true},   {152, 0, true},   {151, 0, false},
        {1, 0, false},   {200, 152, false}, {151, 152, true}, {151, 150, false},
    };
    for (const auto& c : boundary)
        EXPECT_EQ(EditionTabsChange(c.s, c.last), c.change) << c.s << " after " << c.last;

    struct RebuildCase {
        const char* what;
        int s, edition;
        std::vector<int> tabs;
        int current, selected;
    } rebuild[] = {
        {"Red gives way to Silver", 152, 1, {3, 4, 5}, 3, 0},
        {"Yellow too", 200, 2, {3, 4, 5}, 3, 0},
        {"Crystal stays", 152, 5, {3, 4, 5}, 5, 2},
        {"back: all five, Silver kept", 25, 3, {1, 2, 3, 4, 5}, 3, 2},
        {"first generation, Red", 151, 1, {1, 2, 3, 4, 5}, 1, 0},
    };
    for (const auto& c : rebuild) {
        SCOPED_TRACE(c.what);
        const EditionTabs t = RebuildEditionTabs(c.s, c.edition);
        EXPECT_EQ(t.editions, c.tabs);
        EXPECT_EQ(t.current, c.current);
        EXPECT_EQ(t.selectedIndex, c.selected);
    }
    EXPECT_EQ(EditionByName("Gold"), 4);
    EXPECT_EQ(EditionByName("gold"), 0);
    EXPECT_EQ(WrappedTabIndex(0, 5, -1), 4);
    EXPECT_EQ(WrappedTabIndex(4, 5, 1), 0);
    EXPECT_EQ(WrappedTabIndex(1, 3, 1), 2);
}

TEST(PokeFootprintTest, BlackOnWhiteFromTheTopLeftColour)
{
    EXPECT_EQ(FootprintPath(7), "Data\\Footprints\\~~~~0007.bmp");
    // A 20 x 18 picture on a blue ground with a red and a green pixel inside the used
    // square and a red one outside it.
    QImage in(20, 18, QImage::Format_RGB32);
    in.fill(qRgb(0, 0, 255));
    in.setPixel(3, 4, qRgb(255, 0, 0));
    in.setPixel(15, 15, qRgb(0, 255, 0));
    in.setPixel(17, 2, qRgb(255, 0, 0));
    const QImage fp = MakeFootprint(in);
    ASSERT_EQ(fp.size(), QSize(16, 16));
    int black = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = fp.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF);
            black += c == 0;
        }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(fp.pixel(3, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(fp.pixel(15, 15) & 0xFFFFFF, 0u);

    // The top-left colour is the ground even when it is dark; a small picture's
    // missing pixels are ground too.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(qRgb(0, 0, 0));
    small.setPixel(1, 1, qRgb(255, 255, 255));
    const QImage fp2 = MakeFootprint(small);
    EXPECT_EQ(fp2.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(fp2.pixel(1, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(fp2.pixel(12, 12) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(MakeFootprint(QImage()).isNull());
}
