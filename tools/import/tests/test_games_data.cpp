// The records of Red, Blue, Yellow, Gold and Silver against the games' own tables, read
// here by a small parser of the test's own (not the import's), the first generation's
// places against its town map, and spot checks of what a player knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tsv/Tsv.h"

namespace fs = std::filesystem;
using qw::ReadTsv;
using qw::TsvTable;

namespace {

std::string Gamedata()
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    std::string dir = g && *g ? g : QUENWICK_GAMEDATA_DEFAULT;
    return fs::is_directory(fs::path(dir) / "red-blue") ? dir : std::string();
}

TsvTable Dataset(const std::string& name)
{
    return ReadTsv((fs::path(QUENWICK_DATASET_DIR) / name).string(), name);
}

// Upper-case letters and digits only: "MR__MIME", "Mr. Mime" and "MrMime" agree.
std::string Key(const std::string& s)
{
    std::string k;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)))
            k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// The lines of a listing that a build with `define` reads (IF DEF / ELIF DEF / ELSE /
// ENDC), comments cut, trimmed, empty lines dropped.
std::vector<std::string> Lines(const fs::path& p, const std::string& define = {})
{
    std::ifstream in(p);
    EXPECT_TRUE(in) << p;
    std::vector<std::string> out;
    std::vector<std::pair<bool, bool>> stack; // (reading, a branch was taken)
    std::string line;
    auto reading = [&] {
        return std::all_of(stack.begin(), stack.end(), [](const auto& s) { return s.first; });
    };
    std::regex ifdef(R"(^(IF|ELIF)\s+DEF\((\w+)\))", std::regex::icase);
    while (std::getline(in, line)) {
        if (auto c = line.find(';'); c != std::string::npos)
            line.resize(c);
        line = std::regex_replace(line, std::regex(R"(^\s+|\s+$)"), "");
        std::smatch m;
        if (std::regex_search(line, m, ifdef)) {
            bool on = m[2] == define;
            if (Key(m[1]) == "IF")
                stack.emplace_back(on, on);
            else {
                stack.back().first = !stack.back().second && on;
                stack.back().second = stack.back().second || on;
            }
        } else if (Key(line) == "ELSE") {
            stack.back().first = !stack.back().second;
            stack.back().second = true;
        } else if (Key(line) == "ENDC") {
            stack.pop_back();
        } else if (!line.empty() && reading()) {
            out.push_back(line);
        }
    }
    return out;
}

// Species numbers by Key of their constants (Crystal's enumeration, 1..251).
std::map<std::string, int> SpeciesNumbers(const fs::path& root)
{
    std::map<std::string, int> out;
    int n = 0;
    for (const std::string& l : Lines(root / "crystal/constants/pokemon_constants.asm")) {
        std::smatch m;
        if (std::regex_match(l, m, std::regex(R"(const (\w+))")) && n < 251)
            out[Key(m[1])] = ++n;
    }
    return out;
}

using Found = std::set<std::tuple<int, std::string, std::string>>; // species, map, way

// What mapdata_games.tsv holds for a game, by way: "grass", "surf", "rod", "trade",
// "prize", else the event's code.
Found Recorded(const std::string& game, const std::set<std::string>& ways)
{
    Found out;
    TsvTable t = Dataset("mapdata_games.tsv");
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        if (t.Text(r, "game") != game || t.Text(r, "kind") != "pokemon")
            continue;
        const std::string& sub = t.Text(r, "sublocation");
        int code = t.Number(r, "code", 1, 11);
        auto ends = [&](const std::string& e) {
            return sub.size() >= e.size() && sub.compare(sub.size() - e.size(), e.size(), e) == 0;
        };
        std::string way = code <= 7 && (ends("Grass") || ends("Walking"))     ? "grass"
                          : code <= 7 && ends("Surfing")                      ? "surf"
                          : code <= 7 && sub.find("Rod") != std::string::npos ? "rod"
                          : code == 9                                         ? "trade"
                          : sub.find("Game Corner prize") != std::string::npos
                              ? "prize"
                              : "code" + std::to_string(code);
        if (ways.count(way))
            out.insert({std::stoi(t.Text(r, "object")), t.Text(r, "map"), way});
    }
    return out;
}

// Every find the tables give is recorded, and nothing else.
void ExpectSameFinds(const Found& expected, const Found& got)
{
    for (const auto& e : expected)
        EXPECT_TRUE(got.count(e)) << "missing: species " << std::get<0>(e) << " " << std::get<1>(e)
                                  << " " << std::get<2>(e);
    for (const auto& e : got)
        EXPECT_TRUE(expected.count(e)) << "not in the tables: species " << std::get<0>(e) << " "
                                       << std::get<1>(e) << " " << std::get<2>(e);
}

