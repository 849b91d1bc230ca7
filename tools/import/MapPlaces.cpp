// The Crystal maps, the places of the region map and their points.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>

#include "import/MapModel.h"

namespace qw::import::maps {

std::string Squeeze(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != '_')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

namespace {

long long Number(const AsmFile& f, const AsmStatement& st, const std::string& arg)
{
    auto v = ParseAsmNumber(arg);
    if (!v)
        f.Fail(st, "not a number: " + arg);
    return *v;
}

} // namespace

const GameMap* MapIndex::ByName(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &maps[it->second];
}

const GameMap* MapIndex::ByConstant(const std::string& constant) const
{
    auto it = byConstant_.find(constant);
    return it == byConstant_.end() ? nullptr : &maps[it->second];
}

void MapIndex::Index()
{
    byName_.clear();
    byConstant_.clear();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        byName_[maps[i].name] = i;
        byConstant_[maps[i].constant] = i;
    }
}

MapIndex ReadMaps(const AsmFile& mapsAsm, const AsmFile& mapConstants,
                  const AsmConstants& landmarkConstants, const AsmFile& landmarkFile,
                  int landmarkCount)
{
    MapIndex index;
    for (const auto& [name, value] : landmarkConstants.EnumeratedIn(landmarkFile.Name())) {
        if (name.rfind("LANDMARK_", 0) != 0 || value < 0 || value > kMapPositions)
            continue;
        if (index.landmarkConstants.size() <= static_cast<std::size_t>(value))
            index.landmarkConstants.resize(static_cast<std::size_t>(value) + 1);
        index.landmarkConstants[static_cast<std::size_t>(value)] = name;
    }
    if (index.landmarkConstants.size() != static_cast<std::size_t>(landmarkCount))
        FailAt(landmarkFile.Name(), 0,
               "expected the landmarks 0.." + std::to_string(landmarkCount - 1));

    // Constants in group order.
    std::vector<std::vector<std::pair<std::string, int>>> constGroups;
    for (const AsmStatement& st : mapConstants.Active()) {
        if (st.Is("newgroup"))
            constGroups.emplace_back();
        else if (st.Is("map_const")) {
            if (constGroups.empty() || st.args.size() != 3)
                mapConstants.Fail(st, "map_const outside a group or not name, width, height");
            constGroups.back().emplace_back(st.args[0], st.line);
        }
    }
    // maps.asm in group order (a global label MapGroup_* opens a group).
    std::vector<std::vector<const AsmStatement*>> mapGroups;
    const auto& statements = mapsAsm.Statements();
    for (const AsmStatement& st : statements) {
        if (!st.label.empty() && st.label.rfind("MapGroup_", 0) == 0)
            mapGroups.emplace_back();
        if (st.Is("map")) {
            if (mapGroups.empty())
                mapsAsm.Fail(st, "map outside a MapGroup_ table");
            mapGroups.back().push_back(&st);
        }
    }
    if (mapGroups.size() != constGroups.size())
        FailAt(mapsAsm.Name(), 0,
               std::to_string(mapGroups.size()) + " map groups, but " + mapConstants.Name() +
                   " has " + std::to_string(constGroups.size()));
    int order = 0;
    for (std::size_t g = 0; g < mapGroups.size(); ++g) {
        if (mapGroups[g].size() != constGroups[g].size())
            FailAt(mapsAsm.Name(), mapGroups[g].empty() ? 0 : mapGroups[g].front()->line,
                   "group " + std::to_string(g + 1) + " has " +
                       std::to_string(mapGroups[g].size()) + " maps, but " + mapConstants.Name() +
                       " lists " + std::to_string(constGroups[g].size()));
        for (std::size_t m = 0; m < mapGroups[g].size(); ++m) {
            const AsmStatement& st = *mapGroups[g][m];
            if (st.args.size() != 8)
                mapsAsm.Fail(st, "map needs 8 arguments, has " + std::to_string(st.args.size()));
            GameMap gm;
            gm.name = st.args[0];
            gm.constant = constGroups[g][m].first;
            if (Squeeze(gm.name) != Squeeze(gm.constant))
                mapsAsm.Fail(st, "map " + gm.name + " does not match the constant " + gm.constant);
            auto lm = landmarkConstants.Find(st.args[3]);
            if (!lm || *lm < 0 || *lm > kMapPositions)
                mapsAsm.Fail(st, "unknown landmark " + st.args[3]);
            gm.landmark = static_cast<int>(*lm);
            gm.environment = st.args[2];
            gm.fishGroup = st.args[7];
            gm.order = order++;
            gm.line = st.line;
            index.maps.push_back(gm);
        }
    }
    index.Index();
    return index;
}

