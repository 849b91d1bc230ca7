// Texts of our own made from the facts: sub-locations, place descriptions and the two
// description lines of the ordinary items.
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "import/MapModel.h"
#include "import/Strings.h"
#include "import/Texts.h"

namespace qw::import::maps {

namespace {

bool SameWord(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    // ISLAND / ISLANDS
    const std::string& s = a.size() < b.size() ? a : b;
    const std::string& l = a.size() < b.size() ? b : a;
    return s.size() >= 4 && l.compare(0, s.size(), s) == 0 && l.size() == s.size() + 1;
}

bool Compass(const std::string& w)
{
    return w.size() <= 3 && w.find_first_not_of("NSEW") == std::string::npos;
}

std::string WordCase(const std::string& w)
{
    bool digit = w.find_first_of("0123456789") != std::string::npos;
    if (digit || Compass(w))
        return w;
    std::string out = w;
    for (std::size_t i = 1; i < out.size(); ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

std::string Plural(int n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

int TimeCode(bool morning, bool day, bool night)
{
    static const int kCodes[8] = {0, 1, 2, 4, 3, 5, 6, 7};
    return kCodes[(morning ? 1 : 0) | (day ? 2 : 0) | (night ? 4 : 0)];
}

std::string RodText(bool oldRod, bool goodRod, bool superRod)
{
    if (oldRod && goodRod && superRod)
        return "Any Rod";
    std::string s;
    auto add = [&](bool on, const char* name) {
        if (!on)
            return;
        if (!s.empty())
            s += '/';
        s += name;
    };
    add(oldRod, "Old");
    add(goodRod, "Good");
    add(superRod, "Super");
    return s.empty() ? s : s + " Rod";
}

std::string MapPart(const std::string& mapConstant, const std::string& landmarkConstant)
{
    std::vector<std::string> map = Words(mapConstant, '_');
    std::string lm =
        landmarkConstant.rfind("LANDMARK_", 0) == 0 ? landmarkConstant.substr(9) : landmarkConstant;
    std::vector<std::string> place = Words(lm, '_');
    // The map's words up to the last one that names the place are the place itself.
    std::size_t cut = 0;
    std::size_t look = std::min(map.size(), place.size() + 1);
    for (std::size_t i = 0; i < look; ++i)
        for (const std::string& p : place)
            if (SameWord(map[i], p))
                cut = i + 1;
    std::string out;
    for (std::size_t i = cut; i < map.size(); ++i) {
        bool hoOh = i > cut && map[i - 1] == "HO" && map[i] == "OH"; // HO_OH is one name
        if (!out.empty())
            out += hoOh ? '-' : ' ';
        out += WordCase(map[i]);
    }
    return out;
}

std::string ShortPart(const std::string& part, std::size_t howWidth)
{
    // Shorter forms of long words, tried one after the other until the text fits; as
    // a last resort words are dropped from the front of the part.
    static const std::pair<const char*, const char*> kShorter[] = {
        {"Entrance", "Entr."}, {"Entrances", "Entr."},      {"Team", ""},    {"Side", ""},
        {"Chamber", "Ch."},    {"Underground", "Undergr."}, {"Room", "Rm."}, {"Rooms", "Rms."},
        {"Blackthorn", "B."},  {"Mahogany", "M."}};
    std::vector<std::string> words = Words(part, ' ');
    auto text = [&]() {
        std::string p;
        for (const std::string& w : words)
            if (!w.empty())
                p += (p.empty() ? "" : " ") + w;
        return p;
    };
    auto fits = [&]() {
        std::string p = text();
        return p.empty() ||
               CharCount(p) + 2 + howWidth <= static_cast<std::size_t>(kMaxSubLocation);
    };
    for (const auto& [longer, shorter] : kShorter)
        for (std::string& w : words)
            if (!fits() && w == longer)
                w = shorter;
    while (!fits() && !words.empty())
        words.erase(words.begin());
    return text();
}

std::string SubLocation(const std::string& part, const std::string& how)
{
    if (CharCount(how) > static_cast<std::size_t>(kMaxSubLocation))
        return {};
    std::string p = ShortPart(part, CharCount(how));
    return p.empty() ? how : p + ", " + how;
}

void NameEachMapOneWay(std::vector<Record>& records)
{
    std::map<std::string, std::size_t> widest; // map -> longest way of its records
    for (const Record& r : records)
        if (!r.how.empty())
            widest[r.map] = std::max(widest[r.map], CharCount(r.how));
    for (Record& r : records)
        if (!r.how.empty()) {
            std::string p = ShortPart(r.part, widest[r.map]);
            r.subLocation = p.empty() ? r.how : p + ", " + r.how;
        }
}

std::string FoundAtPlace(int place, const std::vector<Record>& records)
{
    std::set<int> species;
    int items = 0;
    // How the Pokemon of the place are met, in a fixed order.
    static const char* const kWays[] = {"grass", "on foot", "water", "trees",
                                        "rocks", "events",  "trade"};
    bool ways[7] = {};
    for (const Record& r : records) {
        if (r.place != place)
            continue;
        if (r.item) {
            ++items;
            continue;
        }
        species.insert(r.species);
        const std::string& sub = r.subLocation;
        if (r.method == 1)
            ways[sub.size() >= 5 && sub.compare(sub.size() - 5, 5, "Grass") == 0 ? 0 : 1] = true;
        else if (r.method == 2 || r.method == 3)
            ways[2] = true;
        else if (r.code == 11)
            ways[3] = true;
        else if (r.code == 10)
            ways[4] = true;
        else if (r.code == 9)
            ways[6] = true;
        else
            ways[5] = true;
    }
    int kinds = static_cast<int>(species.size());
    std::string how;
    for (int w = 0; w < 7; ++w)
        if (ways[w])
            how += (how.empty() ? "" : ", ") + std::string(kWays[w]);
    std::string found;
    if (kinds > 0)
        found = Plural(kinds, "kind", "kinds") + " of Pokemon (" + how + ")";
    if (items > 0)
        found += (found.empty() ? "" : " and ") + Plural(items, "item", "items");
    if (!found.empty())
        found += " to find";
    return found;
}

void DescribePlaces(PlaceTable& table, const MapIndex& maps, const std::vector<Record>& records)
{
    (void)maps;
    static const std::pair<const char*, const char*> kKinds[] = {
        {"ROUTE", "route"},     {"TOWN", "town"},
        {"CITY", "city"},       {"ISLAND", "island"},
        {"ISLANDS", "islands"}, {"CAVE", "cave"},
        {"TUNNEL", "cave"},     {"PATH", "cave"},
        {"DEN", "cave"},        {"WELL", "well"},
        {"TOWER", "tower"},     {"LIGHTHOUSE", "lighthouse"},
        {"FOREST", "forest"},   {"PARK", "park"},
        {"LAKE", "lake"},       {"FALLS", "waterfall"},
        {"RUINS", "ruins"},     {"PLATEAU", "plateau"},
        {"ROAD", "cave road"},  {"PLANT", "power plant"},
        {"SHIP", "ship"},       {"UNDERGROUND", "underground path"},
        {"MANSION", "mansion"}, {"CO.", "office"},
        {"ZONE", "park"}};
    for (Place& p : table.places) {
        std::string found = FoundAtPlace(p.number, records);

        std::string text;
        if (p.key == "Roaming") {
            text = "Met on the routes of Johto, never in one place";
        } else if (p.key == "Special") {
            text = "Link rooms and other rooms that belong to neither region";
        } else if (p.landmark < 0) {
            text = "A name in the games' list of places that no map uses";
        } else {
            std::string kind = "place";
            std::vector<std::string> w = Words(p.name, ' ');
            bool done = false;
            for (std::size_t i = w.size(); i-- > 0 && !done;) {
                if (w[i].rfind("MT.", 0) == 0) {
                    kind = "mountain";
                    done = true;
                }
                for (const auto& [word, k] : kKinds)
                    if (!done && w[i] == word) {
                        kind = k;
                        done = true;
                    }
            }
            bool plural = kind.back() == 's';
            std::string article = plural                                                    ? ""
                                  : std::string("aeiou").find(kind[0]) != std::string::npos ? "An "
                                                                                            : "A ";
            if (plural)
                kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
            if (p.landmark >= table.otherFirst)
                text = article + kind + " sailing between Johto and Kanto";
            else
                text =
                    article + kind + " of " + (p.landmark < table.kantoFirst ? "Johto" : "Kanto");
        }
        text += '.';
        if (!found.empty())
            text += " " + found + ".";
        p.description = text;
    }
}

} // namespace qw::import::maps
