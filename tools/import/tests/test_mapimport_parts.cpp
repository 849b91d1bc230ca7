// The steps of the places/items/encounters import on small listings: texts and codes,
// the wild tables turned into records, the hand-written table and its checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ErrorOf.h"
#include "import/MapImport.h"
#include "import/MapModel.h"

namespace fs = std::filesystem;
using namespace qw::import;
using namespace qw::import::maps;
using qw::import::test::ErrorOf;

namespace {

TEST(MapTexts, TimeCodesFollowTheEncounterTable)
{
    // (morning, day, night) -> code
    EXPECT_EQ(TimeCode(false, false, false), 0);
    EXPECT_EQ(TimeCode(true, false, false), 1);
    EXPECT_EQ(TimeCode(false, true, false), 2);
    EXPECT_EQ(TimeCode(false, false, true), 3);
    EXPECT_EQ(TimeCode(true, true, false), 4);
    EXPECT_EQ(TimeCode(true, false, true), 5);
    EXPECT_EQ(TimeCode(false, true, true), 6);
    EXPECT_EQ(TimeCode(true, true, true), 7);
}

TEST(MapTexts, RodsAreNamedTogether)
{
    EXPECT_EQ(RodText(true, false, false), "Old Rod");
    EXPECT_EQ(RodText(false, true, true), "Good/Super Rod");
    EXPECT_EQ(RodText(true, false, true), "Old/Super Rod");
    EXPECT_EQ(RodText(true, true, true), "Any Rod");
}

TEST(MapTexts, MapPartIsWhatTheMapAddsToItsPlace)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"UNION_CAVE_B2F", "LANDMARK_UNION_CAVE", "B2F"},
        {"ROUTE_29", "LANDMARK_ROUTE_29", ""},
        {"ROUTE_2_NUGGET_HOUSE", "LANDMARK_ROUTE_2", "Nugget House"},
        {"ROUTE_10_NORTH", "LANDMARK_ROUTE_10", "North"},
        {"MOUNT_MORTAR_1F_OUTSIDE", "LANDMARK_MT_MORTAR", "1F Outside"},
        {"MOUNT_MOON", "LANDMARK_MT_MOON", ""},
        {"WHIRL_ISLAND_NE", "LANDMARK_WHIRL_ISLANDS", "NE"},
        {"OLIVINE_LIGHTHOUSE_3F", "LANDMARK_LIGHTHOUSE", "3F"},
        {"DARK_CAVE_VIOLET_ENTRANCE", "LANDMARK_DARK_CAVE", "Violet Entrance"},
        {"TEAM_ROCKET_BASE_B1F", "LANDMARK_MAHOGANY_TOWN", "Team Rocket Base B1F"},
        {"RUINS_OF_ALPH_HO_OH_ITEM_ROOM", "LANDMARK_RUINS_OF_ALPH", "Ho-Oh Item Room"},
    };
    for (const auto& [map, landmark, part] : cases)
        EXPECT_EQ(MapPart(map, landmark), part) << map;
}

TEST(MapTexts, SubLocationsAreShortenedToThirtyCharacters)
{
    EXPECT_EQ(SubLocation("", "Grass"), "Grass");
    EXPECT_EQ(SubLocation("B2F", "Surfing"), "B2F, Surfing");
    // 31 characters in full: the long word is shortened.
    EXPECT_EQ(SubLocation("Violet Entrance", "Good/Super Rod"), "Violet Entr., Good/Super Rod");
    EXPECT_EQ(SubLocation("Team Rocket Base B3F", "Item ball"), "Rocket Base B3F, Item ball");
    // When shortening is not enough, words go from the front.
    EXPECT_EQ(SubLocation("Underground Switch Room Entrances", "Item ball"),
              "Switch Rm. Entr., Item ball");
    EXPECT_EQ(SubLocation("Anything", "A how that alone takes 31 chars"), "");
}

