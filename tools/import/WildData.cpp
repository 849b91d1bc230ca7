// Where each species is met in the wild in each game: the facts the encyclopedia texts
// name ("Route 29, grass"). Encounter records for the map come from the map import.
#include <algorithm>
#include <cctype>
#include <set>

#include "import/GameSources.h"
#include "import/Strings.h"
#include "import/Texts.h"

namespace qw::import {

namespace {

using Places = std::vector<std::vector<WildPlace>>;

void Add(Places& p, int species, const std::string& place, const std::string& how,
         const std::string& time = {})
{
    if (species < 1 || species > 251)
        return;
    auto& list = p[static_cast<std::size_t>(species - 1)];
    for (auto& w : list)
        if (w.place == place && w.how == how) {
            if (!time.empty() && w.times.find(time) == std::string::npos)
                w.times += (w.times.empty() ? "" : " ") + time;
            return;
        }
    list.push_back(WildPlace{place, how, time});
}

bool IsFloor(const std::string& w)
{
    // 1F, B1F, 2F, ...
    if (w.size() < 2 || w.back() != 'F')
        return false;
    std::size_t i = w[0] == 'B' ? 1 : 0;
    if (i >= w.size() - 1)
        return false;
    for (std::size_t k = i; k + 1 < w.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(w[k])))
            return false;
    return true;
}

// A place name from words, without floors and the Safari Zone's areas.
std::string PlaceName(std::vector<std::string> words)
{
    while (!words.empty() && IsFloor(words.back()))
        words.pop_back();
    if (words.size() >= 2 && words[0] == "Safari" && words[1] == "Zone")
        words.resize(2);
    std::string out;
    for (const auto& w : words)
        out += (out.empty() ? "" : " ") + w;
    if (out == "Mt Moon")
        out = "Mt. Moon";
    if (out == "Digletts Cave")
        out = "Diglett's Cave";
    return out;
}

// "MT_MOON_B1F" -> "Mt. Moon"
std::string PlaceFromConstant(const std::string& c)
{
    std::vector<std::string> words = Words(c, '_');
    for (std::string& w : words)
        if (!IsFloor(w))
            w = TitleCase(w);
    return PlaceName(words);
}

// "MtMoonB1F" -> "Mt. Moon", "Route24" -> "Route 24"
std::string PlaceFromCamel(const std::string& s)
{
    std::vector<std::string> words;
    std::string cur;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        bool upper = std::isupper(static_cast<unsigned char>(ch));
        bool digit = std::isdigit(static_cast<unsigned char>(ch));
        bool prevDigit = !cur.empty() && std::isdigit(static_cast<unsigned char>(cur.back()));
        bool floorStart =
            (ch == 'B' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])));
        if (!cur.empty() && ((upper && !(prevDigit && ch == 'F')) ||
                             (digit && !prevDigit && cur != "B") || floorStart)) {
            words.push_back(cur);
            cur.clear();
        }
        cur += ch;
    }
    if (!cur.empty())
        words.push_back(cur);
    return PlaceName(words);
}

bool IsConstantName(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) ||
              std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// The species constants named in a row.
std::vector<int> SpeciesArgs(const AsmStatement& st, const std::map<std::string, int>& byConst)
{
    std::vector<int> out;
    for (const auto& a : st.args) {
        auto it = byConst.find(a);
        if (it != byConst.end())
            out.push_back(it->second);
    }
    return out;
}

