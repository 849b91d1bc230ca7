// The Items page logic: descriptions and taught moves, locations with the small map,
// the quick search with letters above ASCII, and the Moves page's TM/HM label.
#include <gtest/gtest.h>

#include "map/Map.h"
#include "map/Obj.h"
#include "unit/MapTestStore.h"

using namespace qw;
using qw::test::MakeMapStore;
using qw::test::SetRecord;
using qw::test::WhiteMap;

namespace {

bool Black(const QImage& img, int x, int y)
{
    return (img.pixel(x, y) & 0xFFFFFFu) == 0;
}

// A thick cross has its corner (-8,-8); a small cross only reaches (-2,-2).
bool HasCross(const QImage& img, int x, int y)
{
    return Black(img, x - 8, y - 8) && Black(img, x + 7, y - 7);
}
bool HasSmallCross(const QImage& img, int x, int y)
{
    return Black(img, x - 2, y - 2) && Black(img, x + 1, y - 2) && !Black(img, x - 8, y - 8);
}

class ItemsPageTest : public ::testing::Test {
  protected:
    std::unique_ptr<DataStore> ds = MakeMapStore();
    ItemsPageState st;
    QImage map = WhiteMap();
    void SetUp() override
    {
        ds->objinfo[4] = {"First line", "A&B second"};
        for (int m = 1; m <= kMoveCount; ++m)
            ds->moves[m] = {"MOVE" + std::to_string(m),
                            "Desc one " + std::to_string(m),
                            "Desc two",
                            1,
                            0,
                            40,
                            35,
                            100,
                            0};
        ds->moves[88].gscTmHm = 53;
        ds->moves[12].gscTmHm = 12;
        ds->moves[30].gscTmHm = 12; // the last move wins
        ds->objnames[200] = "TM12";
        ds->objnames[202] = "HM03";
        ds->objnames[204] = "TM49"; // taught by no move
        ds->objnames[206] = "MASTER KEY";
        ds->coords[1] = {50, 50};
        ds->coords[2] = {120, 60};
        ds->coords[3] = {200, 40};
        ds->maporder[9] = 60; // place 9 is not on the map
    }
};

} // namespace

TEST_F(ItemsPageTest, DescriptionLinesAndTheMoveOfATmOrHm)
{
    ItemView v = RefreshItemsPage(st, *ds, 4);
    EXPECT_TRUE(v.changed);
    EXPECT_EQ(v.name, "ITEM4");
    EXPECT_EQ(v.desc1, "First line");
    EXPECT_EQ(v.desc2, "A&B second"); // shown as stored: the labels take no mnemonics
    EXPECT_FALSE(v.moveNameVisible);
    EXPECT_FALSE(RefreshItemsPage(st, *ds, 4).changed);

    v = RefreshItemsPage(st, *ds, 202); // HM03 is number 53 of the GSC numbering
    EXPECT_TRUE(v.moveNameVisible);
    EXPECT_EQ(v.moveName, "MOVE88");
    EXPECT_EQ(v.desc1, "Desc one 88");
    EXPECT_EQ(st.ItemMove, 88);
    v = RefreshItemsPage(st, *ds, 200);
    EXPECT_EQ(st.ItemMove, 30);

    // Neither TM nor HM above 189: no description and no move.
    v = RefreshItemsPage(st, *ds, 206);
    EXPECT_TRUE(v.changed);
    EXPECT_EQ(v.desc1, "");
    EXPECT_EQ(v.desc2, "");
    EXPECT_FALSE(v.moveNameVisible);
    EXPECT_EQ(st.ItemMove, 0);

    EXPECT_FALSE(RefreshItemsPage(st, *ds, 0).changed); // no selection: nothing
    EXPECT_EQ(st.shownItem, 206);
}

TEST_F(ItemsPageTest, BadItemsRaiseTheirErrorOnce)
{
    EXPECT_THROW(RefreshItemsPage(st, *ds, 204), QuenwickError); // TM49 teaches nothing
    EXPECT_FALSE(RefreshItemsPage(st, *ds, 204).changed);
    EXPECT_FALSE(st.locationsShown);
    EXPECT_FALSE(ShowItemLocation(st, *ds, map, 1).changed);

    ds->objsort[5] = 0; // outside 1..255: an empty entry, an error when chosen
    EXPECT_EQ(ItemListText(*ds, 5), "");
    EXPECT_EQ(ItemListText(*ds, 4), "ITEM4");
    EXPECT_THROW(RefreshItemsPage(st, *ds, 5), QuenwickError);
    ds->objnames[208] = "TMXY";
    ds->objsort[6] = 208;
    EXPECT_THROW(RefreshItemsPage(st, *ds, 6), QuenwickError);

    for (int r = 1; r <= 101; ++r)
        SetRecord(*ds, r, 2, 7, 1);
    EXPECT_THROW(RefreshItemsPage(st, *ds, 7), QuenwickError);
    EXPECT_FALSE(st.locationsShown);
}