// A map whose longest way forces a shorter part gives that part to all its records, so
// one part of a place never goes by two names.
TEST(MapTexts, EveryRecordOfAMapNamesItsPartAlike)
{
    auto rec = [](const char* map, const char* part, const char* how) {
        Record r;
        r.map = map;
        r.part = part;
        r.how = how;
        r.subLocation = SubLocation(part, how);
        return r;
    };
    std::vector<Record> rs = {
        rec("ICE_PATH_B2F_BLACKTHORN_SIDE", "B2F Blackthorn Side", "Walking"),
        rec("ICE_PATH_B2F_BLACKTHORN_SIDE", "B2F Blackthorn Side", "Item ball"),
        rec("ICE_PATH_B2F_BLACKTHORN_SIDE", "B2F Blackthorn Side", "Hidden item"),
        // Another map keeps its whole part: its ways leave room for it.
        rec("ICE_PATH_B2F_MAHOGANY_SIDE", "B2F Mahogany Side", "Hidden item"),
        rec("ROUTE_29", "", "Grass"),
    };
    Record written; // a hand-written record keeps its own text
    written.map = "ICE_PATH_B2F_BLACKTHORN_SIDE";
    written.subLocation = "B2F Blackthorn Side, an event";
    rs.push_back(written);
    NameEachMapOneWay(rs);
    std::vector<std::string> subs;
    for (const Record& r : rs)
        subs.push_back(r.subLocation);
    EXPECT_EQ(subs, (std::vector<std::string>{
                        "B2F Blackthorn, Walking", "B2F Blackthorn, Item ball",
                        "B2F Blackthorn, Hidden item", "B2F Mahogany Side, Hidden item", "Grass",
                        "B2F Blackthorn Side, an event"}));
}

TEST(MapTexts, GameTextAndMapPoints)
{
    EXPECT_EQ(GameText("NEW BARK<BSP>TOWN@"), "NEW BARK TOWN");
    EXPECT_EQ(GameText("#MON<BSP>MANSION@"), "POK\xC3\xA9MON MANSION");
    // Lines 1..46 are shifted by -84, lines 47..95 by +60; both by -36 vertically.
    EXPECT_EQ(CoordsOfMapPoint(46, 16, 14), std::make_pair(50, 100));
    EXPECT_EQ(CoordsOfMapPoint(47, 160, 14), std::make_pair(50, 100));
}