void FirstGeneration(GameSources& src, const std::string& dir, const std::set<std::string>& defs,
                     const std::map<std::string, int>& byConst, Places& p)
{
    // Map names of each wild label, from the pointer table's comments.
    const AsmFile& ptr = src.File(dir + "/data/wild/grass_water.asm");
    std::map<std::string, std::vector<std::string>> names;
    for (const auto& st : ptr.Statements())
        if (st.Is("dw") && st.args.size() == 1) {
            std::string label = st.args[0];
            if (IsConstantName(st.comment))
                names[label].push_back(PlaceFromConstant(st.comment));
        }
    for (const auto& file : src.ListDir(dir + "/data/wild/maps", ".asm")) {
        const AsmFile& f = src.File(dir + "/data/wild/maps/" + file);
        std::string label, how;
        for (const auto& st : f.Active(defs)) {
            if (!st.label.empty())
                label = st.label;
            if (st.Is("def_grass_wildmons"))
                how = "grass";
            else if (st.Is("def_water_wildmons"))
                how = "surfing";
            else if (st.Is("end_grass_wildmons") || st.Is("end_water_wildmons"))
                how.clear();
            else if (st.Is("db") && !how.empty()) {
                if (st.args.size() != 2)
                    f.Fail(st, "expected level, species");
                const std::string suffix = "WildMons";
                if (label.size() <= suffix.size())
                    f.Fail(st, "encounter rows outside a WildMons block");
                std::vector<std::string> places = names[label];
                if (places.empty())
                    places.push_back(PlaceFromCamel(label.substr(0, label.size() - suffix.size())));
                for (int s : SpeciesArgs(st, byConst))
                    for (const auto& place : places)
                        Add(p, s, place, how);
            }
        }
    }
    // Fishing with the Super Rod: Red/Blue name a group per map, Yellow lists the
    // species on the map's row.
    const AsmFile& rod = src.File(dir + "/data/wild/super_rod.asm");
    std::map<std::string, std::vector<std::string>> groupMaps;
    std::string group;
    for (const auto& st : rod.Active(defs)) {
        if (!st.label.empty())
            group = st.label;
        if (st.Is("dbw") && st.args.size() == 2)
            groupMaps[st.args[1]].push_back(PlaceFromConstant(st.args[0]));
        else if (st.Is("db") && st.args.size() == 9)
            for (int s : SpeciesArgs(st, byConst))
                Add(p, s, PlaceFromConstant(st.args[0]), "fishing");
        else if (st.Is("db") && st.args.size() == 2 && groupMaps.count(group))
            for (int s : SpeciesArgs(st, byConst))
                for (const auto& place : groupMaps[group])
                    Add(p, s, place, "fishing");
    }
    const AsmFile& good = src.File(dir + "/data/wild/good_rod.asm");
    for (const auto& st : good.Active(defs))
        if (st.Is("db"))
            for (int s : SpeciesArgs(st, byConst))
                Add(p, s, "", "fishing");
}

// The place name of every map of a second-generation game, by NameKey of the map.
std::map<std::string, std::string> SecondGenerationMapPlaces(GameSources& src,
                                                             const std::string& dir)
{
    // Map -> landmark -> name.
    const AsmFile& lm = src.File(dir + "/data/maps/landmarks.asm");
    std::map<std::string, std::string> labelName;
    std::vector<std::string> landmarkLabels;
    for (const auto& st : lm.Statements()) {
        if (st.Is("landmark") && st.args.size() == 3)
            landmarkLabels.push_back(st.args[2]);
        if (!st.label.empty() && st.Is("db") && !st.args.empty())
            if (auto s = Unquote(st.args[0])) {
                std::string n;
                for (std::size_t i = 0; i < s->size(); ++i) {
                    if (s->compare(i, 5, "<BSP>") == 0) {
                        n += ' ';
                        i += 4;
                    } else if (s->compare(i, 2, "\xC2\xAF") == 0) {
                        n += ' ';
                        i += 1;
                    } else if ((*s)[i] != '@')
                        n += (*s)[i];
                }
                labelName[st.label] = TitleCase(n);
            }
    }
    AsmConstants lc;
    lc.AddFile(src.File(dir + "/constants/landmark_constants.asm"));
    const AsmFile& maps = src.File(dir + "/data/maps/maps.asm");
    std::map<std::string, std::string> mapPlace; // NameKey(map) -> place
    for (const auto& st : maps.Statements())
        if (st.Is("map") && st.args.size() >= 4) {
            auto v = lc.Find(st.args[3]);
            if (!v || *v < 0 || *v >= static_cast<long long>(landmarkLabels.size()))
                maps.Fail(st, "unknown landmark " + st.args[3]);
            auto n = labelName.find(landmarkLabels[static_cast<std::size_t>(*v)]);
            if (n == labelName.end())
                maps.Fail(st, "landmark without a name: " + st.args[3]);
            mapPlace[NameKey(st.args[0])] = n->second;
        }
    return mapPlace;
}

