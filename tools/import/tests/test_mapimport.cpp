// The places/items/encounters import on the real sources: shapes, limits and a few
// facts checked against the games' tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "import/MapImport.h"
#include "import/MapModel.h"
#include "tsv/Tsv.h"

namespace fs = std::filesystem;
using namespace qw::import;
using qw::ReadTsv;
using qw::TsvTable;

namespace {

std::string Gamedata()
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    return g ? g : "";
}

class RealImport : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        if (Gamedata().empty() || !fs::exists(fs::path(Gamedata()) / "crystal"))
            return;
        dir_ =
            fs::temp_directory_path() / ("quenwick_mapimport_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* input : {"handwritten.tsv", "handwritten_items.tsv"})
            fs::copy_file(fs::path(QUENWICK_DATASET_DIR) / input, dir_ / input);
        try {
            ImportMaps(Gamedata(), dir_.string());
        } catch (const std::exception& e) {
            error_ = e.what();
        }
        ran_ = true;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override
    {
        if (!ran_)
            GTEST_SKIP() << "game data folder absent";
        ASSERT_EQ(error_, "");
    }
    static TsvTable Read(const std::string& name) { return ReadTsv((dir_ / name).string()); }

    static inline fs::path dir_;
    static inline bool ran_ = false;
    static inline std::string error_;
};

TEST_F(RealImport, PlacesAndPointsHaveTheirCountsAndLieOnTheMap)
{
    TsvTable places = Read("places.tsv");
    ASSERT_EQ(places.rows.size(), 103u);
    EXPECT_EQ(places.rows[0][1], "NEW BARK TOWN");
    EXPECT_EQ(places.rows[45][1], "SILVER CAVE"); // last of Johto
    EXPECT_EQ(places.rows[46][1], "PALLET TOWN"); // Kanto begins at line 47
    EXPECT_EQ(places.rows[94][1], "FAST SHIP");
    EXPECT_EQ(places.rows[95][1], "ROAMING");
    for (const auto& row : places.rows) {
        EXPECT_FALSE(row[1].empty());
        EXPECT_LE(row[1].size(), 18u) << row[1];
        EXPECT_FALSE(row[2].empty()) << row[1];
    }
    TsvTable order = Read("map_order.tsv");
    TsvTable points = Read("map_points.tsv");
    ASSERT_EQ(order.rows.size(), 95u);
    ASSERT_EQ(points.rows.size(), 95u);
    for (std::size_t i = 0; i < 95; ++i) {
        EXPECT_EQ(order.Number(i, 1), static_cast<long long>(i + 1));
        long long y = points.Number(i, 1) - 36;
        long long x = i < 46 ? points.Number(i, 2) - 84 : points.Number(i, 2) + 60;
        EXPECT_TRUE(y >= 0 && y < 120 && x >= 0 && x < 280) << "position " << i + 1;
        // Johto on the left half, Kanto on the right one.
        if (i < 46) {
            EXPECT_LT(x, 140) << i + 1;
        } else if (i < 94) {
            EXPECT_GT(x, 140) << i + 1;
        }
    }
}

TEST_F(RealImport, ItemsKeepTheirNumbersAndTheListHas222Entries)
{
    TsvTable items = Read("items.tsv");
    ASSERT_EQ(items.rows.size(), 255u);
    EXPECT_EQ(items.rows[0][1], "MASTER BALL");
    EXPECT_EQ(items.rows[4][1], "POK\xC3\xA9 BALL");
    EXPECT_EQ(items.rows[5][1], ""); // unused number 6
    EXPECT_EQ(items.rows[188][1], "MIRAGE MAIL");
    EXPECT_EQ(items.rows[189][1], "TM01"); // the game's 190 is dropped
    EXPECT_EQ(items.rows[238][1], "TM50");
    EXPECT_EQ(items.rows[239][1], "HM01");
    EXPECT_EQ(items.rows[245][1], "HM07");
    EXPECT_EQ(items.rows[246][1], "");
    EXPECT_EQ(items.rows[254][1], "");

    TsvTable order = Read("item_order.tsv");
    ASSERT_EQ(order.rows.size(), 222u);
    EXPECT_EQ(order.rows[0][1], "AMULET COIN");
    EXPECT_EQ(order.rows[164][1], "YLW APRICORN");
    EXPECT_EQ(order.rows[165][1], "TM01");
    EXPECT_EQ(order.rows[221][1], "HM07");
    std::set<std::string> seen;
    for (const auto& row : order.rows)
        EXPECT_TRUE(seen.insert(row[1]).second) << row[1];

    TsvTable desc = Read("item_descriptions.tsv");
    ASSERT_EQ(desc.rows.size(), 189u);
    for (std::size_t i = 0; i < 189; ++i) {
        bool named = !items.rows[i][1].empty();
        EXPECT_EQ(!desc.rows[i][1].empty(), named) << i + 1;
        EXPECT_EQ(!desc.rows[i][2].empty(), named) << i + 1;
        EXPECT_LE(desc.rows[i][1].size(), 20u);
        EXPECT_LE(desc.rows[i][2].size(), 20u);
    }
}

