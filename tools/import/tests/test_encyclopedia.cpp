// The encyclopedia lines say where a species is met only what the encounter tables say:
// Crystal's lines against the committed location data (mapdata.tsv with the hand-written
// rows it came from), the other editions against the games' wild tables and the
// hand-written one-time battles. And every line reads as plain English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "import/GameData.h"
#include "import/Strings.h"
#include "import/Texts.h"
#include "tsv/Tsv.h"

namespace fs = std::filesystem;
using qw::ReadTsv;
using qw::TsvTable;
using qw::import::Split;

namespace {

TsvTable Dataset(const std::string& name)
{
    return ReadTsv((fs::path(QUENWICK_DATASET_DIR) / name).string(), name);
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// "UnionCaveB2F" and "UNION_CAVE_B2F" alike.
std::string MapKey(const std::string& s)
{
    std::string out;
    for (char c : Upper(s))
        if (c != '_')
            out += c;
    return out;
}

// The six lines of each (species, edition) as one text.
std::map<std::pair<int, std::string>, std::string> Entries()
{
    std::map<std::pair<int, std::string>, std::string> out;
    TsvTable t = Dataset("encyclopedia.tsv");
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        std::string text;
        for (const char* c : {"line1", "line2", "line3", "line4", "line5", "line6"})
            if (!t.Text(r, c).empty())
                text += (text.empty() ? "" : " ") + t.Text(r, c);
        out[{t.Number(r, "species", 1, 251), t.Text(r, "edition")}] = text;
    }
    return out;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Where the sentence that goes on at `from` ends: at the next ". " that does not
// follow an abbreviation ("Mt. Moon"); npos for the last sentence.
std::size_t SentenceEnd(const std::string& text, std::size_t from)
{
    std::size_t e = from;
    while ((e = text.find(". ", e)) != std::string::npos) {
        if (!(e >= 2 && text.compare(e - 2, 2, "Mt") == 0 && (e == 2 || text[e - 3] == ' ')))
            return e;
        e += 2;
    }
    return e;
}

// The places of the sentence beginning with `lead` ("Found at "): {"Route 1",
// "Mt. Moon"} of "Found at Route 1 and Mt. Moon."; empty without such a sentence.
std::vector<std::string> PlacesAfter(const std::string& text, const std::string& lead)
{
    std::size_t b = text.rfind(lead, 0) == 0 ? 0 : text.find(". " + lead);
    if (b == std::string::npos)
        return {};
    b += (b == 0 ? 0 : 2) + lead.size();
    std::size_t e = SentenceEnd(text, b);
    std::string list = text.substr(b, e == std::string::npos ? std::string::npos : e - b);
    if (!list.empty() && list.back() == '.')
        list.pop_back();
    return Split(list, " and ");
}

// Crystal's location data: who is met in a wild battle, where, and at which times of day
// on grass (bits 1 morning, 2 day, 4 night).
struct Location {
    std::set<int> wild;
    std::set<std::pair<int, std::string>> wildAt; // species, place name in capitals
    // The times of day of every record of a species at a place: grass and fishing by
    // their codes, every other way (surfing, trees, events) at any time.
    std::map<std::pair<int, std::string>, int> times;
};

Location CrystalLocation()
{
    TsvTable hw = Dataset("handwritten.tsv");
    std::map<std::pair<std::string, std::string>, std::string> events; // map, sub -> event
    for (std::size_t r = 0; r < hw.Rows(); ++r)
        if (Has(" " + hw.Text(r, "games") + " ", " C "))
            events[{MapKey(hw.Text(r, "map")), hw.Text(r, "sublocation")}] = hw.Text(r, "event");
    TsvTable places = Dataset("places.tsv");
    TsvTable md = Dataset("mapdata.tsv");
    static const int kMask[] = {0, 1, 2, 4, 3, 5, 6, 7};
    Location loc;
    for (std::size_t r = 0; r < md.Rows(); ++r) {
        if (md.Text(r, "kind") != "pokemon")
            continue;
        int s = md.Number(r, "object", 1, 251);
        int code = md.Number(r, "code", 1, 11);
        const std::string& sub = md.Text(r, "sublocation");
        auto e = events.find({MapKey(md.Text(r, "map")), sub});
        std::string event = e == events.end() ? "" : e->second;
        if (code == 9 || event == "gift" || event == "egg" || event == "prize")
            continue;
        std::string place =
            places.Text(static_cast<std::size_t>(md.Number(r, "place", 1, 103) - 1), "name");
        loc.wild.insert(s);
        loc.wildAt.insert({s, place});
        std::string how = Split(sub, ", ").back();
        bool timed = how == "Grass" || how == "Walking" ||
                     (how.size() > 4 && how.compare(how.size() - 4, 4, " Rod") == 0);
        loc.times[{s, place}] |= timed && code <= 7 ? kMask[code] : 7;
    }
    return loc;
}

} // namespace

TEST(EncyclopediaWild, KnownCasesOfEveryEdition)
{
    auto entries = Entries();
    struct Case {
        int species;
        const char* edition;
        bool wild;
    } cases[] = {
        // One-time, weekday, roaming and contest battles are wild battles.
        {123, "Crystal", true},
        {127, "Crystal", true},
        {131, "Crystal", true},
        {143, "Crystal", true},
        {185, "Crystal", true},
        {101, "Crystal", true},
        {243, "Crystal", true},
        {244, "Crystal", true},
        {245, "Crystal", true},
        {249, "Crystal", true},
        {250, "Crystal", true},
        {251, "Crystal", true},
        {245, "Gold", true},
        {245, "Silver", true},
        {243, "Gold", true},
        {249, "Silver", true},
        {250, "Gold", true},
        {123, "Silver", true},
        // Gifts, eggs and prizes are not; nor is Celebi outside Crystal.
        {152, "Crystal", false},
        {175, "Crystal", false},
        {172, "Crystal", false},
        {251, "Gold", false},
        {251, "Silver", false},
        // The first generation's one-time battles: the legendary birds, Mewtwo, the two
        // sleeping Snorlax, and Electrode, which Yellow has in the Power Plant only.
        {143, "Red", true},
        {144, "Red", true},
        {145, "Red", true},
        {146, "Red", true},
        {150, "Red", true},
        {143, "Yellow", true},
        {144, "Yellow", true},
        {145, "Yellow", true},
        {146, "Yellow", true},
        {150, "Yellow", true},
        {101, "Yellow", true},
        // Its fossils, gifts, prizes and trades are not; nor is Mew.
        {138, "Red", false},
        {131, "Red", false},
        {106, "Red", false},
        {137, "Red", false},
        {122, "Red", false},
        {151, "Red", false},
        {1, "Yellow", false},
        {25, "Yellow", false},
        {133, "Yellow", false},
        {131, "Yellow", false},
        {151, "Yellow", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + " " + c.edition);
        const std::string& text = entries.at({c.species, c.edition});
        EXPECT_EQ(Has(text, "Not met in the wild") || Has(text, "Not wild in") ||
                      Has(text, "Not found in the wild") || Has(text, "Not seen in the wild"),
                  !c.wild)
            << text;
    }
}

// The places of Crystal's "Wild ..." sentence with the time each is given: "Wild at A
// and B", "Wild by day at A and B" (the time of both), "Wild at A, and at night at B".
std::vector<std::pair<std::string, std::string>> CrystalPlaces(const std::string& text)
{
    std::size_t w = text.find(". Wild ");
    if (w == std::string::npos)
        return {};
    w += 7;
    std::size_t end = SentenceEnd(text, w);
    std::string sentence = text.substr(w, end == std::string::npos ? std::string::npos : end - w);
    if (!sentence.empty() && sentence.back() == '.')
        sentence.pop_back();
    static const char* const kTags[] = {"in the morning", "by day", "at night"};
    std::vector<std::pair<std::string, std::string>> out;
    for (std::string piece : Split(sentence, ", and ")) {
        std::string tag;
        for (const char* t : kTags)
            if (piece.rfind(std::string(t) + " at ", 0) == 0) {
                tag = t;
                piece = piece.substr(tag.size() + 1);
            }
        if (piece.rfind("at ", 0) != 0)
            ADD_FAILURE() << "not a place list: " << piece << " in " << text;
        for (std::string name : Split(piece.substr(3), " and ")) {
            // The lines write the region map's "MT.MORTAR" as "Mt. Mortar".
            for (std::size_t d; (d = name.find(". ")) != std::string::npos;)
                name.erase(d + 1, 1);
            out.emplace_back(Upper(name), tag);
        }
    }
    return out;
}

// A time goes with a place only when every record of the species there has it, over
// all the ways it is met there: grass, rods, surfing, trees and events alike.
TEST(EncyclopediaWild, CrystalTimesHoldForEveryWayAtThePlace)
{
    auto entries = Entries();
    Location loc = CrystalLocation();
    int tagged = 0;
    for (int s = 1; s <= 251; ++s) {
        SCOPED_TRACE(s);
        const std::string& text = entries.at({s, "Crystal"});
        EXPECT_EQ(Has(text, "Not met in the wild"), loc.wild.count(s) == 0) << text;
        for (const auto& [place, tag] : CrystalPlaces(text)) {
            SCOPED_TRACE(place);
            EXPECT_TRUE(loc.wildAt.count({s, place})) << text;
            int times = loc.times[{s, place}];
            if (tag == "in the morning") {
                EXPECT_EQ(times, 1) << text;
            } else if (tag == "by day") {
                EXPECT_TRUE(times == 2 || times == 3) << text;
            } else if (tag == "at night") {
                EXPECT_EQ(times, 4) << text;
            } else {
                // No single time: any time, or morning and night, or day and night.
                EXPECT_TRUE(times == 7 || times == 5 || times == 6) << times << ": " << text;
            }
            tagged += !tag.empty();
        }
    }
    EXPECT_GT(tagged, 20);
    // Species met there by surfing, rods, trees or the contest at any time, though the
    // grass of the same place has them at one time only.
    const std::pair<int, const char*> anyTime[] = {
        {60, "ROUTE 30"},      {60, "ROUTE 31"},  {194, "RUINS OF ALPH"}, {195, "RUINS OF ALPH"},
        {54, "ILEX FOREST"},   {54, "ROUTE 35"},  {183, "MT.MORTAR"},     {163, "ROUTE 29"},
        {163, "ROUTE 30"},     {167, "ROUTE 30"}, {165, "ROUTE 30"},      {23, "ROUTE 32"},
        {23, "ROUTE 33"},      {21, "ROUTE 33"},  {11, "ILEX FOREST"},    {14, "ILEX FOREST"},
        {48, "NATIONAL PARK"},
    };
    for (const auto& [s, place] : anyTime) {
        SCOPED_TRACE(std::to_string(s) + " " + place);
        EXPECT_EQ((loc.times[{s, place}]), 7);
        for (const auto& [named, tag] : CrystalPlaces(entries.at({s, "Crystal"})))
            if (named == place) {
                EXPECT_EQ(tag, "") << entries.at({s, "Crystal"});
            }
    }
}

namespace {

// The folder of the games' data tables; empty when they are not on this machine.
std::string RealGameDataDir()
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    std::string dir = g && *g ? g : QUENWICK_GAMEDATA_DEFAULT;
    return fs::is_directory(fs::path(dir) / "crystal") ? dir : std::string();
}

// The games' data tables in dir read with the dataset's hand-written ones.
qw::import::GameData LoadWithHandwritten(const std::string& dir)
{
    return qw::import::LoadGameData(
        dir, (fs::path(QUENWICK_DATASET_DIR) / "handwritten.tsv").string(),
        (fs::path(QUENWICK_DATASET_DIR) / "handwritten_rby.tsv").string());
}

} // namespace