// A tiny world: three maps of two places, a few species.
class SmallWorld : public ::testing::Test {
  protected:
    void SetUp() override
    {
        maps_.landmarkConstants = {"LANDMARK_SPECIAL", "LANDMARK_ROUTE_1", "LANDMARK_BIG_CAVE"};
        auto add = [&](const char* name, const char* constant, int landmark, const char* env,
                       const char* fish) {
            GameMap m;
            m.name = name;
            m.constant = constant;
            m.landmark = landmark;
            m.environment = env;
            m.fishGroup = fish;
            m.order = static_cast<int>(maps_.maps.size());
            maps_.maps.push_back(m);
        };
        add("Route1", "ROUTE_1", 1, "ROUTE", "FISHGROUP_POND");
        add("BigCave1F", "BIG_CAVE_1F", 2, "CAVE", "FISHGROUP_NONE");
        add("BigCaveB1F", "BIG_CAVE_B1F", 2, "CAVE", "FISHGROUP_POND");
        maps_.Index();
        for (int i = 1; i <= 2; ++i) {
            Place p;
            p.number = i;
            p.landmark = i;
            places_.places.push_back(p);
        }
        Place roam;
        roam.number = 3;
        roam.key = "Roaming";
        places_.places.push_back(roam);
        const char* names[] = {"",        "PIDGEY",  "RATTATA", "ZUBAT",  "MAGIKARP", "GOLDEEN",
                               "SPEAROW", "GEODUDE", "ABRA",    "RAIKOU", "DITTO"};
        species_.names.assign(std::begin(names), std::end(names));
        for (int s = 1; s <= 10; ++s)
            species_.byConstant[species_.names[static_cast<std::size_t>(s)]] = s;
        constants_.Set("TREEMON_SET_NONE", 0);
        constants_.Set("TREEMON_SET_ROUTE", 1);
        constants_.Set("TREEMON_SET_ROCK", 2);
        src_.constants = &constants_;

        std::string grass =
            "\tdef_grass_wildmons ROUTE_1\n\tdb 10 percent, 10 percent, 10 percent\n";
        for (const char* mon :
             {"PIDGEY", "PIDGEY", "RATTATA", "RATTATA", "RATTATA", "RATTATA", "RATTATA"})
            grass += std::string("\tdb 3, ") + mon + "\n"; // morning
        for (int i = 0; i < 7; ++i)
            grass += "\tdb 3, PIDGEY\n"; // day
        for (int i = 0; i < 7; ++i)
            grass += i < 6 ? "\tdb 3, RATTATA\n" : "\tdb 3, ZUBAT\n"; // night
        grass += "\tend_grass_wildmons\n";
        src_.johtoGrass = AsmFile::Parse(grass, "grass.asm");
        src_.kantoGrass = AsmFile::Parse("", "kgrass.asm");
        src_.johtoWater = AsmFile::Parse(
            "\tdef_water_wildmons BIG_CAVE_B1F\n\tdb 2 percent\n\tdb 5, MAGIKARP\n\tdb 5, GOLDEEN\n"
            "\tdb 5, MAGIKARP\n\tend_water_wildmons\n"
            "\tdef_water_wildmons BIG_CAVE_1F\n\tdb 2 percent\n\tdb 5, ZUBAT\n\tdb 5, ZUBAT\n"
            "\tdb 5, ZUBAT\n\tend_water_wildmons\n",
            "water.asm");
        src_.kantoWater = AsmFile::Parse("", "kwater.asm");
        src_.fish = AsmFile::Parse(
            "FishGroups:\n\tfishgroup 50 percent + 1, .Pond_Old, .Pond_Good, .Pond_Super\n"
            ".Pond_Old:\n\tdb 70 percent + 1, MAGIKARP, 10\n\tdb 100 percent, MAGIKARP, 10\n"
            ".Pond_Good:\n\tdb 35 percent, MAGIKARP, 20\n\tdb 100 percent, time_group 0\n"
            ".Pond_Super:\n\tdb 40 percent, GOLDEEN, 40\n\tdb 100 percent, time_group 0\n"
            "TimeFishGroups:\n\tdb GOLDEEN, 20, ABRA, 20 ; 0\n",
            "fish.asm");
        src_.treemonMaps =
            AsmFile::Parse("TreeMonMaps:\n\ttreemon_map ROUTE_1, TREEMON_SET_ROUTE\n\tdb -1\n"
                           "RockMonMaps:\n\ttreemon_map BIG_CAVE_1F, TREEMON_SET_ROCK\n\tdb -1\n",
                           "treemon_maps.asm");
        src_.treemons = AsmFile::Parse(
            "TreeMons:\n\tdw TreeMonSet_None\n\tdw TreeMonSet_Route\n\tdw TreeMonSet_Rock\n"
            "TreeMonSet_None:\nTreeMonSet_Route:\n\tdb 50, SPEAROW, 10\n\tdb 50, PIDGEY, 10\n\tdb "
            "-1\n"
            "\tdb 50, PIDGEY, 10\n\tdb 50, ABRA, 10\n\tdb -1\n"
            "TreeMonSet_Rock:\n\tdb 90, GEODUDE, 15\n\tdb -1\n",
            "treemons.asm");
        src_.swarmGrass = AsmFile::Parse("\tmap_id ROUTE_1\n\tdb 4 percent, 4 percent, 4 "
                                         "percent\n\tdb 3, PIDGEY\n\tdb 3, DITTO\n"
                                         "\tdb -1\n",
                                         "swarm_grass.asm");
        src_.contest = AsmFile::Parse(
            "ContestMons:\n\tdb 50, PIDGEY, 7, 18\n\tdb 50, ABRA, 7, 18\n\tdb -1, ZUBAT, 1, 1\n",
            "contest.asm");
        src_.trades = AsmFile::Parse("NPCTrades:\n\tnpctrade TRADE_DIALOGSET_GIRL, ABRA, GEODUDE, "
                                     "\"ROCKY\", $37, $66, 0, 1, \"X\", 0\n",
                                     "npc_trades.asm");
    }