std::string GameText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 5, "<BSP>") == 0) {
            out += ' ';
            i += 4;
        } else if (text[i] == '#') {
            out += "POK\xC3\xA9"; // POKé
        } else if (text[i] == '@') {
            break;
        } else {
            out += text[i];
        }
    }
    return out;
}

int PlaceTable::PlaceOfLandmark(int landmark) const
{
    for (const Place& p : places)
        if (p.landmark == landmark)
            return p.number;
    return 0;
}

int PlaceTable::PlaceOfKey(const std::string& key) const
{
    for (const Place& p : places)
        if (!p.key.empty() && p.key == key)
            return p.number;
    return 0;
}

PlaceTable ReadPlaces(const AsmFile& landmarksAsm, const AsmConstants& landmarkConstants)
{
    PlaceTable t;
    auto need = [&](const char* name) {
        auto v = landmarkConstants.Find(name);
        if (!v)
            FailAt(landmarksAsm.Name(), 0, std::string("the constant ") + name + " is not defined");
        return static_cast<int>(*v);
    };
    int count = need("NUM_LANDMARKS");
    t.kantoFirst = need("KANTO_LANDMARK");
    t.otherFirst = need("OTHER_LANDMARK");
    if (count != kMapPositions + 1)
        FailAt(landmarksAsm.Name(), 0,
               "expected " + std::to_string(kMapPositions + 1) + " landmarks, NUM_LANDMARKS is " +
                   std::to_string(count));

    // Name labels and their texts.
    std::map<std::string, std::string> texts;
    std::vector<std::string> textOrder;
    for (const AsmStatement& st : landmarksAsm.Statements())
        if (!st.label.empty() && st.Is("db") && !st.args.empty()) {
            auto s = Unquote(st.args[0]);
            if (!s)
                landmarksAsm.Fail(st, "the name " + st.label + " is not a quoted text");
            texts[st.label] = GameText(*s);
            textOrder.push_back(st.label);
        }

    auto block = landmarksAsm.Block("Landmarks");
    if (!block)
        FailAt(landmarksAsm.Name(), 0, "no Landmarks table");
    std::set<std::string> used;
    int kantoAt = -1;
    for (const AsmStatement& st : *block) {
        if (st.Is("assert_table_length") && st.operands == "KANTO_LANDMARK")
            kantoAt = static_cast<int>(t.landmarks.size());
        if (!st.Is("landmark"))
            continue;
        if (st.args.size() != 3)
            landmarksAsm.Fail(st, "landmark needs x, y, name");
        Landmark lm;
        lm.x = static_cast<int>(Number(landmarksAsm, st, st.args[0]));
        lm.y = static_cast<int>(Number(landmarksAsm, st, st.args[1]));
        auto it = texts.find(st.args[2]);
        if (it == texts.end())
            landmarksAsm.Fail(st, "no text " + st.args[2]);
        lm.name = it->second;
        used.insert(st.args[2]);
        t.landmarks.push_back(lm);
    }
    if (static_cast<int>(t.landmarks.size()) != count)
        FailAt(landmarksAsm.Name(), 0,
               std::to_string(t.landmarks.size()) + " landmarks, expected " +
                   std::to_string(count));
    if (kantoAt >= 0 && kantoAt != t.kantoFirst)
        FailAt(landmarksAsm.Name(), 0, "the Kanto landmarks do not begin at KANTO_LANDMARK");
    for (const auto& [name, value] : landmarkConstants.Enumerated())
        if (name.rfind("LANDMARK_", 0) == 0 && value >= 0 && value < count)
            t.landmarks[static_cast<std::size_t>(value)].constant = name;

    for (int i = 1; i <= kMapPositions; ++i) {
        Place p;
        p.number = i;
        p.name = t.landmarks[static_cast<std::size_t>(i)].name;
        p.landmark = i;
        t.places.push_back(p);
    }
    // Off the map: the roaming Pokemon's place, the special landmark 0, and the names
    // the listing defines without a point.
    Place roam;
    roam.name = "ROAMING";
    roam.key = "Roaming";
    t.places.push_back(roam);
    Place special;
    special.name = t.landmarks[0].name;
    special.landmark = 0;
    special.key = "Special";
    t.places.push_back(special);
    for (const std::string& label : textOrder)
        if (!used.count(label)) {
            Place p;
            p.name = texts[label];
            p.key = label.size() > 4 && label.compare(label.size() - 4, 4, "Name") == 0
                        ? label.substr(0, label.size() - 4)
                        : label;
            t.places.push_back(p);
        }
    if (static_cast<int>(t.places.size()) != kPlaces)
        FailAt(landmarksAsm.Name(), 0,
               "the places come to " + std::to_string(t.places.size()) + ", expected " +
                   std::to_string(kPlaces));
    for (std::size_t i = 0; i < t.places.size(); ++i) {
        t.places[i].number = static_cast<int>(i) + 1;
        if (t.places[i].name.empty())
            FailAt(landmarksAsm.Name(), 0, "place " + std::to_string(i + 1) + " has no name");
    }
    return t;
}