// The fishing group of every map of a second-generation game, by NameKey of the map.
std::map<std::string, std::string> SecondGenerationFishGroups(GameSources& src,
                                                              const std::string& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& st : src.File(dir + "/data/maps/maps.asm").Statements())
        if (st.Is("map") && st.args.size() >= 8)
            out[NameKey(st.args[0])] = st.args[7];
    return out;
}

void SecondGeneration(GameSources& src, const std::string& dir, const std::set<std::string>& defs,
                      const std::map<std::string, int>& byConst, Places& p)
{
    std::map<std::string, std::string> mapPlace = SecondGenerationMapPlaces(src, dir);
    auto placeOf = [&](const AsmFile& f, const AsmStatement& st, const std::string& map) {
        auto it = mapPlace.find(NameKey(map));
        if (it == mapPlace.end())
            f.Fail(st, "map " + map + " is not in maps.asm");
        return it->second;
    };

    std::map<std::string, std::string> fishGroups = SecondGenerationFishGroups(src, dir);
    std::vector<std::pair<std::string, std::string>> waterMaps; // NameKey(map), place
    static const char* const kTimes[] = {"morning", "day", "night"};
    for (const char* region : {"johto", "kanto"}) {
        const AsmFile& g = src.File(dir + "/data/wild/" + region + "_grass.asm");
        std::string place;
        int row = 0;
        for (const auto& st : g.Active(defs)) {
            if (st.Is("def_grass_wildmons")) {
                place = placeOf(g, st, st.args.at(0));
                row = -1; // the rates row comes first
            } else if (st.Is("end_grass_wildmons")) {
                place.clear();
            } else if (st.Is("db") && !place.empty()) {
                if (row++ < 0)
                    continue;
                if (st.args.size() != 2 || row > 21)
                    g.Fail(st, "expected 21 rows of level, species");
                for (int s : SpeciesArgs(st, byConst))
                    Add(p, s, place, "grass", kTimes[(row - 1) / 7]);
            }
        }
        const AsmFile& w = src.File(dir + "/data/wild/" + region + "_water.asm");
        place.clear();
        for (const auto& st : w.Active(defs)) {
            if (st.Is("def_water_wildmons")) {
                place = placeOf(w, st, st.args.at(0));
                waterMaps.emplace_back(NameKey(st.args.at(0)), place);
                row = -1;
            } else if (st.Is("end_water_wildmons")) {
                place.clear();
            } else if (st.Is("db") && !place.empty()) {
                if (row++ < 0)
                    continue;
                for (int s : SpeciesArgs(st, byConst))
                    Add(p, s, place, "surfing");
            }
        }
    }
    // Fishing on the maps with a water table, by the fishing group maps.asm gives the map:
    // the rows of its three rods and both species of the time groups they name.
    const AsmFile& fish = src.File(dir + "/data/wild/fish.asm");
    std::vector<std::vector<int>> timeGroups;
    std::map<std::string, std::vector<int>> rodRows;           // rod label -> species
    std::map<std::string, std::vector<std::string>> groupRods; // NameKey(group) -> rod labels
    std::string label;
    for (const auto& st : fish.Active(defs)) {
        if (!st.label.empty())
            label = st.label;
        if (st.Is("fishgroup") && st.args.size() == 4) {
            std::string name = st.args[1];
            const std::string old = "_Old";
            if (name.size() <= old.size() + 1 ||
                name.compare(name.size() - old.size(), old.size(), old) != 0)
                fish.Fail(st, "the old rod label should end in _Old");
            groupRods[NameKey(name.substr(0, name.size() - old.size()))] = {st.args[1], st.args[2],
                                                                            st.args[3]};
        } else if (st.Is("db") && label == "TimeFishGroups") {
            timeGroups.push_back(SpeciesArgs(st, byConst));
        } else if (st.Is("db") && st.args.size() >= 2) {
            if (st.args[1].rfind("time_group", 0) == 0) {
                auto n = ParseAsmNumber(Trim(st.args[1].substr(10)));
                if (!n || *n < 0)
                    fish.Fail(st, "unknown time group " + st.args[1]);
                rodRows[label].push_back(-1 - static_cast<int>(*n));
            } else {
                for (int sp : SpeciesArgs(st, byConst))
                    rodRows[label].push_back(sp);
            }
        }
    }
    for (const auto& [map, place] : waterMaps) {
        auto g = fishGroups.find(map);
        if (g == fishGroups.end() || g->second == "FISHGROUP_NONE")
            continue;
        std::string group = g->second.substr(g->second.rfind("FISHGROUP_", 0) == 0 ? 10 : 0);
        auto rods = groupRods.find(NameKey(group));
        if (rods == groupRods.end())
            fish.Fail(0, "no fishing group " + g->second);
        for (const std::string& rod : rods->second)
            for (int sp : rodRows[rod]) {
                if (sp > 0) {
                    Add(p, sp, place, "fishing");
                    continue;
                }
                std::size_t n = static_cast<std::size_t>(-1 - sp);
                if (n >= timeGroups.size())
                    fish.Fail(0, "unknown time group " + std::to_string(n));
                for (int t : timeGroups[n])
                    Add(p, t, place, "fishing");
            }
    }

    // Headbutt trees and smashed rocks, by the set each map names.
    const AsmFile& trees = src.File(dir + "/data/wild/treemons.asm");
    std::vector<std::string> setLabels;
    std::map<std::string, std::vector<int>> setSpecies;
    for (const auto& st : trees.Active(defs)) {
        if (!st.label.empty())
            label = st.label;
        if (label == "TreeMons" && st.Is("dw") && st.args.size() == 1)
            setLabels.push_back(st.args[0]);
        else if (st.Is("db"))
            for (int sp : SpeciesArgs(st, byConst))
                setSpecies[label].push_back(sp);
    }
    const AsmConstants& k = src.Constants(dir);
    const AsmFile& treeMaps = src.File(dir + "/data/wild/treemon_maps.asm");
    for (const auto& st : treeMaps.Active(defs)) {
        if (!st.label.empty())
            label = st.label;
        if (!st.Is("treemon_map") || st.args.size() != 2)
            continue;
        auto set = k.Find(st.args[1]);
        if (!set || *set < 0 || *set >= static_cast<long long>(setLabels.size()))
            treeMaps.Fail(st, "unknown tree set " + st.args[1]);
        for (int sp : setSpecies[setLabels[static_cast<std::size_t>(*set)]])
            Add(p, sp, placeOf(treeMaps, st, st.args[0]),
                label == "RockMonMaps" ? "rocks" : "trees");
    }
}

} // namespace