    std::vector<Record> Wild() { return WildRecords(src_, maps_, places_, species_); }
    std::vector<Record>
    Handwritten(const std::vector<std::string>& rows,
                const std::string& header = "event\tspecies\tmap\tsublocation\tdays\tsource")
    {
        fs::path p = fs::temp_directory_path() /
                     ("quenwick_handwritten_test_" + std::to_string(::getpid()) + ".tsv");
        std::ofstream out(p, std::ios::trunc);
        out << header << "\n";
        for (const std::string& r : rows)
            out << r << "\n";
        out.close();
        return HandwrittenRecords(p.string(), src_, maps_, places_, species_);
    }

    MapIndex maps_;
    PlaceTable places_;
    Species species_;
    AsmConstants constants_;
    WildSources src_;
};

// (place, sub-location, species, code) of each record, in order.
std::vector<std::tuple<int, std::string, int, int>> Brief(const std::vector<Record>& rs)
{
    std::vector<std::tuple<int, std::string, int, int>> out;
    for (const Record& r : rs)
        out.emplace_back(r.place, r.subLocation, r.species, r.code);
    return out;
}

TEST_F(SmallWorld, WildTablesBecomeOneRecordPerMapSpeciesAndTime)
{
    std::vector<Record> rs = Wild();
    OrderAndCheck(rs);
    using T = std::tuple<int, std::string, int, int>;
    std::vector<T> expected = {
        // Grass: Pidgey morning and day (MA), Rattata morning and night (ME), Zubat night.
        T{1, "Grass", 1, 4},
        T{1, "Grass", 2, 5},
        T{1, "Grass", 3, 3},
        // Headbutt: Spearow only in the common trees, Abra only in the rare ones.
        T{1, "Headbutt trees", 6, 11},
        T{1, "Headbutt trees", 1, 11},
        T{1, "Rare headbutt trees", 8, 11},
        // Swarm: only Ditto is new to the map.
        T{1, "Grass, swarm", 10, 8},
        // The cave's first floor: surfing (no fishing group), rock smash.
        T{2, "1F, Surfing", 3, 7},
        T{2, "1F, Smashed rocks", 7, 10},
        // The lower floor: surfing, then the rods merged by time of day. Goldeen is on
        // the super rod at any time and on the good rod by morning and day; Abra comes
        // at night through the time group.
        T{2, "B1F, Surfing", 4, 7},
        T{2, "B1F, Surfing", 5, 7},
        T{2, "B1F, Old/Good Rod", 4, 7},
        T{2, "B1F, Good Rod", 5, 4},
        T{2, "B1F, Super Rod", 5, 7},
        T{2, "B1F, Good/Super Rod", 8, 3},
    };
    EXPECT_EQ(Brief(rs), expected);
}

