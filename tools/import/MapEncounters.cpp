// Wild encounters of Crystal: grass by time of day, surfing, fishing with the three
// rods, headbutt trees, rock smash and the Pokemon that only a swarm brings.
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "import/MapModel.h"

namespace qw::import::maps {

namespace {

// Times of day as bits: 1 morning, 2 day, 4 night.
constexpr int kMorn = 1, kDay = 2, kNite = 4, kAll = 7;

int CodeOfMask(int mask)
{
    return TimeCode(mask & kMorn, mask & kDay, mask & kNite);
}

// Species in order of first appearance with a value per species.
struct Tally {
    std::vector<int> order;
    std::map<int, int> value;
    int& operator[](int s)
    {
        if (!value.count(s))
            order.push_back(s);
        return value[s];
    }
};

// Statements under each label, labels that stand together sharing the rows after them.
std::map<std::string, std::vector<AsmStatement>> LocalBlocks(const AsmFile& f,
                                                             const std::set<std::string>& defines)
{
    std::map<std::string, std::vector<AsmStatement>> out;
    std::vector<std::string> labels;
    bool rows = false;
    for (const AsmStatement& st : f.Active(defines)) {
        if (!st.label.empty()) {
            if (rows)
                labels.clear();
            rows = false;
            labels.push_back(st.label);
            out[st.label];
        }
        if (st.op.empty())
            continue;
        rows = true;
        for (const std::string& l : labels)
            out[l].push_back(st);
    }
    return out;
}

class Builder {
  public:
    Builder(const MapIndex& maps, const PlaceTable& places) : maps_(maps), places_(places) {}

    void Add(const GameMap& m, const std::string& how, int species, int code, int method,
             const AsmFile& f, int line)
    {
        Record r;
        r.place = places_.PlaceOfLandmark(m.landmark);
        r.part = MapPart(m.constant, maps_.landmarkConstants[static_cast<std::size_t>(m.landmark)]);
        r.how = how;
        r.subLocation = SubLocation(r.part, how);
        if (r.subLocation.empty())
            f.Fail(line, "the sub-location of " + m.constant + " does not fit 30 characters");
        r.species = species;
        r.code = code;
        r.map = m.constant;
        r.mapOrder = m.order;
        r.method = method;
        out.push_back(r);
    }
    std::vector<Record> out;

