// The encyclopedia lines say where a species is met only what the encounter tables say:
// Crystal's lines against the committed location data (mapdata.tsv with the hand-written
// rows it came from), the other editions against the games' wild tables.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "import/GameData.h"
#include "tsv/Tsv.h"

namespace fs = std::filesystem;
using qw::ReadTsv;
using qw::TsvTable;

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

std::vector<std::string> Split(const std::string& s, const std::string& sep)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    for (std::size_t e; (e = s.find(sep, b)) != std::string::npos; b = e + sep.size())
        out.push_back(s.substr(b, e - b));
    out.push_back(s.substr(b));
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + " " + c.edition);
        const std::string& text = entries.at({c.species, c.edition});
        EXPECT_EQ(Has(text, "Not met in the wild") || Has(text, "Not wild in"), !c.wild) << text;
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
        std::size_t end = text.find(". ", w);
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
    qw::import::GameData gd = qw::import::LoadGameData(
        dir, (fs::path(QUENWICK_DATASET_DIR) / "handwritten.tsv").string());
    auto entries = Entries();
    auto met = [&](const char* game, int s) {
        return !gd.wild.at(game)[static_cast<std::size_t>(s - 1)].empty();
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
        }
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
