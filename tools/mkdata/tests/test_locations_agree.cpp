// The default data, loaded as the program loads it: for every species and every game,
// the encyclopedia lines of that game's edition and the location tab in that game never
// contradict each other. A place the lines name is on the tab; lines that say the
// species is not met in the wild stand beside a tab without a wild encounter; a tab
// with one stands beside lines that name one of its places (or say it roams). Spot
// checks of PIKACHU's tab in each game follow, then each game's place descriptions
// against its own records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/GameTables.h"
#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "datawriter/GameTablesWriter.h"
#include "map/Map.h"
#include "map/Obj.h"
#include "map/PokeMap.h"
#include "mkdata/BattleTables.h"
#include "mkdata/GameTables.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "moves/Moves.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

// The default data in a scratch folder, loaded once for the whole file.
class DefaultData : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        dir_ = fs::temp_directory_path() / ("qw_locations_agree_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto set = std::make_unique<DataSet>();
        FillMapTables(QUENWICK_DATASET_DIR, *set);
        FillPokemonTables(QUENWICK_DATASET_DIR, *set);
        GameTablesSet games;
        FillGameTables(QUENWICK_DATASET_DIR, games);
        AddGameTables(*set, games);
        auto battle = std::make_unique<BattleTables>();
        FillBattleTables(QUENWICK_DATASET_DIR, *set, *battle);
        AddBattleFiles(*set, *battle);
        WriteDataFolder(*set, (dir_ / "Data").string());
        const fs::path old = fs::current_path();
        fs::current_path(dir_);
        store_ = std::make_unique<DataStore>();
        LoadDataStore(*store_);
        fs::current_path(old);
    }
    static void TearDownTestSuite()
    {
        store_.reset();
        fs::remove_all(dir_);
    }
    static const DataStore& ds() { return *store_; }

  private:
    static inline fs::path dir_;
    static inline std::unique_ptr<DataStore> store_;
};

// Text as the lines and the place names are compared: lower case, é as e, no blank
// after a full stop ("Mt. Moon" and "MT.MOON" alike), single blanks.
std::string Folded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xE9 || c == 0xC9)
            c = 'e';
        if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '.'))
            continue;
        out += static_cast<char>(std::tolower(c));
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The editions' lines stand for these games.
int EditionOf(Game g)
{
    switch (g) {
    case Game::Red:
    case Game::Blue:
        return 1;
    case Game::Yellow:
        return 2;
    case Game::Silver:
        return 3;
    case Game::Gold:
        return 4;
    case Game::Crystal:
        return 5;
    }
    return 5;
}

// What the location tab of species s shows in game g.
struct Tab {
    std::set<std::string> places; // folded titles
    bool wild = false;            // a walk, a surf, a rod, a tree or a rock (codes 1..7, 10, 11)
    bool empty = true;
};

Tab TabOf(const DataStore& ds, Game g, int s)
{
    Tab t;
    LocationTabState state;
    const LocationListView v = RefreshLocationTab(state, ds, g, s);
    t.empty = !v.visible;
    const MapDataTable& records = GameRecords(ds, g);
    for (int r : state.PokemonLocations) {
        const MapDataRecord& m = records[r];
        t.places.insert(Folded(GamePlaceTitle(ds, m.place)));
        if (m.encounter <= 7 || m.encounter >= 10)
            t.wild = true;
    }
    return t;
}

// A place the lines name, at its position in the folded text.
struct Named {
    std::string place;
    std::size_t at;
};

