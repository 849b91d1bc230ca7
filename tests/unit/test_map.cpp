// Map drawing: the marker shapes pixel by pixel, the click conversion, the nearest-place
// hit test, what a place lists, and the map page refresh.
#include <gtest/gtest.h>

#include <cmath>

#include "map/Map.h"
#include "unit/MapTestStore.h"

using namespace qw;
using qw::test::MakeMapStore;
using qw::test::SetRecord;

namespace {

QImage White(int w = 40, int h = 40)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    return img;
}

// The pixels of a w x h window whose top-left pixel is (x0, y0): '.' white, 'B' black,
// 'R' red, '?' anything else.
std::vector<std::string> Art(const QImage& img, int x0, int y0, int w, int h)
{
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFFu;
            row += c == 0xFFFFFFu ? '.' : c == 0 ? 'B' : c == 0xFF0000u ? 'R' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

int CountNonWhite(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    return n;
}

} // namespace

TEST(MapMarkerTest, FrameIsFourBracketsOfASixteenPixelSquare)
{
    QImage img = White();
    DrawMarkerAt(img, 20, 20, MapMarker::Frame);
    const std::vector<std::string> expected = {
        "BBBBBB....BBBBBB", "B..............B", "B..............B", "B..............B",
        "B..............B", "B..............B", "................", "................",
        "................", "................", "B..............B", "B..............B",
        "B..............B", "B..............B", "B..............B", "BBBBBB....BBBBBB"};
    EXPECT_EQ(Art(img, 12, 12, 16, 16), expected);
    EXPECT_EQ(CountNonWhite(img), 44); // nothing outside the square
}

TEST(MapMarkerTest, CrossIsThreeDiagonalsEachWay)
{
    QImage img = White();
    DrawMarkerAt(img, 20, 20, MapMarker::Cross);
    int black = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const bool inSquare = dx >= -8 && dx <= 7 && dy >= -8 && dy <= 7;
            const bool onBand = std::abs(dx - dy) <= 1 || (dx + dy >= -2 && dx + dy <= 0);
            SCOPED_TRACE(testing::Message() << dx << "," << dy);
            const bool isBlack = (img.pixel(20 + dx, 20 + dy) & 0xFFFFFFu) == 0;
            EXPECT_EQ(isBlack, inSquare && onBand);
            black += isBlack;
        }
    EXPECT_EQ(CountNonWhite(img), black);
}

TEST(MapMarkerTest, SmallCrossAndIcon)
{
    QImage img = White();
    DrawMarkerAt(img, 20, 20, MapMarker::SmallCross);
    EXPECT_EQ(Art(img, 17, 17, 6, 6), (std::vector<std::string>{"......", ".B..B.", "..BB..",
                                                                "..BB..", ".B..B.", "......"}));

    // The icon sets its black and red pixels and leaves the others as they were.
    QImage grey(40, 40, QImage::Format_RGB32);
    grey.fill(0xFF808080u);
    DrawMarkerAt(grey, 20, 20, MapMarker::Icon);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 16 || x >= 24 || y < 16 || y >= 24) {
                ASSERT_EQ(grey.pixel(x, y), 0xFF808080u) << x << "," << y;
            }
    EXPECT_EQ(Art(grey, 16, 16, 8, 8),
              (std::vector<std::string>{"?B????B?", "?BB??BB?", "BBBBBBBB", "BRBBBBRB", "BRRBBRRB",
                                        "BBBBBBBB", "?B?BB?B?", "??B??B??"}));
}