void LoadHandwrittenWild(GameSources& src, GameData& gd, const std::string& handwrittenPath)
{
    TsvTable t = ReadTsv(handwrittenPath, "dataset/handwritten.tsv");
    bool hasGames = false;
    for (const auto& h : t.header)
        hasGames = hasGames || h == "games";
    if (!hasGames)
        return;
    int cEvent = t.Column("event"), cSpecies = t.Column("species"), cMap = t.Column("map"),
        cGames = t.Column("games");
    std::map<std::string, int> byConst;
    for (const auto& s : gd.species)
        byConst[s.constant] = s.no;
    const std::map<std::string, std::string> mapPlace =
        SecondGenerationMapPlaces(src, "gold-silver");

    // The contest's species ("*") from Gold/Silver's own table.
    std::vector<int> contest;
    const AsmFile& cf = src.File("gold-silver/data/wild/bug_contest_mons.asm");
    if (auto block = cf.Block("ContestMons"))
        for (const auto& st : *block)
            if (st.Is("db") && st.args.size() == 4) {
                if (st.args[0] == "-1")
                    break;
                auto it = byConst.find(st.args[1]);
                if (it == byConst.end())
                    cf.Fail(st, "unknown species " + st.args[1]);
                if (std::find(contest.begin(), contest.end(), it->second) == contest.end())
                    contest.push_back(it->second);
            }

    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const std::string& event = t.Field(r, cEvent);
        std::string games = " " + t.Field(r, cGames) + " ";
        if (games.find(" GS ") == std::string::npos)
            continue;
        if (event != "static" && event != "weekday" && event != "roaming" && event != "swarm" &&
            event != "contest")
            continue;
        std::vector<int> who;
        if (t.Field(r, cSpecies) == "*") {
            who = contest;
        } else {
            auto it = byConst.find(t.Field(r, cSpecies));
            if (it == byConst.end())
                t.Fail(r, "unknown species " + t.Field(r, cSpecies));
            who.push_back(it->second);
        }
        std::string place;
        if (event != "roaming") {
            auto it = mapPlace.find(NameKey(t.Field(r, cMap)));
            if (it == mapPlace.end())
                t.Fail(r, "the map " + t.Field(r, cMap) + " is not in Gold/Silver's maps.asm");
            place = it->second;
        }
        for (const char* game : {"Gold", "Silver"})
            for (int s : who)
                Add(gd.wild.at(game), s, place, event);
    }
}