// Every place title found in the text right after "at " or "and ", as a whole name.
std::vector<Named> NamedPlaces(const std::string& text, const std::vector<std::string>& titles)
{
    std::vector<Named> out;
    for (const std::string& title : titles)
        for (std::size_t i = text.find(title); i != std::string::npos;
             i = text.find(title, i + 1)) {
            const bool after = (i >= 3 && text.compare(i - 3, 3, "at ") == 0) ||
                               (i >= 4 && text.compare(i - 4, 4, "and ") == 0);
            const std::size_t end = i + title.size();
            const bool whole =
                end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
            if (after && whole)
                out.push_back({title, i});
        }
    return out;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(DefaultData, EveryGamesEncyclopediaLinesAgreeWithItsLocationTab)
{
    ASSERT_TRUE(HasOwnTables(ds(), Game::Red) && HasOwnTables(ds(), Game::Blue) &&
                HasOwnTables(ds(), Game::Yellow) && HasOwnTables(ds(), Game::Gold) &&
                HasOwnTables(ds(), Game::Silver));
    std::vector<std::string> titles;
    for (int p = 1; p <= PlaceCount(ds()); ++p)
        titles.push_back(Folded(GamePlaceTitle(ds(), p)));
    std::sort(titles.begin(), titles.end());
    titles.erase(std::unique(titles.begin(), titles.end()), titles.end());

    int checkedPlaces = 0, checkedNotWild = 0;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        for (Game g : kAllGames) {
            SCOPED_TRACE(GameName(g) + " species " + std::to_string(s) + " " + ds().SpeciesName(s));
            const Tab tab = TabOf(ds(), g, s);
            const int edition = EditionOf(g);
            if (s > EditionSpeciesCount(edition)) {
                // The first generation has no such species, nor its lines.
                EXPECT_TRUE(tab.empty);
                continue;
            }
            std::string joined;
            for (int line = 1; line <= 6; ++line)
                joined += ds().EncyclopediaLine(edition, s, line) + " ";
            const std::string text = Folded(joined);

            // Which of the places named are said of game g. Red's lines stand for Red
            // and Blue: "Only Red has it wild, at ...", "Found in Red at ..., in Blue
            // at ...", or places both have.
            const bool red = g == Game::Red, blue = g == Game::Blue;
            std::vector<std::string> said;
            const std::size_t inBlue = text.find(", in blue ");
            for (const Named& n : NamedPlaces(text, titles)) {
                if (edition == 1) {
                    if (Contains(text, "only red has it wild") && !red)
                        continue;
                    if (Contains(text, "only blue has it wild") && !blue)
                        continue;
                    if (Contains(text, "found in red ") && inBlue != std::string::npos &&
                        (n.at > inBlue) != blue)
                        continue;
                }
                said.push_back(n.place);
            }
            for (const std::string& p : said) {
                EXPECT_TRUE(tab.places.count(p)) << "the lines name " << p << ": " << joined;
                ++checkedPlaces;
            }

            // "Not met in the wild" and its kin, of game g.
            bool notWild = Contains(text, "not met in the wild") ||
                           Contains(text, "not found in the wild") ||
                           Contains(text, "not seen in the wild") ||
                           Contains(text, "not wild in " + Folded(GameName(g)));
            if (edition == 1)
                notWild = notWild || (red && Contains(text, "only blue has it wild")) ||
                          (blue && Contains(text, "only red has it wild"));
            if (notWild) {
                EXPECT_FALSE(tab.wild) << "the lines say it is not met in the wild: " << joined;
                ++checkedNotWild;
            }
            // A tab with a wild encounter: the lines name one of its places, or roam.
            if (tab.wild && !Contains(text, "roams")) {
                EXPECT_FALSE(said.empty()) << "the lines name none of its places: " << joined;
            }
        }
    }
    // The checks ran on real lines, not on none.
    EXPECT_GT(checkedPlaces, 500);
    EXPECT_GT(checkedNotWild, 100);
}