std::pair<int, int> CoordsOfMapPoint(int pos, int x, int y)
{
    return {y + 36, pos <= 46 ? x + 84 : x - 60};
}

std::vector<std::pair<int, int>> MapPoints(const PlaceTable& t)
{
    // Each region is scaled by 7/8 and centred in its half of the map (Johto left,
    // Kanto right); the ship between the regions stands on the seam.
    constexpr double kScale = 0.875;
    constexpr int kHalf = 140, kHeight = 120;
    auto frame = [&](int from, int to) {
        int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
        for (int i = from; i < to; ++i) {
            const Landmark& l = t.landmarks[static_cast<std::size_t>(i)];
            minX = std::min(minX, l.x);
            maxX = std::max(maxX, l.x);
            minY = std::min(minY, l.y);
            maxY = std::max(maxY, l.y);
        }
        int w = static_cast<int>(std::nearbyint(kScale * (maxX - minX)));
        int h = static_cast<int>(std::nearbyint(kScale * (maxY - minY)));
        return std::array<int, 4>{minX, minY, (kHalf - w) / 2, (kHeight - h) / 2};
    };
    auto johto = frame(1, t.kantoFirst);
    auto kanto = frame(t.kantoFirst, t.otherFirst);
    auto place = [&](const std::array<int, 4>& f, int left, const Landmark& l) {
        int x = left + f[2] + static_cast<int>(std::nearbyint(kScale * (l.x - f[0])));
        int y = f[3] + static_cast<int>(std::nearbyint(kScale * (l.y - f[1])));
        return std::pair<int, int>{x, y};
    };
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= kMapPositions; ++i) {
        const Landmark& l = t.landmarks[static_cast<std::size_t>(i)];
        std::pair<int, int> p;
        if (i < t.kantoFirst)
            p = place(johto, 0, l);
        else if (i < t.otherFirst)
            p = place(kanto, kHalf, l);
        else
            p = {kHalf, std::clamp(place(johto, 0, l).second, 0, kHeight - 1)};
        if (p.first < 0 || p.first >= 2 * kHalf || p.second < 0 || p.second >= kHeight)
            throw ImportError("landmark " + std::to_string(i) + " falls outside the map");
        out.push_back(p);
    }
    return out;
}

} // namespace qw::import::maps