TEST(EncyclopediaWild, OtherEditionsSayWhatTheWildTablesHold)
{
    const std::string dir = RealGameDataDir();
    if (dir.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    const qw::import::GameData gd = LoadWithHandwritten(dir);
    auto entries = Entries();
    auto met = [&](const char* game, int s) {
        return !gd.wild.at(game)[static_cast<std::size_t>(s - 1)].empty();
    };
    // Who the first generation meets in a wild battle, from sources of its own: the wild
    // tables alone, and the hand-written one-time battles as the table lists them.
    qw::import::GameData tables = qw::import::LoadGameData(dir);
    std::map<std::string, int> byConstant;
    for (const auto& sp : gd.species)
        byConstant[sp.constant] = sp.no;
    std::set<std::pair<std::string, int>> oneTime; // game, species
    TsvTable rby = Dataset("handwritten_rby.tsv");
    for (std::size_t r = 0; r < rby.Rows(); ++r) {
        if (rby.Text(r, "event") != "static")
            continue; // gifts are no wild battles
        std::string games = " " + rby.Text(r, "games") + " ";
        int no = byConstant.at(rby.Text(r, "species"));
        if (Has(games, " RB ")) {
            oneTime.insert({"Red", no});
            oneTime.insert({"Blue", no});
        }
        if (Has(games, " Y "))
            oneTime.insert({"Yellow", no});
    }
    auto metGen1 = [&](const char* game, int s) {
        return !tables.wild.at(game)[static_cast<std::size_t>(s - 1)].empty() ||
               oneTime.count({game, s}) > 0;
    };
    // Every place a sentence names is one where the game meets the species.
    auto placesHold = [&](const std::string& text, const std::string& lead, const char* game,
                          int s) {
        for (const std::string& name : PlacesAfter(text, lead)) {
            const auto& w = gd.wild.at(game)[static_cast<std::size_t>(s - 1)];
            EXPECT_TRUE(std::any_of(w.begin(), w.end(),
                                    [&](const qw::import::WildPlace& p) {
                                        return qw::import::NameKey(p.place) ==
                                               qw::import::NameKey(name);
                                    }))
                << game << " does not meet it at " << name << ": " << text;
        }
    };
    for (int s = 1; s <= 251; ++s) {
        SCOPED_TRACE(s);
        if (s <= 151) {
            // The place sentence may give way to others; what it says must hold.
            const std::string& red = entries.at({s, "Red"});
            bool rb = met("Red", s) || met("Blue", s);
            EXPECT_FALSE(Has(red, "Not found in the wild") && rb) << red;
            EXPECT_FALSE(Has(red, "Only Red has it wild") && !met("Red", s)) << red;
            EXPECT_FALSE(Has(red, "Only Blue has it wild") && !met("Blue", s)) << red;
            const std::string& yellow = entries.at({s, "Yellow"});
            EXPECT_FALSE(Has(yellow, "Not seen in the wild") && met("Yellow", s)) << yellow;
            // The same against the tables and the one-time battles read apart.
            EXPECT_FALSE(Has(red, "Not found in the wild") &&
                         (metGen1("Red", s) || metGen1("Blue", s)))
                << red;
            EXPECT_FALSE(Has(red, "Found at ") && !metGen1("Red", s)) << red;
            EXPECT_FALSE(Has(yellow, "Not seen in the wild") && metGen1("Yellow", s)) << yellow;
            EXPECT_FALSE(Has(yellow, "Seen at ") && !metGen1("Yellow", s)) << yellow;
            // Red's lines stand for Red and Blue: a place they name without saying
            // which game has it is one that both have.
            placesHold(red, "Found at ", "Red", s);
            placesHold(red, "Found at ", "Blue", s);
            placesHold(red, "Only Red has it wild, at ", "Red", s);
            placesHold(red, "Only Blue has it wild, at ", "Blue", s);
            placesHold(yellow, "Seen at ", "Yellow", s);
        }
        placesHold(entries.at({s, "Gold"}), "Met at ", "Gold", s);
        placesHold(entries.at({s, "Silver"}), "Lives at ", "Silver", s);
        for (const auto& [me, them] : {std::pair{"Gold", "Silver"}, std::pair{"Silver", "Gold"}}) {
            const std::string& text = entries.at({s, me});
            SCOPED_TRACE(me);
            if (Has(text, "Not met in the wild")) {
                EXPECT_FALSE(met(me, s) || met(them, s)) << text;
            }
            if (Has(text, std::string("Not wild in ") + me)) {
                EXPECT_TRUE(!met(me, s) && met(them, s)) << text;
            }
            if (Has(text, std::string("Wild only in ") + me)) {
                EXPECT_TRUE(met(me, s) && !met(them, s)) << text;
            }
            if (met(me, s)) {
                EXPECT_FALSE(Has(text, "Not met in the wild") || Has(text, "Not wild in")) << text;
            }
        }
    }
}

// Every species met in the wild names at least one place where that edition's game
// meets it, whatever else its six lines hold; only the roaming ones, which have no
// place, say that they roam.
TEST(EncyclopediaWild, EveryWildSpeciesNamesAPlaceInEveryEdition)
{
    const std::string dir = RealGameDataDir();
    if (dir.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    const qw::import::GameData gd = LoadWithHandwritten(dir);
    auto entries = Entries();
    Location loc = CrystalLocation();
    auto metAt = [&](const char* game, int s, const std::string& name) {
        const auto& w = gd.wild.at(game)[static_cast<std::size_t>(s - 1)];
        return std::any_of(w.begin(), w.end(), [&](const qw::import::WildPlace& p) {
            return !p.place.empty() && qw::import::NameKey(p.place) == qw::import::NameKey(name);
        });
    };
    auto anyNamed = [&](const char* game, int s) {
        for (const auto& p : gd.wild.at(game)[static_cast<std::size_t>(s - 1)])
            if (!p.place.empty())
                return true;
        return false;
    };
    struct Edition {
        const char* edition;
        std::vector<const char*> games; // a named place must be one of these games'
        std::vector<const char*> leads;
    };
    const Edition editions[] = {
        {"Red",
         {"Red", "Blue"},
         {"Found at ", "Only Red has it wild, at ", "Only Blue has it wild, at "}},
        {"Yellow", {"Yellow"}, {"Seen at "}},
        {"Gold", {"Gold"}, {"Met at "}},
        {"Silver", {"Silver"}, {"Lives at "}},
    };
    int counted = 0;
    for (const Edition& e : editions)
        for (int s = 1;
             s <=
             (std::string(e.edition) == "Red" || std::string(e.edition) == "Yellow" ? 151 : 251);
             ++s) {
            SCOPED_TRACE(std::to_string(s) + " " + e.edition);
            bool met = false, named = false;
            for (const char* game : e.games) {
                met = met || !gd.wild.at(game)[static_cast<std::size_t>(s - 1)].empty();
                named = named || anyNamed(game, s);
            }
            if (!met)
                continue;
            ++counted;
            const std::string& text = entries.at({s, e.edition});
            if (!named) {
                EXPECT_TRUE(Has(text, "It roams the routes of Johto.")) << text;
                continue;
            }
            std::vector<std::string> places;
            for (const char* lead : e.leads)
                for (const std::string& p : PlacesAfter(text, lead))
                    places.push_back(p);
            // "Found in Red at A, in Blue at B."
            for (const std::string& p : PlacesAfter(text, "Found in Red at ")) {
                std::size_t b = p.find(", in Blue at ");
                ASSERT_NE(b, std::string::npos) << text;
                EXPECT_TRUE(metAt("Red", s, p.substr(0, b))) << text;
                EXPECT_TRUE(metAt("Blue", s, p.substr(b + 13))) << text;
                places.push_back(p.substr(0, b));
            }
            EXPECT_FALSE(places.empty()) << "no place named: " << text;
        }
    for (int s = 1; s <= 251; ++s) {
        if (!loc.wild.count(s))
            continue;
        SCOPED_TRACE(std::to_string(s) + " Crystal");
        ++counted;
        const std::string& text = entries.at({s, "Crystal"});
        if (!CrystalPlaces(text).empty())
            continue;
        // Only the roaming Pokemon have no place.
        bool placed = std::any_of(loc.wildAt.begin(), loc.wildAt.end(), [&](const auto& sp) {
            return sp.first == s && sp.second != "ROAMING";
        });
        EXPECT_FALSE(placed) << "no place named: " << text;
        EXPECT_TRUE(Has(text, "It roams the routes of Johto.")) << text;
    }
    EXPECT_GT(counted, 600);
}

// A small world of two species: what the place sentence says when Red and Blue share no
// place, and that it keeps its place when the sentences before it fill the lines.
TEST(EncyclopediaWild, PlaceSentenceOnSmallWorld)
{
    qw::import::GameData gd;
    for (int no = 1; no <= 251; ++no) {
        qw::import::Species sp;
        sp.no = no;
        sp.name = "SPECIES" + std::to_string(no);
        sp.gen1Category = sp.category = "TEST";
        sp.gen1Type1 = sp.type1 = "Normal";
        sp.femaleShare = "50";
        sp.eggGroup1 = sp.eggGroup2 = "GROUND";
        gd.species.push_back(sp);
    }
    for (const char* game : {"Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"})
        gd.wild[game].resize(251);
    using W = qw::import::WildPlace;
    auto text = [&](int edition, int species) {
        std::string out;
        for (const std::string& line : qw::import::WriteEncyclopedia(gd, edition, species))
            if (!line.empty())
                out += (out.empty() ? "" : " ") + line;
        return out;
    };
    // Red and Blue meet it, each somewhere of its own: the line says which is where.
    gd.wild["Red"][0] = {W{"Route 2", "grass", ""}};
    gd.wild["Blue"][0] = {W{"Route 3", "grass", ""}};
    EXPECT_TRUE(Has(text(0, 1), "Found in Red at Route 2, in Blue at Route 3.")) << text(0, 1);
    // A shared place is named alone.
    gd.wild["Blue"][0].push_back(W{"Route 2", "surfing", ""});
    EXPECT_TRUE(Has(text(0, 1), "Found at Route 2.")) << text(0, 1);
    // Species 2 evolves three ways with long names: the evolution sentence needs four
    // lines, and the place sentence after it still gets its own.
    for (int t : {150, 151, 149})
        gd.species[1].gen1Evolutions.push_back({t, "stone", 0, "", "Thunder", ""});
    gd.species[1].gen1Category = "VERYLONGCATEGORY";
    gd.wild["Red"][1] = {W{"Cerulean Cave", "grass", ""}, W{"Seafoam Islands", "grass", ""}};
    gd.wild["Blue"][1] = gd.wild["Red"][1];
    EXPECT_TRUE(Has(text(0, 2), "Found at Cerulean Cave")) << text(0, 2);
    // Crystal: the time of a place is the one all its ways share.
    gd.wild["Crystal"][2] = {W{"Route 29", "grass", "morning"}, W{"Route 30", "grass", "morning"},
                             W{"Route 30", "trees", ""}};
    EXPECT_TRUE(Has(text(4, 3), "Wild in the morning at Route 29, and at Route 30.")) << text(4, 3);
    gd.wild["Crystal"][2][2] = W{"Route 30", "fishing", "night"};
    EXPECT_TRUE(Has(text(4, 3), "Wild in the morning at Route 29, and at Route 30.")) << text(4, 3);
    gd.wild["Crystal"][2][1] = W{"Route 30", "grass", "night"};
    EXPECT_TRUE(Has(text(4, 3), "Wild in the morning at Route 29, and at night at Route 30."))
        << text(4, 3);
    gd.wild["Crystal"][2][0] = W{"Route 29", "grass", "day night"};
    EXPECT_TRUE(Has(text(4, 3), "Wild at Route 29, and at night at Route 30.")) << text(4, 3);
}

TEST(EncyclopediaGrammar, ArticleFollowsTheSound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Electric", "an"},  {"Ice/Psychic", "an"}, {"Egg", "an"},  {"Owl", "an"},
        {"Atrocious", "an"}, {"Normal", "a"},       {"Fire", "a"},  {"Unicorn", "a"},
        {"Euro", "a"},       {"One-eyed", "a"},     {"Hour", "an"}, {"Hairy Bug", "a"},
        {"", "a"},
    };
    for (const auto& [word, article] : cases)
        EXPECT_EQ(qw::import::Article(word), article) << word;
}

// Every line of every edition: no stray blanks, the article each word asks for, the
// plural for two egg groups, a blank after "Mt.", no place named twice in a list.
TEST(EncyclopediaGrammar, EveryLineReadsRight)
{
    TsvTable t = Dataset("encyclopedia.tsv");
    for (std::size_t r = 0; r < t.Rows(); ++r)
        for (const char* c : {"line1", "line2", "line3", "line4", "line5", "line6"}) {
            const std::string& line = t.Text(r, c);
            EXPECT_FALSE(Has(line, "  ") ||
                         (!line.empty() && (line.front() == ' ' || line.back() == ' ')))
                << "line " << t.Line(r) << ": [" << line << "]";
        }
    for (const auto& [key, text] : Entries()) {
        SCOPED_TRACE(std::to_string(key.first) + " " + key.second);
        std::vector<std::string> words = Split(text, " ");
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            std::string w = words[i];
            if (w == "A" || w == "An" || w == "a" || w == "an") {
                std::string want = qw::import::Article(words[i + 1]);
                EXPECT_EQ(qw::import::NameKey(w), want) << words[i + 1] << ": " << text;
            }
        }
        if (std::size_t g = text.find("Egg group: "); g != std::string::npos) {
            std::size_t e = SentenceEnd(text, g);
            EXPECT_FALSE(Has(text.substr(g, e == std::string::npos ? e : e - g), " and ")) << text;
        }
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i] == '.' && std::islower(static_cast<unsigned char>(text[i - 1])) &&
                std::isupper(static_cast<unsigned char>(text[i + 1])))
                ADD_FAILURE() << "no blank after \"" << text.substr(0, i + 1) << "\": " << text;
        for (std::size_t at = 0; (at = text.find(" at ", at)) != std::string::npos; at += 4) {
            std::size_t e = SentenceEnd(text, at);
            std::string list = text.substr(at + 4, e == std::string::npos ? e : e - at - 4);
            std::vector<std::string> names = Split(list, " and ");
            for (std::string& n : names) {
                if (!n.empty() && n.back() == '.')
                    n.pop_back();
                for (const char* tag : {" in the morning", " by day", " at night"})
                    if (n.size() > std::strlen(tag) &&
                        n.compare(n.size() - std::strlen(tag), std::string::npos, tag) == 0)
                        n.resize(n.size() - std::strlen(tag));
            }
            std::set<std::string> distinct(names.begin(), names.end());
            EXPECT_EQ(distinct.size(), names.size()) << text;
        }
    }
}
