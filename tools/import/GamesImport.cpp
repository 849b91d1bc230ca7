// The other five games: Gold and Silver from their own tables with Crystal's machinery
// (their places are Crystal's by landmark), Red, Blue and Yellow from the first
// generation's tables, placed on the one map where its town map puts them.
#include "import/GamesImport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "import/GameData.h"
#include "import/Strings.h"
#include "import/Texts.h"
#include "tsv/Tsv.h"

namespace qw::import {

namespace fs = std::filesystem;
using namespace maps;

namespace {

const char* const kGameNames[] = {"Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"};

constexpr int kMaxPlaceNumber = 255; // one byte of a record
// The first generation's numbering of its machines: HM01..HM05, then TM01..TM50.
constexpr int kRbyFirstHm = 196;
constexpr int kRbyFirstTm = 201;
constexpr int kRbyOrdinaryItems = 83;

// Crystal's side of the tables: its places, map points, landmarks and items.
struct CrystalTables {
    AsmConstants k;
    std::vector<std::unique_ptr<AsmFile>> files;
    PlaceTable places;
    MapIndex maps;
    Items items;
    std::vector<std::pair<int, int>> points; // map positions 1..95
};

const AsmFile& Keep(std::vector<std::unique_ptr<AsmFile>>& files, const fs::path& root,
                    const std::string& dir, const std::string& rel)
{
    files.push_back(
        std::make_unique<AsmFile>(AsmFile::Load((root / dir / rel).string(), dir + "/" + rel)));
    return *files.back();
}

CrystalTables LoadCrystal(const fs::path& root)
{
    CrystalTables c;
    auto load = [&](const std::string& rel) -> const AsmFile& {
        return Keep(c.files, root, "crystal", rel);
    };
    const AsmFile& landmarkConstants = load("constants/landmark_constants.asm");
    c.k.AddFile(landmarkConstants);
    c.k.AddFile(load("constants/item_constants.asm"));
    c.maps = ReadMaps(load("data/maps/maps.asm"), load("constants/map_constants.asm"), c.k,
                      landmarkConstants);
    c.places = ReadPlaces(load("data/maps/landmarks.asm"), c.k);
    c.items = ReadItems(load("data/items/names.asm"), load("data/items/attributes.asm"), c.k);
    c.points = MapPoints(c.places);
    return c;
}

// ---- Gold and Silver -------------------------------------------------------------

std::vector<Record> SecondGenerationRecords(const fs::path& root, const fs::path& staging,
                                            const CrystalTables& crystal, const std::string& define,
                                            const std::string& token)
{
    std::vector<std::unique_ptr<AsmFile>> files;
    auto load = [&](const std::string& rel) -> const AsmFile& {
        return Keep(files, root, "gold-silver", rel);
    };
    const AsmFile& landmarkConstants = load("constants/landmark_constants.asm");
    const AsmFile& pokemonConstants = load("constants/pokemon_constants.asm");
    AsmConstants k;
    k.AddFile(landmarkConstants);
    k.AddFile(pokemonConstants);
    k.AddFile(load("constants/pokemon_data_constants.asm"));
    k.AddFile(load("constants/item_constants.asm"));
    k.AddFile(load("constants/npc_trade_constants.asm"));
    const int landmarks = static_cast<int>(std::count_if(
        landmarkConstants.Statements().begin(), landmarkConstants.Statements().end(),
        [](const AsmStatement& st) {
            return st.Is("const") && !st.args.empty() && st.args[0].rfind("LANDMARK_", 0) == 0;
        }));
    MapIndex gsMaps = ReadMaps(load("data/maps/maps.asm"), load("constants/map_constants.asm"), k,
                               landmarkConstants, landmarks);
    // Their landmarks by Crystal's numbers, so that Crystal's places hold them.
    for (GameMap& m : gsMaps.maps) {
        const std::string& c = gsMaps.landmarkConstants.at(static_cast<std::size_t>(m.landmark));
        auto it = std::find(crystal.maps.landmarkConstants.begin(),
                            crystal.maps.landmarkConstants.end(), c);
        if (it == crystal.maps.landmarkConstants.end())
            FailAt("gold-silver/data/maps/maps.asm", m.line, "a landmark Crystal lacks: " + c);
        m.landmark = static_cast<int>(it - crystal.maps.landmarkConstants.begin());
    }
    gsMaps.landmarkConstants = crystal.maps.landmarkConstants;
    gsMaps.Index();

    maps::Species species = ReadSpecies(k, pokemonConstants.Name(), load("data/pokemon/names.asm"));
    const AsmFile& swarmWater = load("data/wild/swarm_water.asm");
    WildSources src = LoadWildSources(load, k, {define}, &swarmWater);
    std::vector<Record> records = WildRecords(src, gsMaps, crystal.places, species);
    std::vector<Record> special = HandwrittenRecords((staging / "handwritten.tsv").string(), src,
                                                     gsMaps, crystal.places, species, token);
    records.insert(records.end(), special.begin(), special.end());
    std::vector<Record> found = ItemRecords((root / "gold-silver" / "map_items.tsv").string(),
                                            gsMaps, crystal.places, crystal.items, crystal.k);
    records.insert(records.end(), found.begin(), found.end());
    OrderAndCheck(records);
    return records;
}

// The items Gold and Silver have, in Crystal's list order.
std::vector<int> GoldSilverItemOrder(const fs::path& root, const CrystalTables& crystal)
{
    AsmFile names = AsmFile::Load((root / "gold-silver/data/items/names.asm").string(),
                                  "gold-silver/data/items/names.asm");
    std::set<std::string> have;
    int n = 0;
    for (const AsmStatement& st : names.Active())
        if (st.Is("li") && ++n <= kOrdinaryItems && !st.args.empty())
            if (auto s = Unquote(st.args[0]))
                have.insert(GameText(*s));
    std::vector<int> out;
    for (int k : ItemOrder(crystal.items)) {
        const std::string& name = crystal.items.names[static_cast<std::size_t>(k)];
        if (k >= kFirstTmItem || have.count(name))
            out.push_back(k);
    }
    return out;
}

// ---- Red, Blue and Yellow --------------------------------------------------------

// A place of the first generation: one of Crystal's (number 1..103) or one of ours
// (104..), with the map position it stands on in the first generation's games.
struct Gen1Place {
    int number = 0;
    std::string name;
    int cellX = 0, cellY = 0;
    int pos = 0;               // Crystal's map position, or 0 when it needs one of ours
    std::pair<int, int> point; // for a position of ours
    std::string kind;          // for our description
};

struct Gen1World {
    std::vector<Gen1Place> places;             // in first appearance
    std::map<std::string, std::size_t> byName; // town map name -> index
    std::vector<SharedTown> towns;
    std::vector<std::pair<int, int>> extraPoints; // placed so far, for spacing
};

// A place name as letters and digits only ("POKéMON TOWER" -> "POKMONTOWER"), with the
// names both maps give a place differently made one.
std::string SharedKey(const std::string& name)
{
    std::string k;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            k += c;
        else if (c >= 'a' && c <= 'z')
            k += static_cast<char>(c - 'a' + 'A');
    static const std::map<std::string, std::string> kSame = {{"SEAROUTE19", "ROUTE19"},
                                                             {"SEAROUTE20", "ROUTE20"},
                                                             {"SEAROUTE21", "ROUTE21"},
                                                             {"POKMONLEAGUE", "INDIGOPLATEAU"},
                                                             {"UNDERGROUNDPATH", "UNDERGROUND"}};
    auto it = kSame.find(k);
    return it == kSame.end() ? k : it->second;
}

std::string KindOf(const std::string& name)
{
    static const std::pair<const char*, const char*> kKinds[] = {
        {"FOREST", "A forest"},    {"TOWER", "A tower"},       {"PLANT", "A power plant"},
        {"ZONE", "A safari park"}, {"CAVE", "A cave"},         {"ROAD", "A cave road"},
        {"MANSION", "A mansion"},  {"ANNE", "A ship"},         {"COTTAGE", "A cottage"},
        {"HQ", "A hideout"},       {"CO.", "An office tower"}, {"PATH", "An underground path"},
        {"ISLANDS", "Islands"},    {"MOON", "A mountain"},     {"TUNNEL", "A cave"}};
    for (const auto& [word, kind] : kKinds) {
        std::size_t at = name.rfind(word);
        if (at != std::string::npos && at + std::string(word).size() == name.size())
            return kind;
    }
    return "A place";
}

// Where a town-map point goes on our map: on each axis between the shared towns on
// either side (at the towns on the same line when there are some), then moved off
// every point already taken while it stays inside its region.
std::pair<int, int> PlacePoint(Gen1World& w, int cellX, int cellY,
                               const std::vector<std::pair<int, int>>& taken,
                               const std::string& name)
{
    auto axis = [&](bool horizontal) {
        int c = horizontal ? cellX : cellY;
        std::map<int, std::vector<int>> byCell;
        for (const SharedTown& t : w.towns)
            byCell[horizontal ? t.cellX : t.cellY].push_back(horizontal ? t.x : t.y);
        auto mean = [](const std::vector<int>& v) {
            double s = 0;
            for (int x : v)
                s += x;
            return s / static_cast<double>(v.size());
        };
        if (byCell.count(c))
            return mean(byCell[c]);
        auto hi = byCell.upper_bound(c);
        constexpr double kCell = 7.0; // the 8 pixels of a region-map cell, scaled by 7/8
        if (hi == byCell.begin())
            return mean(hi->second) - kCell * (hi->first - c);
        auto lo = std::prev(hi);
        if (hi == byCell.end())
            return mean(lo->second) + kCell * (c - lo->first);
        double f = static_cast<double>(c - lo->first) / static_cast<double>(hi->first - lo->first);
        return mean(lo->second) + f * (mean(hi->second) - mean(lo->second));
    };
    int x0 = static_cast<int>(std::nearbyint(axis(true)));
    int y0 = static_cast<int>(std::nearbyint(axis(false)));
    // Candidates by distance from the point, then by direction, the nearest first.
    std::vector<std::pair<int, int>> steps;
    for (int dy = -14; dy <= 14; ++dy)
        for (int dx = -14; dx <= 14; ++dx)
            if (dx * dx + dy * dy <= 196)
                steps.emplace_back(dx, dy);
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (const auto& [dx, dy] : steps) {
        int x = x0 + dx, y = y0 + dy;
        if (x < 146 || x > 272 || y < 5 || y > 114)
            continue;
        if (!InTownRegion(w.towns, cellX, cellY, x, y))
            continue;
        bool clear = std::all_of(taken.begin(), taken.end(), [&](const std::pair<int, int>& p) {
            return (p.first - x) * (p.first - x) + (p.second - y) * (p.second - y) >= 36;
        });
        if (clear)
            return {x, y};
    }
    throw ImportError("town_map_entries.asm: no free point on the map for " + name + " near " +
                      std::to_string(x0) + "," + std::to_string(y0));
}

struct Gen1Game {
    const char* name; // Red, Blue, Yellow
    const char* dir;  // red-blue, yellow
    const char* define;
    const char* token; // RB or Y in handwritten_rby.tsv
};
const Gen1Game kGen1Games[] = {{"Red", "red-blue", "_RED", "RB"},
                               {"Blue", "red-blue", "_BLUE", "RB"},
                               {"Yellow", "yellow", "", "Y"}};

// The places of a game's maps, creating ours where Crystal's map has no point in the
// region the town map gives, or no place of that name.
void ResolvePlaces(Gen1World& w, const std::vector<Gen1Map>& maps, const CrystalTables& crystal,
                   int& nextNumber)
{
    std::vector<std::pair<int, int>> taken(crystal.points.begin(), crystal.points.end());
    for (const Gen1Place& p : w.places)
        if (p.pos == 0)
            taken.push_back(p.point);
    for (const Gen1Map& m : maps) {
        if (m.constant.rfind("UNUSED_MAP", 0) == 0 || w.byName.count(m.name))
            continue;
        Gen1Place p;
        p.name = m.name;
        p.cellX = m.x;
        p.cellY = m.y;
        p.kind = KindOf(m.name);
        std::string key = SharedKey(m.name);
        int shared = 0;
        for (const Place& c : crystal.places.places)
            if (SharedKey(c.name) == key)
                shared = c.number;
        // Towns and routes are the same places on both maps; any other place is the
        // same only where Crystal's point lies in the region of the first generation's.
        bool townOrRoute = m.outdoor || key.rfind("ROUTE", 0) == 0;
        if (shared >= 1 && shared <= kMapPositions) {
            auto [x, y] = crystal.points[static_cast<std::size_t>(shared - 1)];
            if (townOrRoute || InTownRegion(w.towns, m.x, m.y, x, y)) {
                p.number = shared;
                p.pos = shared; // Crystal's places 1..95 stand at positions 1..95
            }
        }
        if (p.number == 0) {
            if (nextNumber > kMaxPlaceNumber)
                throw ImportError("places2: more places than a record can hold");
            p.number = nextNumber++;
        }
        if (p.pos == 0) {
            p.point = PlacePoint(w, m.x, m.y, taken, m.name);
            taken.push_back(p.point);
        }
        w.byName[m.name] = w.places.size();
        w.places.push_back(p);
    }
}

// Which Gen1Place a map is in.
const Gen1Place& PlaceOfMap(const Gen1World& w, const Gen1Map& m)
{
    return w.places.at(w.byName.at(m.name));
}

// The first generation spells a few species constants differently (FARFETCHD).
std::map<std::string, int> Gen1SpeciesKeys(const maps::Species& crystalSpecies)
{
    std::map<std::string, int> out;
    for (const auto& [constant, no] : crystalSpecies.byConstant)
        out[NameKey(constant)] = no;
    return out;
}

class Gen1Records {
  public:
    Gen1Records(const Gen1World& w, const std::vector<Gen1Map>& maps,
                const std::map<std::string, int>& speciesKeys,
                const std::vector<std::string>& names)
        : w_(w), maps_(maps), keys_(speciesKeys), names_(names)
    {
        for (const Gen1Map& m : maps_)
            byKey_[Squeeze(m.constant)] = &m;
    }

