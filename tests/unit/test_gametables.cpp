// The optional tables of the other games: written, loaded, and what each game shows
// with and without them.
#include <gtest/gtest.h>

#include <memory>

#include "data/GameTables.h"
#include "data/Load.h"
#include "datawriter/GameTablesWriter.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"

using namespace qw;

namespace {

std::string Pad18(const std::string& s)
{
    return s + std::string(18 - s.size(), ' ');
}

MapDataRecord Pokemon(int place, int species, const std::string& sub, int code = 7)
{
    MapDataRecord r;
    r.place = static_cast<Byte>(place);
    r.subLocation = sub;
    r.object = static_cast<Byte>(species);
    r.kind = kMapKindPokemon;
    r.encounter = static_cast<Byte>(code);
    return r;
}

MapDataRecord Item(int place, int item)
{
    MapDataRecord r;
    r.place = static_cast<Byte>(place);
    r.subLocation = "Item ball";
    r.object = static_cast<Byte>(item);
    r.kind = kMapKindItem;
    return r;
}

class GameTablesTest : public ::testing::Test {
  protected:
    test::ScopedWorkDir dir;
    DataSet set = test::MakeFixtureDataSet();
    GameTablesSet games;

    // Two places of the first generation after places.txt: 104 exists in Red, Blue and
    // Yellow; 105 in Red only, named like place 66 of the fixture.
    void FillGames()
    {
        games.extraPlaces = {Pad18("RED FOREST") + "Trees.", Pad18("PLACE 066")};
        for (int p = 1; p <= 105; ++p)
            games.placeGames.push_back(p <= 46 || p == 95 ? "---GSC"
                                       : p == 94          ? "-----C"
                                       : p >= 104         ? (p == 104 ? "RBY---" : "R-----")
                                       : p >= 96          ? "------"
                                                          : "RBYGSC");
        games.extraPositions = {{104, {150, 40}, 50}, {105, {200, 60}, 0}};
        MapDataTable red;
        red[1] = Pokemon(104, 25, "Walking");
        red[2] = Pokemon(50, 16, "Grass");
        red[3] = Pokemon(105, 25, "B1F, Walking");
        red[4] = Item(104, 2);
        games.records[Game::Red] = red;
        games.rbyItemNames.assign(kRbyItemCount, "");
        games.rbyItemNames[1] = "ULTRA BALL";
        games.rbyItemNames[200] = "TM05";
        games.rbyItemNames[196] = "HM02";
        for (int k = 1; k <= kRbyDescribedItemCount; ++k)
            games.rbyItemInfo.push_back({"Line " + std::to_string(k), std::nullopt, ""});
        games.rbyItemInfo[1] = {"Catches well.", std::string("Second line"), ""};
        games.rbyItemOrder = {2, 201, 197};
    }

    std::unique_ptr<DataStore> Load()
    {
        AddGameTables(set, games);
        test::WriteFixtureDataFolder(set);
        auto ds = std::make_unique<DataStore>();
        LoadDataStore(*ds);
        return ds;
    }
};

} // namespace

TEST_F(GameTablesTest, WithoutTheirFilesEveryGameShowsCrystalsTables)
{
    auto ds = Load();
    for (Game g : kAllGames) {
        SCOPED_TRACE(GameName(g));
        EXPECT_EQ(HasOwnTables(*ds, g), g == Game::Crystal);
        EXPECT_EQ(&GameRecords(*ds, g), &ds->mapdata);
        std::vector<int> positions = MapPositionsOfGame(*ds, g);
        ASSERT_EQ(positions.size(), 95u);
        for (int i = 1; i <= 95; ++i)
            EXPECT_EQ(positions[static_cast<std::size_t>(i - 1)], i);
        for (int p = 1; p <= kPlaceCount; ++p) {
            EXPECT_EQ(MapPosOfPlaceInGame(*ds, g, p), ds->MapPosOfPlace(p));
            EXPECT_EQ(PlaceByNameInGame(*ds, g, ds->PlaceListText(p)),
                      ds->PlaceByName(ds->PlaceListText(p)));
            EXPECT_TRUE(PlaceInGame(*ds, p, g));
        }
        std::vector<int> items = ItemListOfGame(*ds, g);
        ASSERT_EQ(items.size(), 222u);
        EXPECT_EQ(items[0], ds->objsort[1]);
        EXPECT_EQ(ItemNameInGame(*ds, g, items[0]), ds->NameOfItem(items[0]));
    }
    EXPECT_EQ(PlaceCount(*ds), 103);
    EXPECT_EQ(MapPosCount(*ds), 95);
}