TEST(MapMarkerTest, MarkersAtTheEdgeAreClippedAndPositionZeroDrawsNothing)
{
    auto ds = MakeMapStore();
    ds->coords[1] = {3, 2};
    ds->coords[2] = {279, 119};
    ds->coords[3] = {65535, 65534}; // a point above and left of the picture
    QImage map = White(kMapWidth, kMapHeight);
    DrawMapMarker(*ds, 1, map, false, MapMarker::Frame);
    // Only the parts inside: the lower right bracket whole, one pixel of the lower left.
    EXPECT_EQ(Art(map, 0, 0, 11, 10),
              (std::vector<std::string>{"...........", "...........", "...........", "...........",
                                        "..........B", "..........B", "..........B", "..........B",
                                        "..........B", "B....BBBBBB"}));
    DrawMapMarker(*ds, 2, map, false, MapMarker::Icon);
    EXPECT_EQ(Art(map, 275, 115, 5, 5),
              (std::vector<std::string>{".B...", ".BB..", "BBBBB", "BRBBB", "BRRBB"}));
    const int drawn = CountNonWhite(map);
    DrawMapMarker(*ds, 3, map, false, MapMarker::Cross);
    EXPECT_EQ(CountNonWhite(map), drawn);

    // pos 0 is a place off the map: nothing, not even the clearing.
    DrawMapMarker(*ds, 0, map, true, MapMarker::Frame);
    EXPECT_EQ(CountNonWhite(map), drawn);
    DrawMapMarker(*ds, 4, map, true, MapMarker::SmallCross);
    EXPECT_EQ(CountNonWhite(map), 8);
    EXPECT_THROW(DrawMapMarker(*ds, 96, map, false, MapMarker::Frame), QuenwickError);
}

TEST(MapPictureTest, ThirtyTwoBitPictureAndAWhiteTransparentLayer)
{
    QImage indexed(kMapWidth, kMapHeight, QImage::Format_Indexed8);
    indexed.setColorCount(2);
    indexed.setColor(0, 0xFF204080u);
    indexed.setColor(1, 0xFFFFFFFFu);
    indexed.fill(0);
    const QImage map = MapPictureFrom(indexed);
    EXPECT_EQ(map.format(), QImage::Format_RGB32);
    EXPECT_EQ(map.pixel(5, 5), 0xFF204080u);

    QImage layer = MakeCursorLayer(map);
    EXPECT_EQ(layer.size(), map.size());
    EXPECT_EQ(CountNonWhite(layer), 0);
    // A black corner must not become the transparent colour.
    layer.setPixel(0, 0, 0xFF000000u);
    layer.setPixel(9, 9, 0xFFFF0000u);
    const QImage shown = CursorLayerWithTransparency(layer);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 255);
    EXPECT_EQ(shown.pixel(9, 9), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(279, 119)), 0);

    // Stretched nearest-neighbour: no blended colour appears.
    const QImage big =
        StretchedPicture(CursorLayerWithTransparency(layer), kMapPageWidth, kMapPageHeight);
    EXPECT_EQ(big.size(), QSize(561, 240));
    EXPECT_EQ(big.pixel(19, 19), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(big.pixel(2, 2)), 0);
}

TEST(ClickToMapPointTest, ScalesAndRoundsHalvesToEven)
{
    struct Case {
        int cx, cy, w, h, x, y;
    } cases[] = {
        {1, 1, 560, 240, 0, 0},         {3, 3, 560, 240, 2, 2},     {5, 5, 560, 240, 2, 2},
        {7, 7, 560, 240, 4, 4},         {2, 1, 561, 240, 1, 0},     {3, 0, 561, 240, 1, 0},
        {560, 239, 561, 240, 280, 120}, {17, 33, 280, 120, 17, 33}, {0, 0, 280, 120, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy << " on " << c.w << "x" << c.h);
        EXPECT_EQ(ClickToMapPoint(c.cx, c.cy, c.w, c.h), std::make_pair(c.x, c.y));
    }
}

