// The map logic in the game in force: what an encounter code shows in a game without a
// clock, and where the other games' places stand on the one map.
#include <gtest/gtest.h>

#include <memory>

#include "data/Load.h"
#include "fixtures/Fixture.h"
#include "fixtures/GameFixture.h"
#include "fixtures/TestDir.h"
#include "map/Map.h"
#include "map/Obj.h"
#include "map/PokeMap.h"

using namespace qw;

TEST(EncounterInGame, TheFirstGenerationShowsNoTimesTheSecondShowsCrystalsCodes)
{
    for (int code = 1; code <= 11; ++code) {
        SCOPED_TRACE(code);
        const EncounterInfo& crystal = EncounterOf(code);
        for (Game g : {Game::Gold, Game::Silver, Game::Crystal}) {
            const EncounterInfo e = EncounterInGame(code, g);
            EXPECT_STREQ(e.suffix, crystal.suffix);
            EXPECT_STREQ(e.event, crystal.event);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(e.times[i], crystal.times[i]);
        }
        for (Game g : {Game::Red, Game::Blue, Game::Yellow}) {
            const EncounterInfo e = EncounterInGame(code, g);
            // No time suffix; the ways that are no time keep theirs and their texts.
            EXPECT_STREQ(e.suffix, code <= 7 ? "" : crystal.suffix);
            EXPECT_STREQ(e.event, crystal.event);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(e.times[i], -1);
        }
    }
    EXPECT_THROW(EncounterInGame(12, Game::Red), std::exception);
    EXPECT_TRUE(GameHasClock(Game::Gold));
    EXPECT_FALSE(GameHasClock(Game::Yellow));
}

class GameMapTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        test::WriteFixtureDataFolder(test::MakeFixtureDataSetWithGames());
        LoadDataStore(*ds);
    }
    test::ScopedWorkDir dir;
    std::unique_ptr<DataStore> ds = std::make_unique<DataStore>();
};

TEST_F(GameMapTest, APlaceOfTheFirstGenerationIsDrawnAndFoundAtItsOwnPoint)
{
    // RED FOREST (place 104) at map position 96, point (200, 30).
    LocationTabState state;
    const LocationListView list = RefreshLocationTab(state, *ds, Game::Red, 25);
    ASSERT_EQ(list.entries.size(), 2u);
    const QImage white = [] {
        QImage m(kMapWidth, kMapHeight, QImage::Format_RGB32);
        m.fill(Qt::white);
        return m;
    }();
    const PokemonLocationView v = ShowPokemonLocation(state, *ds, Game::Red, white, 1);
    ASSERT_TRUE(v.mapVisible);
    EXPECT_TRUE(v.placeClickable);
    // The frame's top-left corner (-8, -8) and an icon pixel (-3, -4) around (200, 30).
    EXPECT_EQ(v.map.pixel(192, 22), qRgb(0, 0, 0));
    EXPECT_EQ(v.map.pixel(197, 26), qRgb(0, 0, 0));
    EXPECT_FALSE(v.dayVisible);
    EXPECT_EQ(v.times, (std::array<int, 3>{-1, -1, -1}));
    // A press near the point picks that entry, in Red; Crystal has no such place.
    EXPECT_EQ(NearestListEntry(*ds, Game::Red, 199, 31, list.entries), 1);
    EXPECT_EQ(NearestListEntry(*ds, Game::Crystal, 199, 31, {list.entries[0]}), 0);
    EXPECT_EQ(LocationMapPos(*ds, Game::Red, state.PokemonLocations, 1), 96);

    // The Map page's contents there: PIKACHU without a time suffix and the ULTRA BALL.
    const PlaceContents c = PlaceContentsOf(*ds, Game::Red, 96);
    EXPECT_EQ(c.species, (std::vector<int>{25}));
    EXPECT_EQ(c.pokemonTexts,
              (std::vector<std::string>{PlacePokemonText(ds->SpeciesName(25), "")}));
    EXPECT_EQ(c.items, (std::vector<std::string>{"ULTRA BALL"}));
    EXPECT_EQ(c.itemNos, (std::vector<int>{2}));
    // Crystal's own contents are those of its records, whatever the other games hold.
    EXPECT_EQ(PlaceContentsOf(*ds, Game::Crystal, 50), PlaceContentsOf(*ds, 50));
}

TEST_F(GameMapTest, AHeldItemOpensInASecondGenerationGameThatListsIt)
{
    // Fixture: ITEM 030 is listed in Crystal's list and in Gold's and Silver's (theirs
    // is Crystal's); Red, Blue and Yellow have items of their own and no held items.
    const ItemTarget crystal{Game::Crystal, "ITEM 030"};
    for (Game g : {Game::Red, Game::Blue, Game::Yellow, Game::Crystal})
        EXPECT_EQ(HeldItemTarget(*ds, g, 30), crystal) << GameName(g);
    EXPECT_EQ(HeldItemTarget(*ds, Game::Gold, 30), (ItemTarget{Game::Gold, "ITEM 030"}));
    // Gold without the item in its list: Crystal's.
    std::erase(ds->games.gsItemOrder, 30);
    EXPECT_EQ(HeldItemTarget(*ds, Game::Gold, 30), crystal);
    // An item without a name, and one no list holds: nowhere.
    ds->objnames[30] = "";
    EXPECT_EQ(HeldItemTarget(*ds, Game::Crystal, 30), std::nullopt);
    ds->objnames[30] = "ITEM 030";
    for (Byte& k : ds->objsort.items)
        if (k == 30)
            k = 0;
    EXPECT_EQ(HeldItemTarget(*ds, Game::Crystal, 30), std::nullopt);
}

TEST(HeldItemTargetTest, WithoutTheGamesTablesEveryGameShowsCrystalsList)
{
    test::ScopedWorkDir dir;
    test::WriteFixtureDataFolder(test::MakeFixtureDataSet());
    auto ds = std::make_unique<DataStore>();
    LoadDataStore(*ds);
    EXPECT_EQ(HeldItemTarget(*ds, Game::Red, 30), (ItemTarget{Game::Red, "ITEM 030"}));
}