TEST_F(DefaultData, PikachusLocationTabInEachGame)
{
    auto titles = [](Game g) {
        std::vector<std::string> out;
        LocationTabState state;
        const LocationListView v = RefreshLocationTab(state, ds(), g, 25);
        for (const std::string& e : v.entries) {
            std::string t = e;
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            out.push_back(t);
        }
        return std::pair{out, state.PokemonLocations};
    };
    auto has = [](const std::vector<std::string>& v, const char* t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    for (Game g : {Game::Red, Game::Blue}) {
        const auto [places, records] = titles(g);
        EXPECT_TRUE(has(places, "VIRIDIAN FOREST")) << GameName(g);
        EXPECT_TRUE(has(places, "POWER PLANT")) << GameName(g);
        // No clock: walking records carry the "any time" code and no day.
        for (int r : records) {
            EXPECT_EQ(GameRecords(ds(), g)[r].day, 0);
            EXPECT_TRUE(GameRecords(ds(), g)[r].encounter == 7 ||
                        GameRecords(ds(), g)[r].encounter == 8 ||
                        GameRecords(ds(), g)[r].encounter == 9);
        }
    }
    {
        // Yellow: the gift, and no wild PIKACHU.
        const auto [places, records] = titles(Game::Yellow);
        ASSERT_FALSE(records.empty());
        for (int r : records)
            EXPECT_EQ(GameRecords(ds(), Game::Yellow)[r].encounter, 8);
    }
    for (Game g : {Game::Gold, Game::Silver})
        EXPECT_TRUE(has(titles(g).first, "ROUTE 2")) << GameName(g);
    // Crystal: exactly Crystal's own records.
    std::vector<int> crystal;
    for (int r = 1; r <= kMapDataCount; ++r)
        if (ds().MapRecord(r).kind == kMapKindPokemon && ds().MapRecord(r).object == 25)
            crystal.push_back(r);
    EXPECT_EQ(titles(Game::Crystal).second, crystal);
}

TEST_F(DefaultData, TheFirstGenerationsRecordsKnowNoClockNorTreesNorRocks)
{
    for (Game g : {Game::Red, Game::Blue, Game::Yellow}) {
        const MapDataTable& records = GameRecords(ds(), g);
        int pokemon = 0;
        for (int r = 1; r <= kMapDataCount; ++r) {
            const MapDataRecord& m = records[r];
            if (m.kind != kMapKindPokemon && m.kind != kMapKindItem)
                continue;
            EXPECT_EQ(m.day, 0) << GameName(g) << " record " << r;
            if (m.kind != kMapKindPokemon)
                continue;
            ++pokemon;
            EXPECT_LE(m.object, kRbySpeciesCount) << GameName(g) << " record " << r;
            // Any time (7), an event (8) or a trade (9): no times, trees or rocks.
            EXPECT_TRUE(m.encounter >= 7 && m.encounter <= 9) << GameName(g) << " record " << r;
        }
        EXPECT_GT(pokemon, 200) << GameName(g);
    }
}

namespace {

// What a place's description must say of a game's records there, derived from the
// loaded records: the kinds of Pokemon, how they are met and the items.
struct AtPlace {
    std::set<int> species;
    std::set<std::string> ways;
    int items = 0;
};

AtPlace RecordsAt(const DataStore& ds, Game g, int place)
{
    AtPlace a;
    const MapDataTable& records = GameRecords(ds, g);
    for (int r = 1; r <= kMapDataCount; ++r) {
        const MapDataRecord& m = records[r];
        if (m.place != place)
            continue;
        if (m.kind == kMapKindItem) {
            ++a.items;
            continue;
        }
        if (m.kind != kMapKindPokemon)
            continue;
        a.species.insert(m.object);
        const std::string& sub = m.subLocation;
        auto endsWith = [&](const std::string& e) {
            return sub.size() >= e.size() && sub.compare(sub.size() - e.size(), e.size(), e) == 0;
        };
        if (m.encounter == 11)
            a.ways.insert("trees");
        else if (m.encounter == 10)
            a.ways.insert("rocks");
        else if (m.encounter == 9)
            a.ways.insert("trade");
        else if (m.encounter >= 8)
            a.ways.insert("events");
        else if (endsWith("Grass"))
            a.ways.insert("grass");
        else if (endsWith("Surfing") || endsWith(" Rod"))
            a.ways.insert("water");
        else
            a.ways.insert("on foot");
    }
    return a;
}

// The same read back from a description: "9 kinds of Pokemon (water, events) and 1 item
// to find."
AtPlace Described(const std::string& text, int& kinds)
{
    AtPlace a;
    kinds = 0;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"((\d+) kinds? of Pokemon \(([^)]*)\))"))) {
        kinds = std::stoi(m[1]);
        std::string ways = m[2];
        for (std::size_t at = 0; at <= ways.size();) {
            std::size_t comma = ways.find(", ", at);
            a.ways.insert(ways.substr(at, comma == std::string::npos ? comma : comma - at));
            at = comma == std::string::npos ? ways.size() + 1 : comma + 2;
        }
    }
    if (std::regex_search(text, m, std::regex(R"((\d+) items? to find)")))
        a.items = std::stoi(m[1]);
    return a;
}

} // namespace

