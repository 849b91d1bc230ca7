// Items a wild Pokemon always holds: the one-time battles that give the Pokemon its
// first item (handwritten_held.tsv), checked against the hand-written battles, and the
// rule that makes the item "always": those battles are the species' only wild ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "import/GameSources.h"

namespace fs = std::filesystem;
using namespace qw::import;

namespace {

std::string GamedataDir()
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    std::string dir = g && *g ? g : QUENWICK_GAMEDATA_DEFAULT;
    return fs::is_directory(fs::path(dir) / "crystal") ? dir : std::string();
}

} // namespace

TEST(HeldItems, AlwaysOnlyWhenEveryWildBattleGivesTheFirstItem)
{
    using W = WildPlace;
    using Places = std::vector<W>;
    const W roof{"Tin Tower", "static", ""};
    struct Case {
        const char* what;
        std::string item;
        Places gold, silver, crystal;
        bool always;
    } cases[] = {
        {"only the battle, in all three games", "SACRED ASH", {roof}, {roof}, {roof}, true},
        {"no item to hold", "", {roof}, {roof}, {roof}, false},
        {"also in the grass of one game",
         "SACRED ASH",
         {roof, W{"Route 1", "grass", "day"}},
         {roof},
         {roof},
         false},
        {"another one-time battle",
         "SACRED ASH",
         {roof},
         {W{"Route 36", "static", ""}},
         {roof},
         false},
        {"a roaming one", "SACRED ASH", {roof}, {roof}, {W{"", "roaming", ""}}, false},
        {"not met in one game", "SACRED ASH", {roof}, {}, {roof}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData gd;
        Species s;
        s.no = 1;
        s.itemCommon = c.item;
        s.heldBattlePlaces = {"TIN TOWER"};
        gd.species.push_back(s);
        gd.wild["Gold"] = {c.gold};
        gd.wild["Silver"] = {c.silver};
        gd.wild["Crystal"] = {c.crystal};
        MarkAlwaysHeld(gd);
        EXPECT_EQ(gd.species[0].itemAlways, c.always ? c.item : "");
    }
}

TEST(HeldItems, RowsAreCheckedAgainstTheHandwrittenBattles)
{
    std::string dir = GamedataDir();
    if (dir.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    const fs::path held =
        fs::temp_directory_path() / ("quenwick_held_test_" + std::to_string(::getpid()) + ".tsv");
    const std::string handwritten = (fs::path(QUENWICK_DATASET_DIR) / "handwritten.tsv").string();
    const GameData base = LoadGameData(dir);
    auto load = [&](const std::string& row) {
        std::ofstream(held) << "species\tmap\tgames\tsource\n" << row << "\n";
        GameSources src(dir);
        GameData gd = base;
        LoadHeldBattles(src, gd, held.string(), handwritten);
        return gd;
    };
    GameData ok = load("HO_OH\tTinTowerRoof\tGS C\tknown");
    EXPECT_EQ(ok.species[249].heldBattlePlaces,
              (std::vector<std::string>{"Tin Tower", "Tin Tower"}));
    const std::string at = "dataset/handwritten_held.tsv:2: ";
    const std::pair<const char*, std::string> cases[] = {
        {"HO_OH\tTinTowerRoof\tGS C\t-", "every row needs a source"},
        {"HOOH\tTinTowerRoof\tGS C\tknown", "unknown species HOOH"},
        {"LUGIA\tWhirlIslandLugiaChamber\tGS C\tknown", "LUGIA has no first item to hold"},
        {"HO_OH\tTinTowerRoof\tRB\tknown", "games must be GS and/or C, not \"RB\""},
        {"HO_OH\tTinTowerRoof\t\tknown", "games must be GS and/or C, not \"\""},
        {"HO_OH\tTinTower1F\tC\tknown",
         "handwritten.tsv has no one-time battle of HO_OH on TinTower1F in C"},
        // Snorlax's one-time battle is in Vermilion City, not on Route 11.
        {"SNORLAX\tRoute11\tGS\tknown",
         "handwritten.tsv has no one-time battle of SNORLAX on Route11 in GS"},
    };
    for (const auto& [row, error] : cases) {
        SCOPED_TRACE(row);
        try {
            load(row);
            ADD_FAILURE() << "no error";
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), at + error);
        }
    }
    fs::remove(held);
}