  private:
    const MapIndex& maps_;
    const PlaceTable& places_;
};

std::string GrassHow(const GameMap& m)
{
    return m.environment == "ROUTE" || m.environment == "TOWN" ? "Grass" : "Walking";
}

const GameMap& MapOf(const MapIndex& maps, const AsmFile& f, const AsmStatement& st)
{
    if (st.args.empty())
        f.Fail(st, "a map is missing");
    const GameMap* m = maps.ByConstant(st.args[0]);
    if (!m)
        f.Fail(st, "unknown map " + st.args[0]);
    return *m;
}

struct WildTable {
    const GameMap* map = nullptr;
    std::vector<int> slots; // species per slot
    int line = 0;
};

// def_grass_wildmons / def_water_wildmons blocks.
std::vector<WildTable> ReadWild(const AsmFile& f, const char* def, const char* end, int rateArgs,
                                int slotsPerTable, const MapIndex& maps, const Species& species,
                                const std::set<std::string>& defines)
{
    std::vector<WildTable> out;
    WildTable* cur = nullptr;
    bool rates = false;
    for (const AsmStatement& st : f.Active(defines)) {
        if (st.Is(def)) {
            out.push_back(WildTable{&MapOf(maps, f, st), {}, st.line});
            cur = &out.back();
            rates = false;
        } else if (st.Is(end)) {
            if (!cur)
                f.Fail(st, std::string(end) + " without " + def);
            if (static_cast<int>(cur->slots.size()) != slotsPerTable)
                f.Fail(st, "the table of " + cur->map->constant + " has " +
                               std::to_string(cur->slots.size()) + " slots, expected " +
                               std::to_string(slotsPerTable));
            cur = nullptr;
        } else if (cur && st.Is("db")) {
            if (!rates) {
                if (static_cast<int>(st.args.size()) != rateArgs)
                    f.Fail(st, "expected the encounter rates");
                rates = true;
            } else {
                if (st.args.size() != 2)
                    f.Fail(st, "expected level, species");
                cur->slots.push_back(species.Number(st.args[1], f, st));
            }
        }
    }
    if (cur)
        f.Fail(cur->line, std::string(def) + " without " + end);
    return out;
}

} // namespace

int Species::Number(const std::string& constant, const AsmFile& file, const AsmStatement& at) const
{
    auto it = byConstant.find(constant);
    if (it == byConstant.end())
        file.Fail(at, "unknown species " + constant);
    return it->second;
}

Species ReadSpecies(const AsmConstants& constants, const std::string& constantsFile,
                    const AsmFile& namesAsm)
{
    Species s;
    for (const auto& [name, value] : constants.EnumeratedIn(constantsFile)) {
        if (value < 1 || value > 251 || s.byConstant.size() == 251)
            continue;
        s.byConstant.emplace(name, static_cast<int>(value));
    }
    if (s.byConstant.size() != 251)
        FailAt(constantsFile, 0, "expected 251 species constants");
    s.names.push_back("");
    for (const AsmStatement& st : namesAsm.Active()) {
        if (!st.Is("dname") || s.names.size() > 251)
            continue;
        auto n = Unquote(st.args.empty() ? "" : st.args[0]);
        if (!n)
            namesAsm.Fail(st, "dname needs a quoted name");
        std::string name = *n;
        for (auto [sign, text] :
             {std::pair{"\xE2\x99\x80", " F"}, std::pair{"\xE2\x99\x82", " M"}}) {
            std::size_t at;
            while ((at = name.find(sign)) != std::string::npos)
                name.replace(at, 3, text);
        }
        s.names.push_back(name);
    }
    if (s.names.size() != 252)
        FailAt(namesAsm.Name(), 0, "expected 251 species names");
    return s;
}

WildSources LoadWildSources(const std::function<AsmFile(const std::string&)>& load,
                            const AsmConstants& constants, std::set<std::string> defines,
                            const AsmFile* swarmWater)
{
    return {load("data/wild/johto_grass.asm"),
            load("data/wild/kanto_grass.asm"),
            load("data/wild/johto_water.asm"),
            load("data/wild/kanto_water.asm"),
            load("data/wild/fish.asm"),
            load("data/wild/treemon_maps.asm"),
            load("data/wild/treemons.asm"),
            load("data/wild/swarm_grass.asm"),
            load("data/wild/bug_contest_mons.asm"),
            load("data/events/npc_trades.asm"),
            &constants,
            std::move(defines),
            swarmWater,
            nullptr};
}

std::vector<SwarmTable> ReadSwarms(const AsmFile& f, const MapIndex& maps, const Species& species,
                                   const std::set<std::string>& defines)
{
    std::vector<SwarmTable> out;
    bool rates = false;
    for (const AsmStatement& st : f.Active(defines)) {
        // Crystal opens a table with map_id, Gold and Silver with def_grass_wildmons.
        if (st.Is("map_id") || st.Is("def_grass_wildmons")) {
            out.push_back(SwarmTable{MapOf(maps, f, st).constant, {}, st.line});
            rates = false;
        } else if (st.Is("db") && !out.empty()) {
            if (st.args.size() == 1 && st.args[0] == "-1")
                break;
            if (!rates) {
                rates = true;
                continue;
            }
            if (st.args.size() != 2)
                f.Fail(st, "expected level, species");
            out.back().species.push_back(species.Number(st.args[1], f, st));
        }
    }
    return out;
}

std::map<std::string, std::set<int>> FishSwarmGroups(const AsmFile& fish, const Species& species,
                                                     const std::set<std::string>& defines)
{
    std::map<std::string, std::set<int>> out;
    for (const auto& [label, rows] : LocalBlocks(fish, defines)) {
        std::size_t at = label.find("_Swarm_");
        if (at == std::string::npos || label.empty() || label[0] != '.')
            continue;
        std::set<int>& group = out[Squeeze(label.substr(1, at - 1))];
        for (const AsmStatement& st : rows)
            if (st.Is("db") && st.args.size() == 3)
                group.insert(species.Number(st.args[1], fish, st));
    }
    return out;
}

std::vector<Record> WildRecords(const WildSources& src, const MapIndex& maps,
                                const PlaceTable& places, const Species& species)
{
    Builder b(maps, places);

    // Grass: one record per map and species, the times it appears in combined.
    std::map<std::string, std::set<int>> grassSpecies;
    for (const AsmFile* f : {&src.johtoGrass, &src.kantoGrass})
        for (const WildTable& t : ReadWild(*f, "def_grass_wildmons", "end_grass_wildmons", 3, 21,
                                           maps, species, src.defines)) {
            Tally tally;
            for (std::size_t i = 0; i < t.slots.size(); ++i)
                tally[t.slots[i]] |= i < 7 ? kMorn : i < 14 ? kDay : kNite;
            for (int s : tally.order) {
                b.Add(*t.map, GrassHow(*t.map), s, CodeOfMask(tally.value[s]), 1, *f, t.line);
                grassSpecies[t.map->constant].insert(s);
            }
        }

    // Fishing groups: the rows of each rod, and the day/night pairs of TimeFishGroups.
    auto blocks = LocalBlocks(src.fish, src.defines);
    std::vector<std::pair<int, int>> timeGroups;
    auto timeBlock = src.fish.Block("TimeFishGroups", src.defines);
    if (!timeBlock)
        FailAt(src.fish.Name(), 0, "no TimeFishGroups table");
    for (const AsmStatement& st : *timeBlock)
        if (st.Is("db")) {
            if (st.args.size() != 4)
                src.fish.Fail(st, "expected day species, level, night species, level");
            timeGroups.emplace_back(species.Number(st.args[0], src.fish, st),
                                    species.Number(st.args[2], src.fish, st));
        }
    std::map<std::string, std::array<std::string, 3>> fishGroups; // squeezed name -> rod labels
    auto groupBlock = src.fish.Block("FishGroups", src.defines);
    if (!groupBlock)
        FailAt(src.fish.Name(), 0, "no FishGroups table");
    for (const AsmStatement& st : *groupBlock)
        if (st.Is("fishgroup")) {
            if (st.args.size() != 4 || st.args[1].size() < 5 || st.args[1][0] != '.')
                src.fish.Fail(st, "fishgroup needs chance and three rod labels");
            std::string name = st.args[1].substr(1);
            if (name.size() < 4 || name.compare(name.size() - 4, 4, "_Old") != 0)
                src.fish.Fail(st, "the old rod label should end in _Old");
            name.resize(name.size() - 4);
            std::array<std::string, 3> rods{};
            for (int r = 0; r < 3; ++r) {
                rods[static_cast<std::size_t>(r)] = st.args[static_cast<std::size_t>(r) + 1];
                if (!blocks.count(rods[static_cast<std::size_t>(r)]))
                    src.fish.Fail(st, "no rows for " + st.args[static_cast<std::size_t>(r) + 1]);
            }
            fishGroups[Squeeze(name)] = rods;
        }

    // Water: surfing, then fishing on the same map.
    for (const AsmFile* f : {&src.johtoWater, &src.kantoWater})
        for (const WildTable& t : ReadWild(*f, "def_water_wildmons", "end_water_wildmons", 1, 3,
                                           maps, species, src.defines)) {
            Tally surf;
            for (int s : t.slots)
                surf[s] = kAll;
            for (int s : surf.order)
                b.Add(*t.map, "Surfing", s, 7, 2, *f, t.line);

            const std::string& group = t.map->fishGroup;
            if (group == "FISHGROUP_NONE")
                continue;
            auto g = fishGroups.find(
                Squeeze(group.rfind("FISHGROUP_", 0) == 0 ? group.substr(10) : group));
            if (g == fishGroups.end())
                FailAt("crystal/data/maps/maps.asm", t.map->line, "no fishing group " + group);
            // Times per rod and species.
            Tally order;
            std::map<int, std::array<int, 3>> masks;
            for (int r = 0; r < 3; ++r)
                for (const AsmStatement& st : blocks[g->second[static_cast<std::size_t>(r)]]) {
                    if (!st.Is("db"))
                        continue;
                    auto mark = [&](int s, int mask) {
                        order[s];
                        masks[s][static_cast<std::size_t>(r)] |= mask;
                    };
                    if (st.args.size() == 3) {
                        mark(species.Number(st.args[1], src.fish, st), kAll);
                    } else if (st.args.size() == 2 && st.args[1].rfind("time_group", 0) == 0) {
                        auto n = ParseAsmNumber(Trim(st.args[1].substr(10)));
                        if (!n || *n < 0 || *n >= static_cast<long long>(timeGroups.size()))
                            src.fish.Fail(st, "unknown time group " + st.args[1]);
                        mark(timeGroups[static_cast<std::size_t>(*n)].first, kMorn | kDay);
                        mark(timeGroups[static_cast<std::size_t>(*n)].second, kNite);
                    } else {
                        src.fish.Fail(st, "expected chance, species, level or a time group");
                    }
                }
            // One record per species and set of times, naming the rods.
            for (int s : order.order) {
                const auto& m = masks[s];
                std::vector<int> done;
                for (int r = 0; r < 3; ++r) {
                    int mask = m[static_cast<std::size_t>(r)];
                    if (mask == 0 || std::find(done.begin(), done.end(), mask) != done.end())
                        continue;
                    done.push_back(mask);
                    b.Add(*t.map, RodText(m[0] == mask, m[1] == mask, m[2] == mask), s,
                          CodeOfMask(mask), 3, *f, t.line);
                }
            }
        }

    // Headbutt trees and rock smash.
    const AsmConstants& k = *src.constants;
    auto setsBlock = src.treemons.Block("TreeMons", src.defines);
    if (!setsBlock)
        FailAt(src.treemons.Name(), 0, "no TreeMons table");
    std::vector<std::string> setLabels;
    for (const AsmStatement& st : *setsBlock)
        if (st.Is("dw") && st.args.size() == 1)
            setLabels.push_back(st.args[0]);
    auto setRows = [&](const std::string& setConstant, const AsmFile& f, const AsmStatement& at) {
        auto v = k.Find(setConstant);
        if (!v || *v < 0 || *v >= static_cast<long long>(setLabels.size()))
            f.Fail(at, "unknown tree set " + setConstant);
        auto rows = src.treemons.Block(setLabels[static_cast<std::size_t>(*v)], src.defines);
        if (!rows)
            FailAt(src.treemons.Name(), 0, "no table " + setLabels[static_cast<std::size_t>(*v)]);
        // Tables end in -1: the first is the common one, the second the rare one.
        std::vector<std::vector<int>> tables(1);
        for (const AsmStatement& st : *rows) {
            if (!st.Is("db"))
                continue;
            if (st.args.size() == 1 && st.args[0] == "-1")
                tables.emplace_back();
            else if (st.args.size() == 3)
                tables.back().push_back(species.Number(st.args[1], src.treemons, st));
            else
                src.treemons.Fail(st, "expected chance, species, level");
        }
        return tables;
    };
    for (const char* table : {"TreeMonMaps", "RockMonMaps"}) {
        bool rock = std::string(table) == "RockMonMaps";
        auto rows = src.treemonMaps.Block(table, src.defines);
        if (!rows)
            FailAt(src.treemonMaps.Name(), 0, std::string("no ") + table + " table");
        for (const AsmStatement& st : *rows) {
            if (!st.Is("treemon_map"))
                continue;
            if (st.args.size() != 2)
                src.treemonMaps.Fail(st, "treemon_map needs map and set");
            const GameMap& m = MapOf(maps, src.treemonMaps, st);
            auto tables = setRows(st.args[1], src.treemonMaps, st);
            Tally tally; // 1 common, 2 rare
            for (std::size_t i = 0; i < tables.size() && i < 2; ++i)
                for (int s : tables[i])
                    tally[s] |= i == 0 ? 1 : 2;
            for (int s : tally.order) {
                if (rock)
                    b.Add(m, "Smashed rocks", s, 10, 5, src.treemonMaps, st.line);
                else
                    b.Add(m, tally.value[s] == 2 ? "Rare headbutt trees" : "Headbutt trees", s, 11,
                          4, src.treemonMaps, st.line);
            }
        }
    }

    // Pokemon that only a swarm brings into the grass.
    for (const SwarmTable& t : ReadSwarms(src.swarmGrass, maps, species, src.defines)) {
        const GameMap& m = *maps.ByConstant(t.map);
        Tally tally;
        for (int s : t.species)
            if (!grassSpecies[t.map].count(s))
                tally[s] = 1;
        for (int s : tally.order)
            b.Add(m, GrassHow(m) + ", swarm", s, 8, 6, src.swarmGrass, t.line);
    }

    // Pokemon that only a swarm brings into the water (Gold and Silver).
    if (src.swarmWater) {
        std::map<std::string, std::set<int>> surfSpecies;
        for (const AsmFile* f : {&src.johtoWater, &src.kantoWater})
            for (const WildTable& t : ReadWild(*f, "def_water_wildmons", "end_water_wildmons", 1, 3,
                                               maps, species, src.defines))
                surfSpecies[t.map->constant].insert(t.slots.begin(), t.slots.end());
        for (const WildTable& t :
             ReadWild(*src.swarmWater, "def_water_wildmons", "end_water_wildmons", 1, 3, maps,
                      species, src.defines)) {
            Tally tally;
            for (int s : t.slots)
                if (!surfSpecies[t.map->constant].count(s))
                    tally[s] = 1;
            for (int s : tally.order)
                b.Add(*t.map, "Surfing, swarm", s, 8, 6, *src.swarmWater, t.line);
        }
    }
    return b.out;
}

} // namespace qw::import::maps
