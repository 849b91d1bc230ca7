// The first generation's maps and places: each map's place on the first generation's
// town map, and the region a town-map point stands for on our map.
#include <algorithm>

#include "import/GamesImport.h"
#include "import/Strings.h"

namespace qw::import::maps {

namespace {

// "DIGLETT's CAVE" -> "DIGLETT'S CAVE", "<PKMN> MANSION" -> "POKéMON MANSION".
std::string TownMapName(const std::string& text)
{
    std::string s = text;
    std::size_t at;
    while ((at = s.find("<PKMN>")) != std::string::npos)
        s.replace(at, 6, "#MON");
    s = GameText(s);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

std::vector<Gen1Map> ReadGen1Maps(const AsmFile& mapConstants, const AsmFile& townMapEntries,
                                  const AsmFile& mapNames)
{
    // Map constants in number order; indoor groups close the maps before them.
    std::vector<Gen1Map> maps;
    int firstIndoor = -1;
    std::size_t groupStart = 0;
    for (const AsmStatement& st : mapConstants.Active()) {
        if (st.Is("map_const")) {
            if (st.args.size() != 3)
                mapConstants.Fail(st, "map_const needs name, width, height");
            Gen1Map m;
            m.constant = st.args[0];
            m.index = static_cast<int>(maps.size());
            maps.push_back(m);
        } else if (st.Is("DEF") && st.operands.rfind("FIRST_INDOOR_MAP", 0) == 0) {
            firstIndoor = static_cast<int>(maps.size());
            groupStart = maps.size();
        } else if (st.Is("end_indoor_group")) {
            if (st.args.size() != 1 || firstIndoor < 0)
                mapConstants.Fail(st, "end_indoor_group needs a group after the outdoor maps");
            for (std::size_t i = groupStart; i < maps.size(); ++i)
                maps[i].group = st.args[0];
            groupStart = maps.size();
        }
    }
    if (firstIndoor < 0)
        FailAt(mapConstants.Name(), 0, "no FIRST_INDOOR_MAP");

    std::map<std::string, std::string> names; // label -> name
    for (const AsmStatement& st : mapNames.Statements())
        if (!st.label.empty() && st.Is("db") && !st.args.empty())
            if (auto s = Unquote(st.args[0]))
                names[st.label] = TownMapName(*s);
    auto nameOf = [&](const AsmFile& f, const AsmStatement& st, const std::string& label) {
        auto it = names.find(label);
        if (it == names.end())
            f.Fail(st, "no name " + label);
        return it->second;
    };

    auto outdoor = townMapEntries.Block("ExternalMapEntries");
    auto indoor = townMapEntries.Block("InternalMapEntries");
    if (!outdoor || !indoor)
        FailAt(townMapEntries.Name(), 0, "no ExternalMapEntries or InternalMapEntries table");
    int i = 0;
    for (const AsmStatement& st : *outdoor) {
        if (!st.Is("outdoor_map"))
            continue;
        if (st.args.size() != 3 || i >= firstIndoor)
            townMapEntries.Fail(st, "outdoor_map needs x, y, name, one per outdoor map");
        Gen1Map& m = maps[static_cast<std::size_t>(i++)];
        m.outdoor = true;
        m.group = m.constant;
        m.x = static_cast<int>(ParseAsmNumber(st.args[0]).value_or(-1));
        m.y = static_cast<int>(ParseAsmNumber(st.args[1]).value_or(-1));
        m.name = nameOf(townMapEntries, st, st.args[2]);
    }
    if (i != firstIndoor)
        FailAt(townMapEntries.Name(), 0, "not one outdoor entry per outdoor map");
    std::map<std::string, const AsmStatement*> groups;
    for (const AsmStatement& st : *indoor)
        if (st.Is("indoor_map")) {
            if (st.args.size() != 4)
                townMapEntries.Fail(st, "indoor_map needs group, x, y, name");
            groups[st.args[0]] = &st;
        }
    std::vector<Gen1Map> out;
    for (Gen1Map& m : maps) {
        if (!m.outdoor) {
            auto g = groups.find(m.group);
            if (g == groups.end())
                FailAt(mapConstants.Name(), 0, "the map " + m.constant + " is in no indoor group");
            const AsmStatement& st = *g->second;
            m.x = static_cast<int>(ParseAsmNumber(st.args[1]).value_or(-1));
            m.y = static_cast<int>(ParseAsmNumber(st.args[2]).value_or(-1));
            m.name = nameOf(townMapEntries, st, st.args[3]);
        }
        if (m.x < 0 || m.y < 0)
            FailAt(townMapEntries.Name(), 0, "no town map point for " + m.constant);
        out.push_back(m);
    }
    return out;
}

bool InTownRegion(const std::vector<SharedTown>& towns, int cellX, int cellY, int x, int y)
{
    for (const SharedTown& t : towns) {
        if ((cellX < t.cellX && x > t.x) || (cellX > t.cellX && x < t.x))
            return false;
        if ((cellY < t.cellY && y > t.y) || (cellY > t.cellY && y < t.y))
            return false;
    }
    return true;
}

} // namespace qw::import::maps