struct Gen1Case {
    const char* game;
    const char* dir;
    const char* define;
};
const Gen1Case kGen1[] = {
    {"Red", "red-blue", "_RED"}, {"Blue", "red-blue", "_BLUE"}, {"Yellow", "yellow", ""}};

class GamesData : public ::testing::Test {
  protected:
    void SetUp() override
    {
        root = Gamedata();
        if (root.empty())
            GTEST_SKIP() << "the games' data tables are not on this machine";
        species = SpeciesNumbers(root);
    }
    int S(const std::string& constant) const { return species.at(Key(constant)); }
    fs::path root;
    std::map<std::string, int> species;
};

} // namespace

TEST_F(GamesData, FirstGenerationRecordsAreWhatItsTablesGive)
{
    for (const Gen1Case& g : kGen1) {
        SCOPED_TRACE(g.game);
        const fs::path dir = root / g.dir;
        // Map numbers, the wild table of each map, the tables' species.
        std::vector<std::string> maps;
        for (const std::string& l : Lines(dir / "constants/map_constants.asm"))
            if (l.rfind("map_const ", 0) == 0)
                maps.push_back(l.substr(10, l.find(',') - 10));
        std::map<std::string, std::vector<std::string>> mapsOfLabel;
        bool inTable = false;
        std::size_t index = 0;
        for (const std::string& l : Lines(dir / "data/wild/grass_water.asm", g.define)) {
            if (l == "WildDataPointers:")
                inTable = true;
            else if (inTable && l.rfind("dw ", 0) == 0 && l != "dw -1") {
                std::string label = l.substr(3);
                if (index < maps.size())
                    mapsOfLabel[label].push_back(maps[index]);
                ++index;
            }
        }
        Found expected;
        for (const auto& e : fs::directory_iterator(dir / "data/wild/maps")) {
            std::string label, way;
            for (const std::string& l : Lines(e.path(), g.define)) {
                std::smatch m;
                if (std::regex_match(l, m, std::regex(R"((\w+):)")))
                    label = m[1];
                else if (l.rfind("def_grass_wildmons", 0) == 0)
                    way = "grass";
                else if (l.rfind("def_water_wildmons", 0) == 0)
                    way = "surf";
                else if (l.rfind("end_", 0) == 0)
                    way.clear();
                else if (!way.empty() && std::regex_match(l, m, std::regex(R"(db\s+\d+,\s*(\w+))")))
                    for (const std::string& map : mapsOfLabel[label])
                        expected.insert({S(m[1]), map, way});
            }
        }
        // Fishing: the maps of the Super Rod's table, with Magikarp (Old Rod) and the
        // Good Rod's species beside the map's own.
        std::vector<std::string> good;
        for (const std::string& l : Lines(dir / "data/wild/good_rod.asm", g.define)) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"(db\s+\d+,\s*(\w+))")))
                good.push_back(m[1]);
        }
        std::map<std::string, std::vector<std::string>> groupMaps, groups;
        std::string group;
        auto fish = [&](const std::string& map, const std::vector<std::string>& own) {
            expected.insert({S("MAGIKARP"), map, "rod"});
            for (const auto& s : good)
                expected.insert({S(s), map, "rod"});
            for (const auto& s : own)
                expected.insert({S(s), map, "rod"});
        };
        for (const std::string& l : Lines(dir / "data/wild/super_rod.asm", g.define)) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"(dbw\s+(\w+),\s*(\.\w+))")))
                groupMaps[m[2]].push_back(m[1]);
            else if (std::regex_match(l, m, std::regex(R"((\.\w+):)")))
                group = m[1];
            else if (std::regex_match(l, m, std::regex(R"(db\s+\d+,\s*(\w+))")) && !group.empty())
                groups[group].push_back(m[1]);
            else if (std::regex_match(l, m, std::regex(R"(db\s+(\w+),(.*))"))) {
                // Yellow: the map and four species, level pairs.
                std::vector<std::string> own;
                std::stringstream rest(m[2].str());
                std::string item;
                for (int i = 0; std::getline(rest, item, ','); ++i)
                    if (i % 2 == 0)
                        own.push_back(std::regex_replace(item, std::regex(R"(\s)"), ""));
                if (own.size() == 4)
                    fish(m[1], own);
            }
        }
        for (const auto& [grp, ms] : groupMaps)
            for (const auto& map : ms)
                fish(map, groups[grp]);
        // Trades the table places on a map, and the Game Corner's Pokemon prizes.
        // Lines cuts comments, so the map each trade is used in is read from the file.
        std::ifstream tradeFile(dir / "data/events/trades.asm");
        std::string raw;
        while (std::getline(tradeFile, raw)) {
            std::smatch m;
            if (std::regex_search(raw, m,
                                  std::regex(R"(npctrade\s+(\w+),\s*(\w+),.*used in (\w+))")))
                expected.insert({S(m[2]), m[3], "trade"});
        }
        bool prizes = false;
        for (const std::string& l : Lines(dir / "data/events/prizes.asm", g.define)) {
            std::smatch m;
            if (l == "PrizeMenuMon1Entries:" || l == "PrizeMenuMon2Entries:")
                prizes = true;
            else if (prizes && std::regex_match(l, m, std::regex(R"(db\s+([A-Z_]+))")))
                expected.insert({S(m[1]), "GAME_CORNER_PRIZE_ROOM", "prize"});
            else if (l.find(':') != std::string::npos)
                prizes = false;
        }
        ASSERT_GT(expected.size(), 300u);
        ExpectSameFinds(expected, Recorded(g.game, {"grass", "surf", "rod", "trade", "prize"}));
    }
}

