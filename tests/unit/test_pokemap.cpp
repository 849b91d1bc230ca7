// A Pokemon's location tab: the list, the chosen location's texts, time pictures and
// small map, and the time pictures themselves.
#include <gtest/gtest.h>

#include <set>

#include "map/Map.h"
#include "map/PokeMap.h"
#include "map/TimeImages.h"
#include "unit/MapTestStore.h"

using namespace qw;
using qw::test::MakeMapStore;
using qw::test::SetRecord;
using qw::test::WhiteMap;

namespace {

bool Red(const QImage& img, int x, int y)
{
    return (img.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
}
// The icon's red eye at (-3,-1); the frame's corner at (-8,-8).
bool HasIcon(const QImage& img, int x, int y)
{
    return Red(img, x - 3, y - 1) && Red(img, x + 2, y);
}
bool HasFrame(const QImage& img, int x, int y)
{
    return (img.pixel(x - 8, y - 8) & 0xFFFFFFu) == 0 && (img.pixel(x + 7, y + 7) & 0xFFFFFFu) == 0;
}

class LocationTabTest : public ::testing::Test {
  protected:
    std::unique_ptr<DataStore> ds = MakeMapStore();
    LocationTabState st;
    QImage map = WhiteMap();
    void SetUp() override
    {
        ds->coords[1] = {40, 40};
        ds->coords[2] = {140, 60};
        ds->coords[3] = {240, 80};
        ds->maporder[9] = 70; // place 9 is not on the map
    }
};

} // namespace

TEST_F(LocationTabTest, ASpeciesWithoutRecordsShowsOnlyTheSentence)
{
    SetRecord(*ds, 1, 2, 25, 1); // an item of the same number
    const LocationListView v = RefreshLocationTab(st, *ds, 25);
    EXPECT_FALSE(v.visible);
    EXPECT_TRUE(v.entries.empty());
    EXPECT_FALSE(ShowPokemonLocation(st, *ds, map, 1).changed);
    EXPECT_EQ(std::string(kNoLocationText), "This Pokemon's location is not available.");
}

TEST_F(LocationTabTest, IconsAtEveryPlaceAndTheFrameFollowsTheChoice)
{
    SetRecord(*ds, 4, 1, 25, 1, 0, 7, "Grass");
    SetRecord(*ds, 6, 1, 25, 2, 0, 1, "Surfing");
    SetRecord(*ds, 9, 1, 25, 3);
    SetRecord(*ds, 11, 1, 26, 1);
    const LocationListView v = RefreshLocationTab(st, *ds, 25);
    ASSERT_TRUE(v.visible);
    EXPECT_EQ(v.entries, (std::vector<std::string>{ds->PlaceListText(1), ds->PlaceListText(2),
                                                   ds->PlaceListText(3)}));
    PokemonLocationView l = ShowPokemonLocation(st, *ds, map, 1);
    ASSERT_TRUE(l.changed);
    EXPECT_EQ(l.subLocation, "Grass");
    for (int pos = 1; pos <= 3; ++pos) {
        const MapPointXY p = ds->MapPoint(pos);
        EXPECT_TRUE(HasIcon(l.map, p.x, p.y)) << pos;
        EXPECT_EQ(HasFrame(l.map, p.x, p.y), pos == 1) << pos;
    }
    EXPECT_FALSE(ShowPokemonLocation(st, *ds, map, 1).changed);
    l = ShowPokemonLocation(st, *ds, map, 2);
    EXPECT_EQ(l.subLocation, "Surfing");
    EXPECT_TRUE(HasIcon(l.map, 40, 40));
    EXPECT_FALSE(HasFrame(l.map, 40, 40));
    EXPECT_TRUE(HasFrame(l.map, 140, 60));
    EXPECT_TRUE(l.placeClickable);

    // A new species resets the shown location.
    RefreshLocationTab(st, *ds, 26);
    EXPECT_TRUE(ShowPokemonLocation(st, *ds, map, 1).changed);
}

TEST_F(LocationTabTest, TimesDaysAndEventsByEncounterCode)
{
    struct Case {
        int code, day;
        std::array<int, 3> times;
        const char* event; // nullptr: hidden
        const char* dayText;
    } cases[] = {
        {5, 0, {0, 3, 4}, nullptr, nullptr},
        {6, 1, {1, 2, 4}, nullptr, "Monday"},
        {9, 7, {0, 2, 4}, "Trade", "Sunday"},
        {11, 0, {-1, -1, -1}, "Headbutt", nullptr},
        {8, 3, {0, 2, 4}, "Special event", "Wednesday"},
        {1, 0, {0, 3, 5}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetRecord(*ds, 1, 1, 25, 2, c.day, c.code);
        RefreshLocationTab(st, *ds, 25);
        const PokemonLocationView l = ShowPokemonLocation(st, *ds, map, 1);
        EXPECT_EQ(l.times, c.times);
        EXPECT_EQ(l.eventVisible, c.event != nullptr);
        EXPECT_EQ(l.event, c.event ? c.event : "");
        EXPECT_EQ(l.dayVisible, c.dayText != nullptr);
        EXPECT_EQ(l.day, c.dayText ? c.dayText : "");
    }
}

TEST_F(LocationTabTest, APlaceOffTheMapHidesTheMapButNotTheTimes)
{
    SetRecord(*ds, 1, 1, 25, 9, 2, 4);
    SetRecord(*ds, 2, 1, 25, 1);
    RefreshLocationTab(st, *ds, 25);
    const PokemonLocationView l = ShowPokemonLocation(st, *ds, map, 1);
    EXPECT_FALSE(l.mapVisible);
    EXPECT_FALSE(l.placeClickable);
    EXPECT_EQ(l.day, "Tuesday");
    EXPECT_EQ(l.times, (std::array<int, 3>{0, 2, 5}));
    // The click on the small map picks among the entries on the map.
    EXPECT_EQ(NearestListEntry(*ds, 0, 0, RefreshLocationTab(st, *ds, 25).entries), 2);
}

TEST_F(LocationTabTest, BadRecordsRaiseTheRangeErrorOnce)
{
    SetRecord(*ds, 1, 1, 25, 1, 0, 12);
    RefreshLocationTab(st, *ds, 25);
    EXPECT_THROW(ShowPokemonLocation(st, *ds, map, 1), QuenwickError);
    EXPECT_FALSE(ShowPokemonLocation(st, *ds, map, 1).changed);

    for (int r = 1; r <= 101; ++r)
        SetRecord(*ds, r, 1, 30, 1);
    EXPECT_THROW(RefreshLocationTab(st, *ds, 30), QuenwickError);
    EXPECT_FALSE(ShowPokemonLocation(st, *ds, map, 1).changed);
    SetRecord(*ds, 101, 0, 30, 1);
    EXPECT_TRUE(RefreshLocationTab(st, *ds, 30).visible); // exactly 100 is allowed
}

TEST(TimeImagesTest, SixPicturesLitInColourUnlitInGreyOnBlack)
{
    const std::vector<QImage> pics = MakeTimeImages();
    ASSERT_EQ(pics.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QImage& p = pics[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.size(), QSize(32, 32));
        std::set<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(p.pixel(x, y) | 0xFF000000u);
        if (i % 2 == 1) {
            EXPECT_EQ(colours.size(), 2u); // black and one grey
            for (QRgb c : colours)
                EXPECT_TRUE(c == 0xFF000000u || (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)));
        } else {
            EXPECT_GE(colours.size(), 3u);
        }
    }
    // Distinct pictures; the day sky is light blue, the night sky dark.
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            EXPECT_NE(pics[static_cast<std::size_t>(i)], pics[static_cast<std::size_t>(j)]);
    EXPECT_GT(qBlue(pics[2].pixel(1, 1)), 200);
    EXPECT_LT(qBlue(pics[4].pixel(1, 1)) + qRed(pics[4].pixel(1, 1)), 200);
    EXPECT_GT(qGreen(pics[0].pixel(16, 30)), qRed(pics[0].pixel(16, 30)));
    EXPECT_THROW(TimePicture(6), QuenwickError);
}