    const Gen1Map* Map(const std::string& nameOrConstant) const
    {
        auto it = byKey_.find(Squeeze(nameOrConstant));
        return it == byKey_.end() ? nullptr : it->second;
    }
    int Species(const std::string& constant, const AsmFile& f, const AsmStatement& st) const
    {
        auto it = keys_.find(NameKey(constant));
        if (it == keys_.end() || it->second > 151)
            f.Fail(st, "unknown first-generation species " + constant);
        return it->second;
    }
    const Gen1Map* MapAt(int index) const
    {
        for (const Gen1Map& m : maps_)
            if (m.index == index)
                return m.constant.rfind("UNUSED_MAP", 0) == 0 ? nullptr : &m;
        return nullptr;
    }
    int SpeciesOrZero(const std::string& constant) const
    {
        auto it = keys_.find(NameKey(constant));
        return it == keys_.end() || it->second > 151 ? 0 : it->second;
    }
    const std::string& SpeciesName(int s) const { return names_.at(static_cast<std::size_t>(s)); }

    void Add(const Gen1Map& m, const std::string& how, int species, int code, int method,
             const std::string& event, int line, const std::string& file)
    {
        Record r;
        const Gen1Place& p = PlaceOfMap(w_, m);
        r.place = p.number;
        std::string part = m.outdoor ? std::string() : MapPart(m.constant, GroupStem(m.group));
        r.subLocation = SubLocation(part, how);
        if (r.subLocation.empty())
            FailAt(file, line, "the sub-location of " + m.constant + " does not fit 30 characters");
        r.species = species;
        r.code = code;
        r.map = m.constant;
        r.mapOrder = m.index;
        r.method = method;
        r.event = event;
        out.push_back(r);
    }
    void AddItem(const Gen1Map& m, const std::string& how, const std::string& item, int line,
                 const std::string& file)
    {
        Add(m, how, 0, 0, 10, "", line, file);
        out.back().item = true;
        out.back().itemName = item;
    }
    std::vector<Record> out;