void LoadHandwrittenWildFirstGeneration(GameSources& src, GameData& gd, const std::string& path)
{
    TsvTable t = ReadTsv(path, "dataset/handwritten_rby.tsv");
    int cEvent = t.Column("event"), cSpecies = t.Column("species"), cMap = t.Column("map"),
        cSub = t.Column("sublocation"), cDays = t.Column("days"), cGames = t.Column("games"),
        cSource = t.Column("source");
    std::map<std::string, int> byConst;
    for (const auto& s : gd.species)
        byConst[s.constant] = s.no;
    // The map constants of each game folder, by NameKey.
    std::map<std::string, std::map<std::string, std::string>> mapsOf;
    auto mapConstant = [&](const std::string& dir, const std::string& map) -> std::string {
        auto& maps = mapsOf[dir];
        if (maps.empty())
            for (const auto& st : src.File(dir + "/constants/map_constants.asm").Statements())
                if (st.Is("map_const") && !st.args.empty())
                    maps[NameKey(st.args[0])] = st.args[0];
        auto it = maps.find(NameKey(map));
        return it == maps.end() ? std::string() : it->second;
    };
    struct Token {
        const char* token;
        const char* dir;
        std::vector<const char*> games;
    };
    static const Token kTokens[] = {{"RB", "red-blue", {"Red", "Blue"}},
                                    {"Y", "yellow", {"Yellow"}}};

    for (std::size_t r = 0; r < t.Rows(); ++r) {
        if (t.Field(r, cSource).empty() || t.Field(r, cSource) == "-")
            t.Fail(r, "every row needs a source");
        // One-time battles and gifts; only the battles are met in the wild. Prizes and
        // trades come from their own tables, and the games have no clock.
        const std::string& event = t.Field(r, cEvent);
        if (event != "static" && event != "gift")
            t.Fail(r, "the event must be static (a one-time battle) or gift, not " + event);
        if (t.Field(r, cDays) != "-")
            t.Fail(r, "the first generation has no days of the week: " + t.Field(r, cDays));
        std::size_t sub = CharCount(t.Field(r, cSub));
        if (sub < 1 || sub > 30)
            t.Fail(r, "the sub-location must have 1..30 characters: " + t.Field(r, cSub));
        auto it = byConst.find(t.Field(r, cSpecies));
        if (it == byConst.end() || it->second > 151)
            t.Fail(r, "unknown first-generation species " + t.Field(r, cSpecies));
        std::vector<std::string> games = Split(t.Field(r, cGames), " ");
        for (const std::string& g : games) {
            auto tok = std::find_if(std::begin(kTokens), std::end(kTokens),
                                    [&](const Token& k) { return g == k.token; });
            if (tok == std::end(kTokens))
                t.Fail(r, "games must be RB and/or Y, not \"" + t.Field(r, cGames) + "\"");
            std::string constant = mapConstant(tok->dir, t.Field(r, cMap));
            if (constant.empty())
                t.Fail(r, "the map " + t.Field(r, cMap) + " is not in " + tok->dir +
                              "/constants/map_constants.asm");
            if (event == "static")
                for (const char* game : tok->games)
                    Add(gd.wild.at(game), it->second, PlaceFromConstant(constant), "static");
        }
    }
}