TEST_F(RealImport, ItemDescriptionsSaySpecificallyWhatEachItemIsFor)
{
    TsvTable items = Read("items.tsv");
    TsvTable desc = Read("item_descriptions.tsv");
    std::map<std::string, std::pair<std::string, std::string>> byName;
    for (std::size_t i = 0; i < 189; ++i)
        if (!items.rows[i][1].empty())
            byName[items.rows[i][1]] = {desc.rows[i][1], desc.rows[i][2]};
    // Facts of the sources: attribute parameters and prices, held effects, evolutions,
    // wild holders, fishing levels; and hand-written ones.
    std::pair<const char*, std::pair<std::string, std::string>> samples[] = {
        {"POTION", {"Heals 20 HP", "Price: 300"}},
        {"MAX ELIXER", {"Refills all PP", "of every move"}},
        {"ANTIDOTE", {"Cures poison", "Price: 100"}},
        {"BURN HEAL", {"Cures a burn", "Price: 250"}},
        {"FIRE STONE", {"Evolves VULPIX,", "GROWLITHE, EEVEE"}},
        {"KING'S ROCK", {"Trade: POLIWHIRL,", "SLOWPOKE; flinch 12%"}},
        {"UP-GRADE", {"Trade holding it to", "evolve PORYGON"}},
        {"CHARCOAL", {"Held: Fire moves", "get +10% power"}},
        {"PSNCUREBERRY", {"Cures poison", "Held: used by itself"}},
        {"QUICK CLAW", {"Held: may move first", "about 23% of turns"}},
        {"LUCKY EGG", {"Held: Exp. x1.5", "Wild CHANSEY,BLISSEY"}},
        {"STARDUST", {"Sells for 1000", "Wild STARYU, STARMIE"}},
        {"OLD ROD", {"Fishes up Pokemon,", "mostly of Lv. 10"}},
        {"HP UP", {"HP stat exp. up", "+2560 if below 25600"}},
        {"BLK APRICORN", {"Kurt makes it into", "a HEAVY BALL"}},
    };
    for (const auto& [name, lines] : samples)
        EXPECT_EQ(byName[name], lines) << name;
    // No generic texts: the ten mails share their lines, otherwise only twins that do
    // the same (POTION and RAGECANDYBAR, the two bows, the two leaves).
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> same;
    for (const auto& [name, lines] : byName)
        same[lines].push_back(name);
    for (const auto& [lines, names] : same) {
        const std::string& first = names.front();
        bool mail = first.size() > 4 && first.substr(first.size() - 4) == "MAIL";
        EXPECT_LE(names.size(), mail ? 10u : 2u)
            << names.size() << " items share \"" << lines.first << " / " << lines.second << "\"";
    }
}

TEST_F(RealImport, MapdataKeepsEveryLimit)
{
    TsvTable t = Read("mapdata.tsv");
    ASSERT_LE(t.rows.size(), 1500u);
    std::map<std::string, int> perObject;
    std::map<long long, int> pokemonAt;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows[r];
        EXPECT_GE(t.Number(r, 0), 1);
        EXPECT_LE(t.Number(r, 0), 103);
        EXPECT_LE(row[1].size(), 30u) << row[1];
        EXPECT_LE(++perObject[row[2] + ":" + row[3]], 100) << row[3];
        if (row[2] == "pokemon") {
            EXPECT_GE(t.Number(r, 5), 1);
            EXPECT_LE(t.Number(r, 5), 11);
            EXPECT_LE(++pokemonAt[t.Number(r, 0)], 251);
        }
    }
}

// The records made from the tables name the part of their map one way: "B2F Blackthorn"
// for the walking, the item ball and the hidden item alike.
TEST_F(RealImport, EveryMapNamesItsPartOneWay)
{
    static const char* const kWays[] = {"Grass",         "Walking",        "Surfing",
                                        "Old Rod",       "Good Rod",       "Super Rod",
                                        "Old/Good Rod",  "Old/Super Rod",  "Good/Super Rod",
                                        "Any Rod",       "Headbutt trees", "Rare headbutt trees",
                                        "Smashed rocks", "Item ball",      "Hidden item"};
    TsvTable t = Read("mapdata.tsv");
    std::map<std::string, std::set<std::string>> parts; // map -> parts
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::string sub = t.rows[r][1];
        const std::string swarm = ", swarm";
        if (sub.size() > swarm.size() &&
            sub.compare(sub.size() - swarm.size(), swarm.size(), swarm) == 0)
            sub.resize(sub.size() - swarm.size());
        std::size_t comma = sub.rfind(", ");
        std::string way = comma == std::string::npos ? sub : sub.substr(comma + 2);
        if (std::find(std::begin(kWays), std::end(kWays), way) == std::end(kWays))
            continue;
        parts[t.rows[r][6]].insert(comma == std::string::npos ? "" : sub.substr(0, comma));
    }
    ASSERT_GT(parts.size(), 100u);
    for (const auto& [map, names] : parts)
        EXPECT_EQ(names.size(), 1u) << map << ": " << *names.begin() << " / " << *names.rbegin();
}

TEST_F(RealImport, LaprasIsFoundInUnionCaveOnFridays)
{
    TsvTable t = Read("mapdata.tsv");
    TsvTable places = Read("places.tsv");
    int found = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        if (t.rows[r][2] == "pokemon" && t.rows[r][3] == "131") {
            ++found;
            EXPECT_EQ(places.rows[static_cast<std::size_t>(t.Number(r, 0) - 1)][1], "UNION CAVE");
            EXPECT_EQ(t.rows[r][1], "B2F, Surfing");
            EXPECT_EQ(t.Number(r, 4), 5); // Friday
            EXPECT_EQ(t.Number(r, 5), 8);
        }
    EXPECT_EQ(found, 1);
}

} // namespace