  private:
    // CERULEAN_CITY_2 -> CERULEAN_CITY: the group's name without its number.
    static std::string GroupStem(const std::string& g)
    {
        std::size_t at = g.rfind('_');
        if (at != std::string::npos && at + 1 < g.size() &&
            g.find_first_not_of("0123456789", at + 1) == std::string::npos)
            return g.substr(0, at);
        return g;
    }
    const Gen1World& w_;
    const std::vector<Gen1Map>& maps_;
    const std::map<std::string, int>& keys_;
    const std::vector<std::string>& names_;
    std::map<std::string, const Gen1Map*> byKey_;
};

// One record per map and species of a tally of species in first-appearance order.
void AddTally(Gen1Records& b, const Gen1Map& m, const std::vector<int>& species,
              const std::string& how, int method, int line, const std::string& file)
{
    std::vector<int> seen;
    for (int s : species)
        if (std::find(seen.begin(), seen.end(), s) == seen.end()) {
            seen.push_back(s);
            b.Add(m, how, s, 7, method, "", line, file);
        }
}

void Gen1Wild(Gen1Records& b, const fs::path& root, const Gen1Game& g)
{
    std::set<std::string> defs;
    if (*g.define)
        defs.insert(g.define);
    const std::string dir = g.dir;
    AsmFile ptr = AsmFile::Load((root / dir / "data/wild/grass_water.asm").string(),
                                dir + "/data/wild/grass_water.asm");
    // Maps of each wild label, from the pointer table (one row per map, in map order).
    std::map<std::string, std::vector<const Gen1Map*>> mapsOf;
    auto pointers = ptr.Block("WildDataPointers", defs);
    if (!pointers)
        FailAt(ptr.Name(), 0, "no WildDataPointers table");
    int index = 0;
    for (const AsmStatement& st : *pointers)
        if (st.Is("dw") && st.args.size() == 1 && st.args[0] != "-1")
            if (const Gen1Map* m = b.MapAt(index++))
                mapsOf[st.args[0]].push_back(m);
    for (const auto& entry : fs::directory_iterator(root / dir / "data/wild/maps")) {
        std::string fileName = entry.path().filename().string();
        if (entry.path().extension() != ".asm")
            continue;
        std::string rel = dir + "/data/wild/maps/" + fileName;
        AsmFile f = AsmFile::Load(entry.path().string(), rel);
        std::string label, how;
        std::vector<int> slots;
        int line = 0;
        for (const AsmStatement& st : f.Active(defs)) {
            if (!st.label.empty())
                label = st.label;
            if (st.Is("def_grass_wildmons") || st.Is("def_water_wildmons")) {
                how = st.Is("def_grass_wildmons") ? "grass" : "water";
                slots.clear();
                line = st.line;
            } else if (st.Is("end_grass_wildmons") || st.Is("end_water_wildmons")) {
                if (!slots.empty() && slots.size() != 10)
                    f.Fail(st, "expected 10 slots");
                for (const Gen1Map* m : mapsOf[label])
                    AddTally(b, *m, slots,
                             how == "water" ? "Surfing"
                             : m->outdoor   ? "Grass"
                                            : "Walking",
                             how == "water" ? 2 : 1, line, rel);
                how.clear();
            } else if (st.Is("db") && !how.empty()) {
                if (st.args.size() != 2)
                    f.Fail(st, "expected level, species");
                slots.push_back(b.Species(st.args[1], f, st));
            }
        }
    }

    // Fishing: the Old Rod always hooks Magikarp, the Good Rod its two species; both
    // are counted on the maps the Super Rod's table names.
    AsmFile good = AsmFile::Load((root / dir / "data/wild/good_rod.asm").string(),
                                 dir + "/data/wild/good_rod.asm");
    std::vector<int> goodRod;
    for (const AsmStatement& st : good.Active(defs))
        if (st.Is("db") && st.args.size() == 2)
            goodRod.push_back(b.Species(st.args[1], good, st));
    const int magikarp = b.Species("MAGIKARP", good, AsmStatement{});
    std::string rel = dir + "/data/wild/super_rod.asm";
    AsmFile rod = AsmFile::Load((root / rel).string(), rel);
    std::vector<std::pair<const Gen1Map*, std::vector<int>>> superRod;
    std::map<std::string, std::vector<int>> groups;
    std::vector<std::pair<const Gen1Map*, std::string>> groupOf;
    std::string group;
    for (const AsmStatement& st : rod.Active(defs)) {
        if (!st.label.empty())
            group = st.label;
        auto mapArg = [&]() {
            const Gen1Map* m = b.Map(st.args[0]);
            if (!m)
                rod.Fail(st, "unknown map " + st.args[0]);
            return m;
        };
        if (st.Is("dbw") && st.args.size() == 2) {
            groupOf.emplace_back(mapArg(), st.args[1]);
        } else if (st.Is("db") && st.args.size() == 9) {
            std::vector<int> s;
            for (std::size_t i = 1; i < 9; i += 2)
                s.push_back(b.Species(st.args[i], rod, st));
            superRod.emplace_back(mapArg(), s);
        } else if (st.Is("db") && st.args.size() == 2 && !group.empty()) {
            groups[group].push_back(b.Species(st.args[1], rod, st));
        }
    }
    for (const auto& [m, g2] : groupOf) {
        auto it = groups.find(g2);
        if (it == groups.end())
            FailAt(rel, 0, "no fishing group " + g2);
        superRod.emplace_back(m, it->second);
    }
    for (const auto& [m, species] : superRod) {
        std::vector<int> order;
        std::map<int, std::array<bool, 3>> rods;
        auto mark = [&](int s, int r) {
            if (!rods.count(s))
                order.push_back(s);
            rods[s][static_cast<std::size_t>(r)] = true;
        };
        mark(magikarp, 0);
        for (int s : goodRod)
            mark(s, 1);
        for (int s : species)
            mark(s, 2);
        for (int s : order) {
            const auto& r = rods[s];
            b.Add(*m, RodText(r[0], r[1], r[2]), s, 7, 3, "", 0, rel);
        }
    }
}

// Trades (the map each is used on is noted in the table) and the Game Corner's prizes.
void Gen1TradesAndPrizes(Gen1Records& b, const fs::path& root, const Gen1Game& g)
{
    std::set<std::string> defs;
    if (*g.define)
        defs.insert(g.define);
    const std::string dir = g.dir;
    std::string rel = dir + "/data/events/trades.asm";
    AsmFile trades = AsmFile::Load((root / rel).string(), rel);
    for (const AsmStatement& st : trades.Active(defs)) {
        if (!st.Is("npctrade"))
            continue;
        if (st.args.size() < 2)
            trades.Fail(st, "npctrade needs the species given and got");
        const std::string used = "used in ";
        if (st.comment.rfind(used, 0) != 0)
            continue; // a trade no map offers
        const Gen1Map* m = b.Map(st.comment.substr(used.size()));
        if (!m)
            trades.Fail(st, "unknown map in " + st.comment);
        int give = b.Species(st.args[0], trades, st), get = b.Species(st.args[1], trades, st);
        b.Add(*m, "Trade, for " + b.SpeciesName(give), get, 9, 8, "trade", st.line, rel);
    }
    rel = dir + "/data/events/prizes.asm";
    AsmFile prizes = AsmFile::Load((root / rel).string(), rel);
    const Gen1Map* room = b.Map("GAME_CORNER_PRIZE_ROOM");
    if (!room)
        FailAt(dir + "/constants/map_constants.asm", 0, "no GAME_CORNER_PRIZE_ROOM");
    for (const char* label : {"PrizeMenuMon1Entries", "PrizeMenuMon2Entries"}) {
        auto block = prizes.Block(label, defs);
        if (!block)
            FailAt(rel, 0, std::string("no ") + label);
        for (const AsmStatement& st : *block)
            if (st.Is("db") && st.args.size() == 1 && !Unquote(st.args[0]))
                b.Add(*room, "Game Corner prize", b.Species(st.args[0], prizes, st), 8, 7, "prize",
                      st.line, rel);
    }
}

// The hand-written rows of the first generation: one-time battles and gifts.
void Gen1Handwritten(Gen1Records& b, const fs::path& staging, const Gen1Game& g)
{
    TsvTable t = ReadTsv((staging / "handwritten_rby.tsv").string(), "dataset/handwritten_rby.tsv");
    int cEvent = t.Column("event"), cSpecies = t.Column("species"), cMap = t.Column("map"),
        cSub = t.Column("sublocation"), cGames = t.Column("games");
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        std::vector<std::string> games = Split(t.Field(r, cGames), " ");
        if (std::find(games.begin(), games.end(), g.token) == games.end())
            continue;
        const Gen1Map* m = b.Map(t.Field(r, cMap));
        if (!m)
            t.Fail(r, "the map " + t.Field(r, cMap) + " is not in " + g.dir + "'s maps");
        int s = b.SpeciesOrZero(t.Field(r, cSpecies));
        if (s == 0)
            t.Fail(r, "unknown first-generation species " + t.Field(r, cSpecies));
        b.Add(*m, t.Field(r, cSub), s, 8, 7, t.Field(r, cEvent), t.Line(r), t.name);
        // The row's sub-location is written as it is, not shortened.
        b.out.back().subLocation = t.Field(r, cSub);
    }
}

void Gen1Items(Gen1Records& b, const fs::path& root, const Gen1Game& g,
               const std::vector<std::string>& itemNames, const AsmConstants& itemConstants)
{
    std::string rel = std::string(g.dir) + "/map_items.tsv";
    TsvTable t = ReadTsv((root / rel).string(), rel);
    int cMap = t.Column("map"), cKind = t.Column("kind"), cItem = t.Column("item");
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const Gen1Map* m = b.Map(t.Field(r, cMap));
        if (!m)
            t.Fail(r, "unknown map " + t.Field(r, cMap));
        const std::string& kind = t.Field(r, cKind);
        if (kind != "ball" && kind != "hidden")
            t.Fail(r, "kind must be ball or hidden, not " + kind);
        std::string c = t.Field(r, cItem);
        int item = 0;
        if (c.rfind("TM_", 0) == 0 || c.rfind("HM_", 0) == 0) {
            auto n = itemConstants.Find(c.substr(3) + "_TMNUM");
            if (n && *n >= 1 && *n <= 50)
                item = static_cast<int>(*n) + kRbyFirstTm - 1;
            else if (n && *n > 50 && *n <= 55)
                item = static_cast<int>(*n) - 50 + kRbyFirstHm - 1;
        } else if (auto v = itemConstants.Find(c)) {
            item = static_cast<int>(*v);
        }
        if (item < 1 || item > 255 || itemNames[static_cast<std::size_t>(item)].empty())
            t.Fail(r, "unknown item " + c);
        b.AddItem(*m, kind == "ball" ? "Item ball" : "Hidden item",
                  itemNames[static_cast<std::size_t>(item)], t.Line(r), rel);
    }
}