TEST_F(GamesData, GoldAndSilverGrassAndWaterAreWhatTheirTablesGive)
{
    for (const auto& [game, define] :
         {std::pair<const char*, const char*>{"Gold", "_GOLD"}, {"Silver", "_SILVER"}}) {
        SCOPED_TRACE(game);
        Found expected;
        for (const char* file :
             {"johto_grass.asm", "kanto_grass.asm", "johto_water.asm", "kanto_water.asm"}) {
            std::string map, way;
            bool rates = false;
            for (const std::string& l : Lines(root / "gold-silver/data/wild" / file, define)) {
                std::smatch m;
                if (std::regex_match(l, m, std::regex(R"(def_(grass|water)_wildmons\s+(\w+))"))) {
                    way = m[1] == "grass" ? "grass" : "surf";
                    map = m[2];
                    rates = true;
                } else if (l.rfind("end_", 0) == 0) {
                    way.clear();
                } else if (!way.empty() && rates) {
                    rates = false; // the encounter rates
                } else if (!way.empty() &&
                           std::regex_match(l, m, std::regex(R"(db\s+\d+,\s*(\w+))"))) {
                    expected.insert({S(m[1]), map, way});
                }
            }
        }
        ASSERT_GT(expected.size(), 500u);
        Found got = Recorded(game, {"grass", "surf"});
        EXPECT_EQ(got, expected);
    }
}