TEST_F(GameTablesTest, RoundTripAndWhatRedShows)
{
    FillGames();
    auto ds = Load();
    ASSERT_TRUE(HasOwnTables(*ds, Game::Red));
    EXPECT_FALSE(HasOwnTables(*ds, Game::Blue)); // no mapdata_B.bin: Crystal's
    EXPECT_EQ(ds->games.extraPlaces, games.extraPlaces);
    EXPECT_EQ(ds->games.placeGames, games.placeGames);
    EXPECT_EQ(ds->games.extraPositions, games.extraPositions);
    EXPECT_EQ(*ds->games.records[0], games.records[Game::Red]);
    EXPECT_EQ(ds->games.rbyItemNames, games.rbyItemNames);
    EXPECT_EQ(ds->games.rbyItemOrder, games.rbyItemOrder);

    EXPECT_EQ(PlaceCount(*ds), 105);
    EXPECT_EQ(GamePlaceTitle(*ds, 104), "RED FOREST");
    EXPECT_EQ(GamePlaceDescription(*ds, 104), "Trees.");
    EXPECT_EQ(GamePlaceListText(*ds, 3), ds->PlaceListText(3));
    EXPECT_EQ(GameMapPoint(*ds, 96), (MapPointXY{150, 40}));

    // Red's map: the Kanto places, 104 right after position 50, 105 at the end.
    std::vector<int> red = MapPositionsOfGame(*ds, Game::Red);
    ASSERT_EQ(red.size(), 47u + 2u);
    EXPECT_EQ(red.front(), 47);
    EXPECT_EQ(red[4], 96);
    EXPECT_EQ(red.back(), 97);
    EXPECT_EQ(MapPosOfPlaceInGame(*ds, Game::Red, 104), 96);
    EXPECT_EQ(MapPosOfPlaceInGame(*ds, Game::Red, 3), 0); // a Johto place
    EXPECT_EQ(MapPosOfPlaceInGame(*ds, Game::Crystal, 104), 0);
    // Yellow has place 104 but no records of its own: it shows Crystal's map.
    EXPECT_EQ(MapPositionsOfGame(*ds, Game::Yellow).size(), 95u);

    // Two places named alike: each game finds its own.
    EXPECT_EQ(PlaceByNameInGame(*ds, Game::Red, Pad18("PLACE 066")), 105);
    EXPECT_EQ(PlaceByNameInGame(*ds, Game::Crystal, Pad18("PLACE 066")), 66);

    EXPECT_EQ(SpeciesRecordsInGame(*ds, Game::Red, 25), (std::vector<int>{1, 3}));
    EXPECT_EQ(ItemRecordsInGame(*ds, Game::Red, 2), (std::vector<int>{4}));
    EXPECT_EQ(MapPosRecordsInGame(*ds, Game::Red, 96), (std::vector<int>{1, 4}));
    EXPECT_EQ(MapPosRecordsInGame(*ds, Game::Red, 50), (std::vector<int>{2}));
    EXPECT_EQ(SpeciesRecordsInGame(*ds, Game::Crystal, 25),
              SpeciesRecordsInGame(*ds, Game::Silver, 25));

    // Red's items in the first generation's numbering.
    EXPECT_EQ(ItemListOfGame(*ds, Game::Red), (std::vector<int>{2, 201, 197}));
    EXPECT_EQ(ItemNameInGame(*ds, Game::Red, 2), "ULTRA BALL");
    EXPECT_EQ(ItemDescriptionInGame(*ds, Game::Red, 2),
              (std::pair<std::string, std::string>{"Catches well.", "Second line"}));
    EXPECT_EQ(ItemDescriptionInGame(*ds, Game::Red, 3),
              (std::pair<std::string, std::string>{"Line 3", ""}));
    EXPECT_EQ(TmHmOfItemInGame(*ds, Game::Red, 201), 5);
    EXPECT_EQ(TmHmOfItemInGame(*ds, Game::Red, 197), 52);
    EXPECT_EQ(TmHmOfItemInGame(*ds, Game::Red, 2), 0);
    EXPECT_EQ(ItemNameInGame(*ds, Game::Gold, 2), ds->NameOfItem(2));
}

