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
    std::map<std::pair<int, std::string>, int> grassTimes;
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
        if ((how == "Grass" || how == "Walking") && code <= 7)
            loc.grassTimes[{s, place}] |= kMask[code];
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
    // Ledyba comes out in the morning only.
    const std::string& ledyba = entries.at({165, "Crystal"});
    EXPECT_TRUE(Has(ledyba, "in the morning")) << ledyba;
    EXPECT_FALSE(Has(ledyba, "by day")) << ledyba;
}

TEST(EncyclopediaWild, CrystalLinesSayWhatTheLocationDataHolds)
{
    auto entries = Entries();
    Location loc = CrystalLocation();
    for (int s = 1; s <= 251; ++s) {
        SCOPED_TRACE(s);
        const std::string& text = entries.at({s, "Crystal"});
        bool wild = loc.wild.count(s) > 0;
        EXPECT_EQ(Has(text, "Not met in the wild"), !wild) << text;
        // "Wild [TIME] at A[ TIME] and B[ TIME]."
        std::size_t w = text.find(". Wild ");
        if (w == std::string::npos)
            continue;
        w += 2;
        std::size_t end = SentenceEnd(text, w);
        std::string sentence =
            text.substr(w + 5, end == std::string::npos ? std::string::npos : end - w - 5);
        if (!sentence.empty() && sentence.back() == '.')
            sentence.pop_back();
        static const char* const kTags[] = {"in the morning", "by day", "at night"};
        std::string shared;
        for (const char* tag : kTags)
            if (sentence.rfind(std::string(tag) + " at ", 0) == 0) {
                shared = tag;
                sentence = sentence.substr(shared.size() + 1);
            }
        ASSERT_EQ(sentence.rfind("at ", 0), 0u) << text;
        for (std::string name : Split(sentence.substr(3), " and ")) {
            std::string tag = shared;
            for (const char* t : kTags)
                if (name.size() > std::string(t).size() + 1 &&
                    name.compare(name.size() - std::string(t).size(), std::string::npos, t) == 0) {
                    tag = t;
                    name.resize(name.size() - tag.size() - 1);
                }
            // The lines write the region map's "MT.MORTAR" as "Mt. Mortar".
            for (std::size_t d; (d = name.find(". ")) != std::string::npos;)
                name.erase(d + 1, 1);
            SCOPED_TRACE(name);
            EXPECT_TRUE(loc.wildAt.count({s, Upper(name)})) << text;
            int times = loc.grassTimes[{s, Upper(name)}];
            if (tag == "in the morning") {
                EXPECT_EQ(times, 1) << text;
            }
            if (tag == "by day") {
                EXPECT_TRUE((times & 2) && !(times & 4)) << text;
            }
            if (tag == "at night") {
                EXPECT_EQ(times, 4) << text;
            }
        }
    }
}

TEST(EncyclopediaWild, OtherEditionsSayWhatTheWildTablesHold)
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    std::string dir = g && *g ? g : QUENWICK_GAMEDATA_DEFAULT;
    if (!fs::is_directory(fs::path(dir) / "crystal"))
        GTEST_SKIP() << "the games' data tables are not on this machine";
    qw::import::GameData gd =
        qw::import::LoadGameData(dir, (fs::path(QUENWICK_DATASET_DIR) / "handwritten.tsv").string(),
                                 (fs::path(QUENWICK_DATASET_DIR) / "handwritten_rby.tsv").string());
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
            placesHold(red, "Found at ", "Red", s);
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