// Headbutt trees, rock smash and the three rods of Gold and Silver: the sets of each
// map (treemon_maps.asm, treemons.asm; the fishing group maps.asm gives a map with a
// water table, and fish.asm's rows of that group, time groups by TimeFishGroups).
TEST_F(GamesData, GoldAndSilverTreesRocksAndRodsAreWhatTheirTablesGive)
{
    const fs::path wild = root / "gold-silver/data/wild";
    // The rows under each label; labels standing together share the rows after them.
    auto blocks = [&](const fs::path& file, const std::string& define) {
        std::map<std::string, std::vector<std::string>> out;
        std::vector<std::string> labels;
        bool rows = false;
        for (const std::string& l : Lines(file, define)) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"((\.?\w+):)"))) {
                if (rows)
                    labels.clear();
                rows = false;
                labels.push_back(m[1]);
                out[m[1]];
            } else {
                rows = true;
                for (const std::string& label : labels)
                    out[label].push_back(l);
            }
        }
        return out;
    };
    auto speciesOf = [&](const std::vector<std::string>& rows) {
        std::vector<std::string> out;
        for (const std::string& l : rows) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"(db\s+[^,]+,\s*([A-Z_]+),\s*\d+)")))
                out.push_back(m[1]);
        }
        return out;
    };
    for (const auto& [game, define] :
         {std::pair<const char*, const char*>{"Gold", "_GOLD"}, {"Silver", "_SILVER"}}) {
        SCOPED_TRACE(game);
        auto trees = blocks(wild / "treemons.asm", define);
        auto fish = blocks(wild / "fish.asm", define);
        std::vector<std::pair<std::string, std::string>> timeGroups; // day, night
        for (const std::string& l : fish["TimeFishGroups"]) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"(db\s+(\w+),\s*\d+,\s*(\w+),\s*\d+)")))
                timeGroups.emplace_back(m[1], m[2]);
        }
        ASSERT_FALSE(timeGroups.empty());
        std::map<std::string, std::vector<std::string>> groupLabels; // FISHGROUP key -> 3 labels
        for (const std::string& l : fish["FishGroups"]) {
            std::smatch m;
            if (std::regex_match(
                    l, m, std::regex(R"(fishgroup\s+[^,]+,\s*(\.\w+)_Old,\s*(\.\w+),\s*(\.\w+))")))
                groupLabels[Key(m[1])] = {m[1].str() + "_Old", m[2], m[3]};
        }
        std::map<std::string, std::string> fishGroupOfMap; // Key(map) -> group key
        for (const std::string& l : Lines(root / "gold-silver/data/maps/maps.asm")) {
            std::smatch m;
            if (std::regex_match(l, m, std::regex(R"(map\s+(\w+),.*,\s*FISHGROUP_(\w+))")))
                fishGroupOfMap[Key(m[1])] = Key(m[2]);
        }
        Found expected;
        std::string table;
        for (const std::string& l : Lines(wild / "treemon_maps.asm", define)) {
            std::smatch m;
            if (l == "TreeMonMaps:" || l == "RockMonMaps:")
                table = l;
            else if (std::regex_match(l, m,
                                      std::regex(R"(treemon_map\s+(\w+),\s*TREEMON_SET_(\w+))")) &&
                     m[2] != "NONE") { // the games' code finds no Pokemon in set NONE
                std::string set;
                for (const auto& [label, rows] : trees)
                    if (Key(label) == "TREEMONSET" + Key(m[2]))
                        set = label;
                for (const std::string& sp : speciesOf(trees[set]))
                    expected.insert({S(sp), m[1], table == "RockMonMaps:" ? "code10" : "code11"});
            }
        }
        for (const char* file : {"johto_water.asm", "kanto_water.asm"})
            for (const std::string& l : Lines(wild / file, define)) {
                std::smatch m;
                if (!std::regex_match(l, m, std::regex(R"(def_water_wildmons\s+(\w+))")))
                    continue;
                const std::string map = m[1];
                auto g = fishGroupOfMap.find(Key(map));
                ASSERT_NE(g, fishGroupOfMap.end()) << map;
                if (g->second == "NONE")
                    continue;
                ASSERT_TRUE(groupLabels.count(g->second)) << g->second;
                for (const std::string& label : groupLabels[g->second])
                    for (const std::string& row : fish[label]) {
                        std::smatch r;
                        if (std::regex_match(row, r,
                                             std::regex(R"(db\s+[^,]+,\s*time_group\s+(\d+))"))) {
                            const auto& tg = timeGroups.at(std::stoul(r[1]));
                            expected.insert({S(tg.first), map, "rod"});
                            expected.insert({S(tg.second), map, "rod"});
                        }
                    }
                for (const std::string& label : groupLabels[g->second])
                    for (const std::string& sp : speciesOf(fish[label]))
                        expected.insert({S(sp), map, "rod"});
            }
        ASSERT_GT(expected.size(), 200u);
        ExpectSameFinds(expected, Recorded(game, {"rod", "code10", "code11"}));
    }
}