TEST(NearestListEntryTest, StrictlyNearerWinsTiesGoEarlierOffMapSkipped)
{
    auto ds = MakeMapStore();
    ds->coords[1] = {10, 10};
    ds->coords[2] = {20, 10};
    ds->coords[3] = {200, 100};
    ds->maporder[4] = 50; // place 4 is on no map position
    const auto entry = [&](int place) { return ds->PlaceListText(place); };
    const std::vector<std::string> list = {entry(4), entry(2), entry(1), entry(3)};
    struct Case {
        int x, y, expected;
    } cases[] = {
        {15, 10, 2},   // exactly between places 2 and 1: the earlier entry
        {11, 12, 3},   // nearer to place 1
        {0, 0, 3},     // far from all still picks the nearest
        {279, 0, 4},   //
        {200, 100, 4}, // on the point
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestListEntry(*ds, c.x, c.y, list), c.expected) << c.x << "," << c.y;
    // Two entries of the same place: the first.
    EXPECT_EQ(NearestListEntry(*ds, 21, 10, {entry(1), entry(2), entry(2)}), 2);
    EXPECT_EQ(NearestListEntry(*ds, 21, 10, {entry(4)}), 0);
    EXPECT_EQ(NearestListEntry(*ds, 21, 10, {}), 0);
    EXPECT_EQ(NearestListEntry(*ds, 21, 10, {"NOT A PLACE"}), 0);
}

TEST(PlaceContentsTest, TextsOfFourteenCharactersInFileOrder)
{
    EXPECT_EQ(PlacePokemonText("ABCDEFG", "MA"), "ABCDEFG     MA");
    EXPECT_EQ(PlacePokemonText("ABC", "M"), "ABC          M");
    EXPECT_EQ(PlacePokemonText("ABCDEFGHIJ", "MAE"), "ABCDEFGHIJ MAE");
    EXPECT_EQ(PlacePokemonText("ABCDEFGHIJ", "RS"), "ABCDEFGHIJ  RS");
    EXPECT_EQ(PlacePokemonText("", "HB"), "            HB");

    auto ds = MakeMapStore();
    SetRecord(*ds, 1, 1, 25, 10, 0, 1);
    SetRecord(*ds, 2, 2, 7, 10);
    SetRecord(*ds, 3, 0, 99, 10); // unused
    SetRecord(*ds, 4, 1, 25, 10, 0, 3);
    SetRecord(*ds, 5, 1, 26, 11, 0, 5);
    SetRecord(*ds, 6, 1, 1, 10, 0, 11);
    SetRecord(*ds, 7, 3, 1, 10); // unused
    const PlaceContents c = PlaceContentsOf(*ds, 10);
    EXPECT_EQ(c.pokemonTexts,
              (std::vector<std::string>{"MON25        M", "MON25        E", "MON1        HB"}));
    EXPECT_EQ(c.species, (std::vector<int>{25, 25, 1}));
    EXPECT_EQ(c.items, std::vector<std::string>{"ITEM7"});
    EXPECT_EQ(c.itemNos, std::vector<int>{7});
    EXPECT_EQ(PlaceContentsOf(*ds, 12), PlaceContents{});
}

TEST(PlaceContentsTest, APlaceOnSeveralPositionsCountsAtItsLast)
{
    auto ds = MakeMapStore();
    ds->maporder[3] = 40;
    ds->maporder[7] = 40;
    ds->maporder[40] = 3; // position 40 shows place 3, position 3 place 40
    SetRecord(*ds, 1, 1, 5, 40);
    SetRecord(*ds, 2, 2, 9, 3);
    EXPECT_TRUE(PlaceContentsOf(*ds, 3).species.empty());
    EXPECT_EQ(PlaceContentsOf(*ds, 7).species, std::vector<int>{5});
    EXPECT_EQ(PlaceContentsOf(*ds, 40).items, std::vector<std::string>{"ITEM9"});
    EXPECT_EQ(MapPlacesEntries(*ds)[2], ds->PlaceListText(40));
    EXPECT_EQ(MapPlacesEntries(*ds).size(), 95u);
}