void LoadHeldBattles(GameSources& src, GameData& gd, const std::string& heldPath,
                     const std::string& handwrittenPath)
{
    TsvTable t = ReadTsv(heldPath, "dataset/handwritten_held.tsv");
    int cSpecies = t.Column("species"), cMap = t.Column("map"), cGames = t.Column("games"),
        cSource = t.Column("source");
    TsvTable hw = ReadTsv(handwrittenPath, "dataset/handwritten.tsv");
    int hEvent = hw.Column("event"), hSpecies = hw.Column("species"), hMap = hw.Column("map"),
        hGames = hw.Column("games");
    std::map<std::string, int> byConst;
    for (const auto& s : gd.species)
        byConst[s.constant] = s.no;
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        if (t.Field(r, cSource).empty() || t.Field(r, cSource) == "-")
            t.Fail(r, "every row needs a source");
        auto it = byConst.find(t.Field(r, cSpecies));
        if (it == byConst.end())
            t.Fail(r, "unknown species " + t.Field(r, cSpecies));
        Species& sp = gd.species[static_cast<std::size_t>(it->second - 1)];
        if (sp.itemCommon.empty())
            t.Fail(r, sp.constant + " has no first item to hold");
        std::vector<std::string> games = Split(t.Field(r, cGames), " ");
        for (const std::string& g : games) {
            if (g != "GS" && g != "C")
                t.Fail(r, "games must be GS and/or C, not \"" + t.Field(r, cGames) + "\"");
            bool battle = false;
            for (std::size_t h = 0; h < hw.Rows() && !battle; ++h)
                battle = hw.Field(h, hEvent) == "static" &&
                         hw.Field(h, hSpecies) == t.Field(r, cSpecies) &&
                         NameKey(hw.Field(h, hMap)) == NameKey(t.Field(r, cMap)) &&
                         (" " + hw.Field(h, hGames) + " ").find(" " + g + " ") != std::string::npos;
            if (!battle)
                t.Fail(r, "handwritten.tsv has no one-time battle of " + t.Field(r, cSpecies) +
                              " on " + t.Field(r, cMap) + " in " + g);
            const auto places =
                SecondGenerationMapPlaces(src, g == "GS" ? "gold-silver" : "crystal");
            auto place = places.find(NameKey(t.Field(r, cMap)));
            if (place == places.end())
                t.Fail(r, "the map " + t.Field(r, cMap) + " is not in that game's maps.asm");
            sp.heldBattlePlaces.push_back(place->second);
        }
    }
}

void LoadWildPlaces(GameSources& src, GameData& gd, const std::map<std::string, int>& byKey)
{
    std::map<std::string, int> byConst;
    for (const auto& s : gd.species)
        byConst[s.constant] = s.no;
    // The first generation spells a few constants differently (MR_MIME, FARFETCHD).
    std::map<std::string, int> gen1;
    const AsmConstants& rb = src.Constants("red-blue");
    for (const auto& [name, value] : rb.EnumeratedIn("red-blue/constants/pokemon_constants.asm")) {
        (void)value;
        auto it = byKey.find(NameKey(name));
        if (it != byKey.end() && it->second <= 151)
            gen1[name] = it->second;
    }
    struct Variant {
        const char* name;
        const char* dir;
        const char* define;
        bool gen1;
    } variants[] = {{"Red", "red-blue", "_RED", true},
                    {"Blue", "red-blue", "_BLUE", true},
                    {"Yellow", "yellow", "", true},
                    {"Gold", "gold-silver", "_GOLD", false},
                    {"Silver", "gold-silver", "_SILVER", false},
                    {"Crystal", "crystal", "", false}};
    for (const auto& v : variants) {
        Places p(251);
        std::set<std::string> defs;
        if (*v.define)
            defs.insert(v.define);
        if (v.gen1)
            FirstGeneration(src, v.dir, defs, gen1, p);
        else
            SecondGeneration(src, v.dir, defs, byConst, p);
        gd.wild[v.name] = std::move(p);
    }
}

} // namespace qw::import