// Each game's own place descriptions: Red's where Red has its own tables and the place;
// Crystal's line for Crystal, for a game without its own tables and for a place the
// game lacks; without placedesc.txt every game shows the shared lines.
TEST_F(GameTablesTest, EachGameDescribesItsPlacesInItsOwnWords)
{
    FillGames();
    auto without = Load();
    for (Game g : kAllGames)
        EXPECT_EQ(GamePlaceDescription(*without, g, 50), without->PlaceDescription(50));

    for (Game g : {Game::Red, Game::Blue, Game::Yellow, Game::Gold, Game::Silver})
        for (int p = 1; p <= 105; ++p)
            games.placeDescriptions.push_back(
                Pad18(p <= 103 ? "PLACE " + std::to_string(p) : "OURS") + GameName(g) + " " +
                std::to_string(p));
    games.placeDescriptions[104] = "OURS"; // Red: place 105 without words
    auto ds = Load();
    EXPECT_EQ(ds->games.placeDescriptions, games.placeDescriptions);
    const struct {
        Game game;
        int place;
        std::string shown;
    } cases[] = {
        {Game::Red, 50, "Red 50"},
        {Game::Red, 104, "Red 104"},
        {Game::Red, 105, ""},
        {Game::Red, 3, ds->PlaceDescription(3)},    // a Johto place: not Red's
        {Game::Blue, 50, ds->PlaceDescription(50)}, // no records of its own
        {Game::Crystal, 50, ds->PlaceDescription(50)},
        {Game::Crystal, 104, "Trees."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GamePlaceDescription(*ds, c.game, c.place), c.shown)
            << GameName(c.game) << " " << c.place;
    EXPECT_THROW(GamePlaceDescription(*ds, Game::Red, 106), QuenwickError);

    games.placeDescriptions.pop_back();
    EXPECT_FALSE(ValidateGameTables(games).empty());
}

TEST_F(GameTablesTest, APresentButBrokenFileIsALoadError)
{
    FillGames();
    AddGameTables(set, games);
    struct Case {
        const char* file;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"mapdata_R.bin", std::string(100, '\0'), "Read beyond end of file"},
        {"maporder2.txt", "104 150\r\n", "Invalid numeric input"},
        {"maporder2.txt", "300 1 1 0\r\n", "Range check error"},
        {"rbyobjnames.txt", "ONE\r\nTWO\r\n", "Read beyond end of file"},
        {"rbyobjsort.txt", "0\r\n", "Range check error"},
        {"placedesc.txt", "PLACE 001\r\n", "Read beyond end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DataSet broken = set;
        broken.extraFiles[c.file] = std::vector<unsigned char>(c.bytes.begin(), c.bytes.end());
        test::WriteFixtureDataFolder(broken);
        DataStore ds;
        try {
            LoadDataStore(ds);
            ADD_FAILURE() << "no error";
        } catch (const QuenwickError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(GameTablesValidate, LimitsOfTheLayouts)
{
    GameTablesSet g;
    g.extraPlaces = {"SHORT"};
    g.placeGames = {"RBYGSX"};
    g.extraPositions = {{200, {300, 10}, 0}};
    MapDataTable t;
    t[1] = Pokemon(1, 0, "Grass", 0);
    g.records[Game::Red] = t;
    std::vector<std::string> problems = ValidateGameTables(g);
    EXPECT_GE(problems.size(), 6u);
    EXPECT_TRUE(ValidateGameTables(GameTablesSet{}).empty());
}