// rby_items.tsv: the first generation's items in its own numbering with our two
// description lines (the hand-written rows first, else Crystal's lines of the item of
// that name without the facts of the second generation: prices, wild holders), and
// the item list: the named items alphabetically, then TM01..TM50 and HM01..HM05.
void WriteRbyItems(const fs::path& staging, const std::vector<std::string>& names,
                   const Items& crystalItems)
{
    TsvTable hand = ReadTsv((staging / "handwritten_items_rby.tsv").string(),
                            "dataset/handwritten_items_rby.tsv");
    std::map<std::string, std::pair<std::string, std::string>> lines;
    std::set<std::string> used;
    for (std::size_t r = 0; r < hand.Rows(); ++r) {
        if (hand.Text(r, "source").empty())
            hand.Fail(r, "every row needs a source");
        std::string l2 = hand.Text(r, "line2") == "-" ? "" : hand.Text(r, "line2");
        if (CharCount(hand.Text(r, "line1")) > 20 || CharCount(l2) > 20 ||
            hand.Text(r, "line1").empty())
            hand.Fail(r, "description lines hold 1..20 characters");
        lines[hand.Text(r, "item")] = {hand.Text(r, "line1"), l2};
    }
    TsvTable desc =
        ReadTsv((staging / "item_descriptions.tsv").string(), "dataset/item_descriptions.tsv");
    std::map<std::string, std::pair<std::string, std::string>> crystalLines;
    for (std::size_t r = 0; r < desc.Rows(); ++r) {
        int k = desc.Number(r, "item", 1, kOrdinaryItems);
        std::string l2 = desc.Text(r, "line2");
        if (l2.find("Price") != std::string::npos || l2.find("Wild ") != std::string::npos)
            l2.clear();
        crystalLines[crystalItems.names[static_cast<std::size_t>(k)]] = {desc.Text(r, "line1"), l2};
    }
    std::vector<int> listed;
    std::set<std::string> listedNames;
    for (int k = 1; k <= kRbyOrdinaryItems; ++k) {
        const std::string& n = names[static_cast<std::size_t>(k)];
        bool badge = n.size() > 5 && n.compare(n.size() - 5, 5, "BADGE") == 0;
        if (!n.empty() && !badge && listedNames.insert(n).second)
            listed.push_back(k);
    }
    std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
        return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
    });
    for (int k = kRbyFirstTm; k < kRbyFirstTm + 50; ++k)
        listed.push_back(k);
    for (int k = kRbyFirstHm; k < kRbyFirstHm + 5; ++k)
        listed.push_back(k);
    std::vector<std::vector<std::string>> rows;
    for (int k = 1; k <= 255; ++k) {
        const std::string& n = names[static_cast<std::size_t>(k)];
        std::pair<std::string, std::string> d;
        auto pos = std::find(listed.begin(), listed.end(), k);
        bool inList = pos != listed.end();
        if (k <= kRbyOrdinaryItems && inList) {
            if (lines.count(n))
                d = lines[n];
            else if (crystalLines.count(n) && !crystalLines[n].first.empty() &&
                     crystalLines[n].first.rfind("Held", 0) != 0)
                d = crystalLines[n];
            else
                throw ImportError("dataset/handwritten_items_rby.tsv: the item " + n +
                                  " needs its description lines");
            used.insert(n);
        }
        rows.push_back({std::to_string(k), n, d.first, d.second,
                        inList ? std::to_string(pos - listed.begin() + 1) : std::string()});
    }
    for (const auto& [n, l] : lines)
        if (!used.count(n))
            throw ImportError("dataset/handwritten_items_rby.tsv: no listed item " + n);
    WriteTsv((staging / "rby_items.tsv").string(), {"item", "name", "line1", "line2", "pos"}, rows);
}

} // namespace