// The places of the first generation's own on the map lie where its town map puts them:
// against each of the towns both maps share, on the same side (or on its line) in each
// direction.
TEST_F(GamesData, FirstGenerationPlacesLieInTheirTownMapRegion)
{
    // Town-map cells of each name.
    std::map<std::string, std::string> names; // label -> name key
    for (const std::string& l : Lines(root / "red-blue/data/maps/names.asm")) {
        std::smatch m;
        if (std::regex_match(l, m, std::regex(R"~((\w+):\s+db\s+"([^@]*)@")~"))) {
            std::string n = std::regex_replace(m[2].str(), std::regex("<PKMN>"), "POKMON");
            n = std::regex_replace(n, std::regex("#"), "POK");
            names[m[1]] = Key(n);
        }
    }
    std::map<std::string, std::pair<int, int>> cell; // name key -> first cell given
    std::set<std::string> towns;
    for (const std::string& l : Lines(root / "red-blue/data/maps/town_map_entries.asm")) {
        std::smatch m;
        if (std::regex_match(
                l, m, std::regex(R"((outdoor_map|indoor_map\s+\w+,)\s*(\d+),\s*(\d+),\s*(\w+))"))) {
            std::string k = names.at(m[4]);
            cell.emplace(k, std::pair{std::stoi(m[2]), std::stoi(m[3])});
            if (std::regex_search(k, std::regex("(CITY|TOWN|ISLAND|PLATEAU)$")))
                towns.insert(k);
        }
    }
    ASSERT_EQ(towns.size(), 11u);
    // Our map's points: Crystal's positions (coords.txt values) and ours.
    std::map<int, std::string> placeName;
    for (const char* file : {"places.tsv", "places2.tsv"}) {
        TsvTable t = Dataset(file);
        for (std::size_t r = 0; r < t.Rows(); ++r)
            placeName[t.Number(r, "place", 1, 255)] = Key(t.Text(r, "name"));
    }
    std::map<std::string, std::pair<int, int>> point; // Crystal's Kanto points by name key
    TsvTable mp = Dataset("map_points.tsv");
    for (std::size_t r = 0; r < mp.Rows(); ++r) {
        int pos = mp.Number(r, "pos", 1, 95);
        if (pos >= 47 && pos <= 94)
            point[placeName.at(pos)] = {mp.Number(r, "b", 0, 999) + 60,
                                        mp.Number(r, "a", 0, 999) - 36};
    }
    auto inRegion = [&](const std::pair<int, int>& c, int x, int y) {
        for (const std::string& t : towns) {
            auto [cx, cy] = cell.at(t);
            auto [tx, ty] = point.at(t);
            if ((c.first < cx && x > tx) || (c.first > cx && x < tx) || (c.second < cy && y > ty) ||
                (c.second > cy && y < ty))
                return false;
        }
        return true;
    };
    TsvTable ours = Dataset("map_points2.tsv");
    ASSERT_GT(ours.Rows(), 0u);
    for (std::size_t r = 0; r < ours.Rows(); ++r) {
        std::string k = placeName.at(ours.Number(r, "place", 1, 255));
        SCOPED_TRACE(k);
        ASSERT_TRUE(cell.count(k));
        int x = ours.Number(r, "x", 0, 279), y = ours.Number(r, "y", 0, 119);
        EXPECT_TRUE(inRegion(cell.at(k), x, y)) << x << "," << y;
        EXPECT_GE(x, 140) << "Kanto is the right half";
    }
    // The places both maps share that are neither towns nor routes keep Crystal's
    // point only where it lies in the region too.
    TsvTable games = Dataset("place_games.tsv");
    for (std::size_t r = 0; r < games.Rows(); ++r) {
        int p = games.Number(r, "place", 1, 255);
        const std::string& k = placeName.at(p);
        if (p > 95 || games.Text(r, "games")[0] != 'R' || !cell.count(k) || towns.count(k) ||
            k.rfind("ROUTE", 0) == 0)
            continue;
        SCOPED_TRACE(k);
        EXPECT_TRUE(inRegion(cell.at(k), point.at(k).first, point.at(k).second));
    }
    // The first generation's Viridian Forest, Pokemon Tower and Safari Zone have points.
    for (const char* k : {"VIRIDIANFOREST", "POKMONTOWER", "SAFARIZONE", "CERULEANCAVE",
                          "POKMONMANSION", "SSANNE", "SILPHCO"}) {
        bool found = false;
        for (std::size_t r = 0; r < ours.Rows(); ++r)
            found = found || placeName.at(ours.Number(r, "place", 1, 255)) == k;
        EXPECT_TRUE(found) << k;
    }
}