TEST_F(SmallWorld, BrokenTablesNameTheirFileAndLine)
{
    src_.johtoGrass = AsmFile::Parse(
        "\tdef_grass_wildmons ROUTE_1\n\tdb 1, 1, 1\n\tdb 3, PIDGEY\n\tend_grass_wildmons\n",
        "grass.asm");
    EXPECT_EQ(ErrorOf([&] { Wild(); }),
              "grass.asm:4: the table of ROUTE_1 has 1 slots, expected 21");
    src_.johtoGrass = AsmFile::Parse("\tdef_grass_wildmons ROUTE_99\n", "grass.asm");
    EXPECT_EQ(ErrorOf([&] { Wild(); }), "grass.asm:1: unknown map ROUTE_99");
    src_.johtoGrass = AsmFile::Parse("", "grass.asm");
    src_.johtoWater = AsmFile::Parse(
        "\tdef_water_wildmons ROUTE_1\n\tdb 2 percent\n\tdb 5, MEW\n\tdb 5, ZUBAT\n\tdb 5, ZUBAT\n"
        "\tend_water_wildmons\n",
        "water.asm");
    EXPECT_EQ(ErrorOf([&] { Wild(); }), "water.asm:3: unknown species MEW");
}

TEST_F(SmallWorld, HandwrittenRowsBecomeSpecialRecords)
{
    std::vector<Record> rs = Handwritten({
        "weekday\tZUBAT\tBigCaveB1F\tB1F, Surfing\tFriday\tseen there",
        "roaming\tRAIKOU\tRoaming\tAll routes\t-\tknown",
        "contest\t*\tRoute1\tContest\tTuesday,Saturday\tknown",
        "trade\tGEODUDE\tRoute1\tA house\t-\tknown",
        "swarm\tDITTO\tRoute1\tGrass, swarm\t-\tknown",
    });
    using T = std::tuple<int, std::string, int, int>;
    std::vector<T> expected = {
        T{2, "B1F, Surfing", 3, 8},      T{3, "All routes", 9, 8},    T{1, "Contest", 1, 8},
        T{1, "Contest", 1, 8},           T{1, "Contest", 8, 8},       T{1, "Contest", 8, 8},
        T{1, "A house, for ABRA", 7, 9}, T{1, "Grass, swarm", 10, 8},
    };
    EXPECT_EQ(Brief(rs), expected);
    EXPECT_EQ(rs[0].day, 5);
    EXPECT_EQ(rs[1].day, 0);
    EXPECT_EQ(rs[2].day, 2);
    EXPECT_EQ(rs[3].day, 6);
}

TEST_F(SmallWorld, HandwrittenRowsAreCheckedAgainstTheTables)
{
    const std::string trade = "trade\tGEODUDE\tRoute1\tA house\t-\tknown";
    const std::pair<std::string, std::string> cases[] = {
        {"gift\tMEW\tRoute1\tHere\t-\tknown", "handwritten.tsv:2: unknown species MEW"},
        {"gift\tZUBAT\tNowhere\tHere\t-\tknown", "handwritten.tsv:2: unknown map or place Nowhere"},
        {"gift\tZUBAT\tRoute1\tHere\tFunday\tknown", "handwritten.tsv:2: unknown day Funday"},
        {"gift\tZUBAT\tRoute1\tHere\t-\t-", "handwritten.tsv:2: every row needs a source"},
        {"party\tZUBAT\tRoute1\tHere\t-\tknown", "handwritten.tsv:2: unknown event party"},
        {"gift\t*\tRoute1\tHere\t-\tknown",
         "handwritten.tsv:2: \"*\" stands for the contest table only"},
        {"swarm\tZUBAT\tRoute1\tHere\t-\tknown",
         "handwritten.tsv:2: ZUBAT is in no swarm table of Route1"},
        {"trade\tZUBAT\tRoute1\tHere\t-\tknown",
         "handwritten.tsv:2: no unmatched in-game trade offers ZUBAT"},
        {"gift\tZUBAT\tRoute1\tA sub-location of 31 characters\t-\tknown",
         "handwritten.tsv:2: the sub-location must have 1..30 characters"},
    };
    for (const auto& [row, message] : cases) {
        std::string e = ErrorOf([&, &row = row] { Handwritten({row, trade}); });
        EXPECT_NE(e.find(message), std::string::npos) << row << " -> " << e;
    }
    // Every trade of the sources needs its row.
    EXPECT_EQ(ErrorOf([&] { Handwritten({}); }),
              "npc_trades.asm:2: the trade offering GEODUDE has no row in handwritten.tsv");
}