TEST_F(ItemsPageTest, LocationsWithCrossesThatFollowTheChosenEntry)
{
    SetRecord(*ds, 3, 2, 4, 1, 0, 0, "Hidden");
    SetRecord(*ds, 5, 1, 4, 2); // a Pokemon record of the same number
    SetRecord(*ds, 8, 2, 4, 2, 3);
    SetRecord(*ds, 9, 2, 4, 3);
    SetRecord(*ds, 10, 2, 5, 1); // another item
    ItemView v = RefreshItemsPage(st, *ds, 4);
    ASSERT_TRUE(v.locationsVisible);
    EXPECT_EQ(v.locations, (std::vector<std::string>{ds->PlaceListText(1), ds->PlaceListText(2),
                                                     ds->PlaceListText(3)}));
    EXPECT_EQ(st.ItemLocations, (std::vector<int>{3, 8, 9}));

    LocationView l = ShowItemLocation(st, *ds, map, 1);
    ASSERT_TRUE(l.changed);
    EXPECT_EQ(l.place, ds->PlaceListText(1));
    EXPECT_EQ(l.subLocation, "Hidden");
    EXPECT_TRUE(l.mapVisible);
    EXPECT_TRUE(l.placeClickable);
    EXPECT_FALSE(l.dayVisible);
    EXPECT_TRUE(HasCross(l.map, 50, 50));
    EXPECT_TRUE(HasSmallCross(l.map, 120, 60));
    EXPECT_TRUE(HasSmallCross(l.map, 200, 40));
    EXPECT_FALSE(ShowItemLocation(st, *ds, map, 1).changed);
    EXPECT_EQ((map.pixel(50, 50) & 0xFFFFFFu), 0xFFFFFFu); // the map picture is untouched

    l = ShowItemLocation(st, *ds, map, 2);
    EXPECT_TRUE(HasSmallCross(l.map, 50, 50));
    EXPECT_TRUE(HasCross(l.map, 120, 60));
    EXPECT_TRUE(l.dayVisible);
    EXPECT_EQ(l.day, "Wednesday");
    EXPECT_EQ(LocationMapPos(*ds, st.ItemLocations, 2), 2);
    EXPECT_EQ(LocationMapPos(*ds, st.ItemLocations, 0), 0);

    // A new item resets the shown location, so its first entry draws.
    RefreshItemsPage(st, *ds, 5);
    EXPECT_TRUE(ShowItemLocation(st, *ds, map, 1).changed);
}

TEST_F(ItemsPageTest, NoLocationsAndPlacesOffTheMap)
{
    ItemView v = RefreshItemsPage(st, *ds, 4);
    EXPECT_FALSE(v.locationsVisible);
    EXPECT_TRUE(v.locations.empty());
    EXPECT_FALSE(ShowItemLocation(st, *ds, map, 1).changed);

    SetRecord(*ds, 1, 2, 6, 9, 7);
    SetRecord(*ds, 2, 2, 6, 9);
    v = RefreshItemsPage(st, *ds, 6);
    EXPECT_TRUE(v.locationsVisible);
    EXPECT_EQ(v.locations.size(), 2u); // two equal entries
    LocationView l = ShowItemLocation(st, *ds, map, 1);
    EXPECT_FALSE(l.mapVisible);
    EXPECT_FALSE(l.placeClickable);
    EXPECT_EQ(l.day, "Sunday");
    EXPECT_EQ(LocationMapPos(*ds, st.ItemLocations, 1), 0);

    // Two records at one place on the map: a click there selects the first.
    SetRecord(*ds, 1, 2, 6, 2);
    SetRecord(*ds, 2, 2, 6, 2);
    v = RefreshItemsPage(st, *ds, 4);
    v = RefreshItemsPage(st, *ds, 6);
    const auto [x, y] = ClickToMapPoint(121, 61, kMapWidth, kMapHeight);
    EXPECT_EQ(NearestListEntry(*ds, x, y, v.locations), 1);
}

TEST(ItemSearchTest, MessagesAndLettersAboveAscii)
{
    const std::vector<std::string> list = {"MASTER BALL", "POK\xE9 BALL", "POK\xE9 DOLL", "TM07",
                                           "ULTRA BALL"};
    struct Case {
        std::string text;
        int before, after;
        const char* message;
    } cases[] = {
        {"", 3, 3, "&Gready&t28&rorq corporation"},
        {"POK\xC9 D", 1, 3, "&gsearching for &yPOK\xC9 D"},
        {"POK\xE9", 1, 2, "&gsearching for &yPOK\xE9"},
        {"POKE", 1, 2, "&gsearching for &rPOKE"},
        {"7", 1, 1, "&gsearching for &r7"}, // a number is searched as text
        {"TM0", 1, 4, "&gsearching for &yTM0"},
    };
    for (const Case& c : cases) {
        const QuickSearchOutcome o = ItemSearchChange(list, c.text, c.before);
        EXPECT_EQ(o.position, c.after) << c.text;
        EXPECT_EQ(o.message, c.message);
    }

    EXPECT_EQ(ItemListKeyPressText('7'), std::optional<std::string>("7"));
    EXPECT_EQ(ItemListKeyPressText('q'), std::optional<std::string>("Q"));
    EXPECT_EQ(ItemListKeyPressText('-'), std::nullopt);
    EXPECT_EQ(ItemListKeyPressText(8), std::nullopt);
}

TEST(TmHmLabelTest, RbyLabelsHaveNoItem)
{
    EXPECT_EQ(TmHmLabelItem("RBY TM05   GSC TM12"), std::nullopt);
    EXPECT_EQ(TmHmLabelItem("RBY HM05"), std::nullopt);
    EXPECT_EQ(TmHmLabelItem("GSC TM12"), std::optional<std::string>("TM12"));
    EXPECT_EQ(TmHmLabelItem("HM01"), std::optional<std::string>("HM01"));
}