// Every game describes each of its places by its own records, and Crystal's
// descriptions are the lines of places.txt as they always were.
TEST_F(DefaultData, EveryGamesPlaceDescriptionsCountItsOwnRecords)
{
    ASSERT_FALSE(ds().games.placeDescriptions.empty());
    int differ = 0, checked = 0;
    for (Game g : kAllGames)
        for (int p = 1; p <= PlaceCount(ds()); ++p) {
            if (!PlaceInGame(ds(), p, g))
                continue;
            const std::string text = GamePlaceDescription(ds(), g, p);
            SCOPED_TRACE(GameName(g) + " " + GamePlaceTitle(ds(), p) + ": " + text);
            EXPECT_FALSE(text.empty());
            const AtPlace want = RecordsAt(ds(), g, p);
            int kinds = 0;
            const AtPlace shown = Described(text, kinds);
            EXPECT_EQ(kinds, static_cast<int>(want.species.size()));
            EXPECT_EQ(shown.ways, want.ways);
            EXPECT_EQ(shown.items, want.items);
            ++checked;
            if (g == Game::Crystal)
                EXPECT_EQ(text, GamePlaceDescription(ds(), p));
            else
                differ += text != GamePlaceDescription(ds(), p);
        }
    for (int p = 1; p <= kPlaceCount; ++p)
        EXPECT_EQ(GamePlaceDescription(ds(), Game::Crystal, p), ds().PlaceDescription(p));
    EXPECT_GT(checked, 400);
    EXPECT_GT(differ, 100);

    // The Map page shows the game's own: Pallet Town in Red and in Crystal.
    const int pallet = PlaceByNameInGame(ds(), Game::Red, "PALLET TOWN       ");
    ASSERT_GT(pallet, 0);
    QImage layer = MakeCursorLayer(QImage(kMapWidth, kMapHeight, QImage::Format_RGB32));
    for (Game g : {Game::Red, Game::Crystal}) {
        MapPageState state;
        MapPageView v = RefreshMapPage(state, ds(), g, MapPosOfPlaceInGame(ds(), g, pallet), layer);
        EXPECT_EQ(v.placeDesc, GamePlaceDescription(ds(), g, pallet)) << GameName(g);
    }
    EXPECT_NE(GamePlaceDescription(ds(), Game::Red, pallet),
              GamePlaceDescription(ds(), Game::Crystal, pallet));
}

// A first-generation TM's item page describes its move as the first generation has it.
TEST_F(DefaultData, AFirstGenerationTmDescribesItsMoveAsThatGenerationHasIt)
{
    ASSERT_TRUE(ds().hasRbyMoveTexts);
    const std::vector<int> list = ItemListOfGame(ds(), Game::Red);
    int checked = 0;
    for (std::size_t pos = 1; pos <= list.size(); ++pos) {
        const int item = list[pos - 1];
        const int n = TmHmOfItemInGame(ds(), Game::Red, item);
        if (n == 0)
            continue;
        ItemsPageState state;
        const ItemView v = RefreshItemsPage(state, ds(), Game::Red, static_cast<int>(pos));
        const MovePageView words = DescribeMove(ds(), state.ItemMove, kVersionRedBlue);
        SCOPED_TRACE(ItemNameInGame(ds(), Game::Red, item) + " " + v.moveName);
        EXPECT_EQ(v.desc1, words.desc1);
        EXPECT_EQ(v.desc2, words.desc2);
        checked += !ds().rbyMoveTexts[state.ItemMove].desc1.empty();
    }
    EXPECT_GE(checked, 5); // EARTHQUAKE, THUNDER, PSYCHIC, SOLARBEAM, SKULL BASH, ...
}