TEST_F(SmallWorld, OnlyCrystalRowsBecomeRecordsAndTheGamesAreChecked)
{
    const std::string header = "event\tspecies\tmap\tsublocation\tdays\tgames\tsource";
    const std::string trade = "trade\tGEODUDE\tRoute1\tA house\t-\tC\tknown";
    std::vector<Record> rs = Handwritten(
        {
            "static\tZUBAT\tRoute1\tBoth\t-\tGS C\tknown",
            "roaming\tRAIKOU\tRoaming\tGold and Silver only\t-\tGS\tknown",
            "gift\tZUBAT\tRoute1\tCrystal only\t-\tC\tknown",
            trade,
        },
        header);
    using T = std::tuple<int, std::string, int, int>;
    std::vector<T> expected = {T{1, "Both", 3, 8}, T{1, "Crystal only", 3, 8},
                               T{1, "A house, for ABRA", 7, 9}};
    EXPECT_EQ(Brief(rs), expected);
    EXPECT_EQ(rs[0].event, "static");
    EXPECT_EQ(rs[2].event, "trade");

    const std::pair<std::string, std::string> cases[] = {
        {"gift\tZUBAT\tRoute1\tHere\t-\tRB\tknown",
         "handwritten.tsv:2: games must be GS, G, S and/or C, not \"RB\""},
        {"gift\tZUBAT\tRoute1\tHere\t-\t\tknown",
         "handwritten.tsv:2: games must be GS, G, S and/or C"},
        // Crystal's one trade of the table needs its Crystal row; a row of Gold and
        // Silver does not stand for it.
        {"trade\tGEODUDE\tRoute1\tA house\t-\tGS\tknown", "has no row in handwritten.tsv"},
    };
    for (const auto& [row, message] : cases) {
        bool tradeRow = row.rfind("trade", 0) == 0;
        std::string e = ErrorOf([&, &row = row] {
            Handwritten(tradeRow ? std::vector<std::string>{row}
                                 : std::vector<std::string>{row, trade},
                        header);
        });
        EXPECT_NE(e.find(message), std::string::npos) << row << " -> " << e;
    }
}

TEST_F(SmallWorld, LimitsAreChecked)
{
    Record r;
    r.place = 1;
    r.subLocation = "Grass";
    r.species = 4;
    r.code = 7;
    std::vector<Record> hundred(100, r);
    EXPECT_EQ(ErrorOf([&] { OrderAndCheck(hundred); }), "");
    hundred.push_back(r);
    EXPECT_EQ(ErrorOf([&] { OrderAndCheck(hundred); }),
              "mapdata: species 4 has more than 100 records");

    std::vector<Record> crowded;
    for (int i = 0; i < 252; ++i) {
        r.species = 1 + i % 3;
        crowded.push_back(r);
    }
    EXPECT_EQ(ErrorOf([&] { OrderAndCheck(crowded); }),
              "mapdata: map position 1 holds more than 251 Pokemon records");
    for (Record& c : crowded)
        c.place = 96; // off the map: no position
    EXPECT_EQ(ErrorOf([&] { OrderAndCheck(crowded); }), "");

    std::vector<Record> many(1501, r);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].species = 1 + static_cast<int>(i % 20);
    EXPECT_EQ(ErrorOf([&] { OrderAndCheck(many); }), "mapdata: 1501 records, at most 1500 fit");
}

TEST(MapImport, MissingSourcesStopTheImportNamingTheFile)
{
    fs::path empty =
        fs::temp_directory_path() / ("quenwick_no_gamedata_" + std::to_string(::getpid()));
    fs::create_directories(empty);
    try {
        ImportMaps(empty.string(), empty.string());
        FAIL() << "no error";
    } catch (const ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("crystal/constants/landmark_constants.asm"),
                  std::string::npos)
            << e.what();
    }
    fs::remove_all(empty);
}

} // namespace