TEST_F(GamesData, SpotChecks)
{
    TsvTable t = Dataset("mapdata_games.tsv");
    TsvTable c = Dataset("mapdata.tsv");
    // game -> species -> (place, code, day, sublocation)
    std::map<std::string, std::map<int, std::vector<std::tuple<int, int, int, std::string>>>> recs;
    auto add = [&](const TsvTable& tab, const std::string& game, std::size_t r) {
        if (tab.Text(r, "kind") == "pokemon")
            recs[game][std::stoi(tab.Text(r, "object"))].emplace_back(
                tab.Number(r, "place", 1, 255), tab.Number(r, "code", 1, 11),
                tab.Number(r, "day", 0, 7), tab.Text(r, "sublocation"));
    };
    for (std::size_t r = 0; r < t.Rows(); ++r)
        add(t, t.Text(r, "game"), r);
    for (std::size_t r = 0; r < c.Rows(); ++r)
        add(c, "Crystal", r);
    auto at = [&](const std::string& game, int s, int place) {
        const auto& v = recs[game][s];
        return std::any_of(v.begin(), v.end(),
                           [&](const auto& x) { return std::get<0>(x) == place; });
    };
    // The first generation's Viridian Forest is one of its own places.
    int kViridianForest = 0;
    TsvTable own = Dataset("places2.tsv");
    for (std::size_t r = 0; r < own.Rows(); ++r)
        if (own.Text(r, "name") == "VIRIDIAN FOREST")
            kViridianForest = own.Number(r, "place", 104, 255);
    ASSERT_NE(kViridianForest, 0);
    const int kPowerPlant = 68, kRoute2 = 50, kPallet = 47, kRoaming = 96;
    for (const char* g : {"Red", "Blue"}) {
        EXPECT_TRUE(at(g, S("PIKACHU"), kViridianForest)) << g;
        EXPECT_TRUE(at(g, S("PIKACHU"), kPowerPlant)) << g;
    }
    for (const char* g : {"Gold", "Silver"})
        EXPECT_TRUE(at(g, S("PIKACHU"), kRoute2)) << g;
    // Yellow's Pikachu is the professor's gift, and no wild one.
    ASSERT_EQ(recs["Yellow"][S("PIKACHU")].size(), 1u);
    EXPECT_EQ(std::get<0>(recs["Yellow"][S("PIKACHU")][0]), kPallet);
    EXPECT_EQ(std::get<1>(recs["Yellow"][S("PIKACHU")][0]), 8);

    // Version exclusives: found in one game and not at all in the other.
    struct Only {
        const char* species;
        const char* in;
        const char* notIn;
    } exclusives[] = {{"EKANS", "Red", "Blue"},        {"ARBOK", "Red", "Blue"},
                      {"SANDSHREW", "Blue", "Red"},    {"SANDSLASH", "Blue", "Red"},
                      {"SPINARAK", "Gold", "Silver"},  {"GLIGAR", "Gold", "Silver"},
                      {"TEDDIURSA", "Gold", "Silver"}, {"MANKEY", "Gold", "Silver"},
                      {"LEDYBA", "Silver", "Gold"},    {"SKARMORY", "Silver", "Gold"},
                      {"PHANPY", "Silver", "Gold"},    {"DELIBIRD", "Silver", "Gold"}};
    for (const Only& o : exclusives) {
        EXPECT_FALSE(recs[o.in][S(o.species)].empty()) << o.species << " in " << o.in;
        EXPECT_TRUE(recs[o.notIn][S(o.species)].empty()) << o.species << " in " << o.notIn;
    }

    // Gold and Silver roam three; Crystal two.
    for (const char* g : {"Gold", "Silver"})
        for (const char* s : {"RAIKOU", "ENTEI", "SUICUNE"})
            EXPECT_TRUE(at(g, S(s), kRoaming)) << s << " in " << g;
    EXPECT_TRUE(at("Crystal", S("RAIKOU"), kRoaming));
    EXPECT_TRUE(at("Crystal", S("ENTEI"), kRoaming));
    EXPECT_FALSE(at("Crystal", S("SUICUNE"), kRoaming));

    // The Bug Catching Contest is held on Tuesday, Thursday and Saturday.
    for (const char* g : {"Gold", "Silver", "Crystal"}) {
        std::map<int, std::set<int>> days;
        for (const auto& [s, v] : recs[g])
            for (const auto& x : v)
                if (std::get<3>(x) == "Bug Catching Contest")
                    days[s].insert(std::get<2>(x));
        EXPECT_FALSE(days.empty()) << g;
        for (const auto& [s, d] : days)
            EXPECT_EQ(d, (std::set<int>{2, 4, 6})) << g << " species " << s;
        EXPECT_TRUE(days.count(S("SCYTHER"))) << g;
    }

    // The first generation has no clock.
    for (const char* g : {"Red", "Blue", "Yellow"})
        for (const auto& [s, v] : recs[g])
            for (const auto& x : v) {
                EXPECT_EQ(std::get<2>(x), 0);
                EXPECT_TRUE(std::get<1>(x) >= 7 && std::get<1>(x) <= 9) << s;
            }

    // Red's Mt. Moon has item balls.
    bool ball = false;
    for (std::size_t r = 0; r < t.Rows(); ++r)
        ball = ball || (t.Text(r, "game") == "Red" && t.Text(r, "kind") == "item" &&
                        t.Text(r, "place") == "53" &&
                        t.Text(r, "sublocation").find("Item ball") != std::string::npos);
    EXPECT_TRUE(ball);
}