TEST(PlaceContentsTest, BadRecordsRaiseTheRangeError)
{
    auto ds = MakeMapStore();
    for (int r = 1; r <= kMaxPlacePokemon; ++r)
        SetRecord(*ds, r, 1, r, 20);
    EXPECT_EQ(PlaceContentsOf(*ds, 20).species.size(), 251u);
    SetRecord(*ds, 300, 1, 1, 20);
    EXPECT_THROW(PlaceContentsOf(*ds, 20), QuenwickError);

    auto bad = MakeMapStore();
    for (int code : {0, 12, 255}) {
        SetRecord(*bad, 1, 1, 1, 20, 0, code);
        EXPECT_THROW(PlaceContentsOf(*bad, 20), QuenwickError) << code;
    }
    SetRecord(*bad, 1, 1, 0, 20); // species 0
    EXPECT_THROW(PlaceContentsOf(*bad, 20), QuenwickError);
}

TEST(EncounterTest, SuffixesTimesAndEvents)
{
    struct Case {
        int code;
        const char* suffix;
        int m, d, n;
        const char* event;
    } cases[] = {{1, "M", 0, 3, 5, ""},
                 {2, "A", 1, 2, 5, ""},
                 {3, "E", 1, 3, 4, ""},
                 {4, "MA", 0, 2, 5, ""},
                 {5, "ME", 0, 3, 4, ""},
                 {6, "AE", 1, 2, 4, ""},
                 {7, "MAE", 0, 2, 4, ""},
                 {8, "V", 0, 2, 4, "Special event"},
                 {9, "T", 0, 2, 4, "Trade"},
                 {10, "RS", 0, 2, 4, "Rock smash"},
                 {11, "HB", -1, -1, -1, "Headbutt"}};
    for (const Case& c : cases) {
        const EncounterInfo& e = EncounterOf(c.code);
        EXPECT_STREQ(e.suffix, c.suffix);
        EXPECT_EQ(e.times[0], c.m);
        EXPECT_EQ(e.times[1], c.d);
        EXPECT_EQ(e.times[2], c.n);
        EXPECT_STREQ(e.event, c.event);
    }
    EXPECT_THROW(EncounterOf(0), QuenwickError);
    EXPECT_THROW(EncounterOf(12), QuenwickError);
}

TEST(MapPageTest, RefreshFramesANewPlaceOnceAndNothingWithoutSelection)
{
    auto ds = MakeMapStore();
    ds->coords[5] = {50, 40};
    ds->coords[6] = {100, 80};
    SetRecord(*ds, 1, 1, 3, 6);
    MapPageState st;
    QImage layer = MakeCursorLayer(White(kMapWidth, kMapHeight));

    EXPECT_FALSE(RefreshMapPage(st, *ds, 0, layer).changed);
    EXPECT_EQ(CountNonWhite(layer), 0);

    MapPageView v = RefreshMapPage(st, *ds, 5, layer);
    EXPECT_TRUE(v.changed);
    EXPECT_EQ(v.placeName, "PLACE 5");
    EXPECT_EQ(v.placeDesc, "About place 5");
    EXPECT_TRUE(v.contents.species.empty());
    EXPECT_EQ(CountNonWhite(layer), 44);
    EXPECT_EQ(layer.pixel(42, 32) & 0xFFFFFFu, 0u);

    EXPECT_FALSE(RefreshMapPage(st, *ds, 5, layer).changed);
    v = RefreshMapPage(st, *ds, 6, layer);
    EXPECT_EQ(v.contents.species, std::vector<int>{3});
    EXPECT_EQ(CountNonWhite(layer), 44); // the old frame is gone
    EXPECT_EQ(layer.pixel(92, 72) & 0xFFFFFFu, 0u);

    // A place whose record is bad reports once: it counts as shown.
    SetRecord(*ds, 2, 1, 3, 7, 0, 0);
    EXPECT_THROW(RefreshMapPage(st, *ds, 7, layer), QuenwickError);
    EXPECT_FALSE(RefreshMapPage(st, *ds, 7, layer).changed);
}