// ---- The import step -------------------------------------------------------------

void ImportOtherGames(const std::string& gamedataDir, const std::string& stagingDir)
{
    const fs::path root(gamedataDir), staging(stagingDir);
    CrystalTables crystal = LoadCrystal(root);

    std::map<std::string, std::vector<Record>> records; // by game name
    records["Gold"] = SecondGenerationRecords(root, staging, crystal, "_GOLD", "G");
    records["Silver"] = SecondGenerationRecords(root, staging, crystal, "_SILVER", "S");

    // The first generation's item table (its own numbering) and species names.
    std::vector<std::unique_ptr<AsmFile>> files;
    const AsmFile& rbItemConstantsFile =
        Keep(files, root, "red-blue", "constants/item_constants.asm");
    AsmConstants rbItems;
    rbItems.AddFile(rbItemConstantsFile);
    std::vector<std::string> rbyItemNames(256);
    {
        const AsmFile& names = Keep(files, root, "red-blue", "data/items/names.asm");
        int n = 0;
        for (const AsmStatement& st : names.Active())
            if (st.Is("li") && !st.args.empty()) {
                auto s = Unquote(st.args[0]);
                if (!s)
                    names.Fail(st, "li needs one quoted name");
                if (++n >= kRbyFirstHm)
                    break;
                std::string name = GameText(*s);
                rbyItemNames[static_cast<std::size_t>(n)] =
                    name.find('?') != std::string::npos ? "" : name;
            }
        for (int h = 1; h <= 5; ++h)
            rbyItemNames[static_cast<std::size_t>(kRbyFirstHm + h - 1)] = "HM0" + std::to_string(h);
        for (int t = 1; t <= 50; ++t)
            rbyItemNames[static_cast<std::size_t>(kRbyFirstTm + t - 1)] =
                std::string("TM") + static_cast<char>('0' + t / 10) +
                static_cast<char>('0' + t % 10);
    }
    AsmConstants ck;
    const AsmFile& cPokemon = Keep(files, root, "crystal", "constants/pokemon_constants.asm");
    ck.AddFile(cPokemon);
    maps::Species crystalSpecies =
        ReadSpecies(ck, cPokemon.Name(), Keep(files, root, "crystal", "data/pokemon/names.asm"));
    std::map<std::string, int> speciesKeys = Gen1SpeciesKeys(crystalSpecies);

    // The first generation's places, Red/Blue's town map first.
    Gen1World world;
    std::map<std::string, std::vector<Gen1Map>> mapsOf;
    for (const char* dir : {"red-blue", "yellow"})
        mapsOf[dir] = ReadGen1Maps(Keep(files, root, dir, "constants/map_constants.asm"),
                                   Keep(files, root, dir, "data/maps/town_map_entries.asm"),
                                   Keep(files, root, dir, "data/maps/names.asm"));
    for (const Gen1Map& m : mapsOf["red-blue"]) {
        if (!m.outdoor || m.constant.rfind("UNUSED_MAP", 0) == 0)
            continue;
        for (const Place& c : crystal.places.places)
            if (c.number <= kMapPositions && SharedKey(c.name) == SharedKey(m.name) &&
                (c.name.find("CITY") != std::string::npos ||
                 c.name.find("TOWN") != std::string::npos ||
                 c.name.find("ISLAND") != std::string::npos ||
                 c.name.find("PLATEAU") != std::string::npos)) {
                auto [x, y] = crystal.points[static_cast<std::size_t>(c.number - 1)];
                world.towns.push_back(SharedTown{m.x, m.y, x, y});
            }
    }
    if (world.towns.size() != 11)
        FailAt("red-blue/data/maps/town_map_entries.asm", 0,
               "expected the 11 towns both maps share, found " +
                   std::to_string(world.towns.size()));
    int nextNumber = kPlaces + 1;
    for (const char* dir : {"red-blue", "yellow"})
        ResolvePlaces(world, mapsOf[dir], crystal, nextNumber);

    for (const Gen1Game& g : kGen1Games) {
        Gen1Records b(world, mapsOf[g.dir], speciesKeys, crystalSpecies.names);
        Gen1Wild(b, root, g);
        Gen1TradesAndPrizes(b, root, g);
        Gen1Handwritten(b, staging, g);
        Gen1Items(b, root, g, rbyItemNames, rbItems);
        OrderAndCheck(b.out, kMaxPlaceNumber);
        records[g.name] = std::move(b.out);
    }

    // Which games each place exists in: a place on a game's map or with its records.
    std::vector<std::string> games(static_cast<std::size_t>(nextNumber - 1), "------");
    auto mark = [&](int place, int game) {
        games.at(static_cast<std::size_t>(place - 1))[static_cast<std::size_t>(game)] =
            "RBYGSC"[game];
    };
    for (int p = 1; p <= kMapPositions; ++p)
        mark(p, 5);
    {
        // Gold and Silver have every landmark of theirs.
        AsmFile gsLandmarks =
            AsmFile::Load((root / "gold-silver/constants/landmark_constants.asm").string(),
                          "gold-silver/constants/landmark_constants.asm");
        std::set<std::string> have;
        for (const AsmStatement& st : gsLandmarks.Statements())
            if (st.Is("const") && !st.args.empty())
                have.insert(st.args[0]);
        for (const Place& c : crystal.places.places)
            if (c.number <= kMapPositions && have.count(crystal.maps.landmarkConstants.at(
                                                 static_cast<std::size_t>(c.landmark)))) {
                mark(c.number, 3);
                mark(c.number, 4);
            }
    }
    for (const Gen1Place& p : world.places)
        for (int g = 0; g < 3; ++g)
            mark(p.number, g);
    TsvTable crystalRecords = ReadTsv((staging / "mapdata.tsv").string(), "dataset/mapdata.tsv");
    for (std::size_t r = 0; r < crystalRecords.Rows(); ++r)
        mark(crystalRecords.Number(r, "place", 1, kPlaces), 5);
    for (int g = 0; g < 5; ++g)
        for (const Record& r : records[kGameNames[g]])
            mark(r.place, g);
    // A first-generation place the first generation's towns leave out (a place of
    // Crystal's only Kanto) is not on the first generation's map.
    for (int p = 1; p <= kMapPositions; ++p)
        if (crystal.places.places[static_cast<std::size_t>(p - 1)].landmark <
            crystal.places.kantoFirst)
            for (int g = 0; g < 3; ++g)
                if (games[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(g)] != '-')
                    throw ImportError("a Johto place in a first-generation game: " +
                                      crystal.places.places[static_cast<std::size_t>(p - 1)].name);

    // places2.tsv
    std::vector<std::vector<std::string>> rows;
    std::vector<const Gen1Place*> ours;
    for (const Gen1Place& p : world.places)
        if (p.number > kPlaces)
            ours.push_back(&p);
    std::sort(ours.begin(), ours.end(),
              [](const Gen1Place* a, const Gen1Place* b) { return a->number < b->number; });
    auto describe = [&](const Gen1Place& p) {
        std::set<int> kinds;
        int items = 0;
        for (const Record& r : records["Red"])
            if (r.place == p.number) {
                if (r.item)
                    ++items;
                else
                    kinds.insert(r.species);
            }
        for (const char* g : {"Blue", "Yellow"})
            for (const Record& r : records[g])
                if (r.place == p.number && !r.item)
                    kinds.insert(r.species);
        std::string d = p.kind + " of Kanto in Red, Blue and Yellow.";
        if (!kinds.empty())
            d += " " + std::to_string(kinds.size()) + (kinds.size() == 1 ? " kind" : " kinds") +
                 " of Pokemon to find.";
        if (items > 0)
            d += " " + std::to_string(items) + (items == 1 ? " item" : " items") + " in Red.";
        return d;
    };
    for (const Gen1Place* p : ours)
        rows.push_back({std::to_string(p->number), p->name, describe(*p)});
    WriteTsv((staging / "places2.tsv").string(), {"place", "name", "description"}, rows);

    rows.clear();
    for (std::size_t p = 0; p < games.size(); ++p)
        rows.push_back({std::to_string(p + 1), games[p]});
    WriteTsv((staging / "place_games.tsv").string(), {"place", "games"}, rows);

    // place_descriptions.tsv: each game's own description of every place it has, made
    // from its own records as Crystal's are made from Crystal's.
    rows.clear();
    for (int g = 0; g < 5; ++g) {
        const std::vector<Record>& own = records[kGameNames[g]];
        PlaceTable described = crystal.places;
        DescribePlaces(described, crystal.maps, own);
        std::map<int, std::string> kindOf;
        for (const Gen1Place& p : world.places)
            if (p.number > kPlaces)
                kindOf[p.number] = p.kind;
        for (std::size_t p = 0; p < games.size(); ++p) {
            if (games[p][static_cast<std::size_t>(g)] == '-')
                continue;
            const int number = static_cast<int>(p) + 1;
            std::string d;
            if (number <= kPlaces) {
                d = described.places.at(p).description;
            } else {
                d = kindOf.at(number) + " of Kanto.";
                std::string found = FoundAtPlace(number, own);
                if (!found.empty())
                    d += " " + found + ".";
            }
            rows.push_back({kGameNames[g], std::to_string(number), d});
        }
    }
    WriteTsv((staging / "place_descriptions.tsv").string(), {"game", "place", "description"}, rows);

    // map_points2.tsv: our positions, each listed after the nearest place of the
    // first generation that stands on one of Crystal's positions.
    rows.clear();
    int pos = kMapPositions;
    for (const Gen1Place& p : world.places) {
        if (p.pos != 0)
            continue;
        int follows = 0, best = 1 << 30;
        for (const Gen1Place& q : world.places)
            if (q.pos != 0) {
                int d = (q.cellX - p.cellX) * (q.cellX - p.cellX) +
                        (q.cellY - p.cellY) * (q.cellY - p.cellY);
                if (d < best) {
                    best = d;
                    follows = q.pos;
                }
            }
        rows.push_back({std::to_string(++pos), std::to_string(p.number),
                        std::to_string(p.point.first), std::to_string(p.point.second),
                        std::to_string(follows), std::to_string(p.cellX), std::to_string(p.cellY)});
    }
    WriteTsv((staging / "map_points2.tsv").string(),
             {"pos", "place", "x", "y", "follows", "town_map_x", "town_map_y"}, rows);

    rows.clear();
    for (int g = 0; g < 5; ++g)
        for (const Record& r : records[kGameNames[g]])
            rows.push_back({kGameNames[g], std::to_string(r.place), r.subLocation,
                            r.item ? "item" : "pokemon",
                            r.item ? r.itemName : std::to_string(r.species), std::to_string(r.day),
                            std::to_string(r.item ? 0 : r.code), r.map});
    WriteTsv((staging / "mapdata_games.tsv").string(),
             {"game", "place", "sublocation", "kind", "object", "day", "code", "map"}, rows);

    rows.clear();
    for (int k : GoldSilverItemOrder(root, crystal))
        rows.push_back(
            {std::to_string(rows.size() + 1), crystal.items.names[static_cast<std::size_t>(k)]});
    WriteTsv((staging / "gs_item_order.tsv").string(), {"pos", "name"}, rows);

    WriteRbyItems(staging, rbyItemNames, crystal.items);
}

} // namespace qw::import
