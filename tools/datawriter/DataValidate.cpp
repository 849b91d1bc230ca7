#include <set>

#include "datawriter/DataSet.h"

namespace qw {
namespace {

class Problems {
  public:
    void Add(const std::string& what) { lines_.push_back(what); }
    void Length(const std::string& what, const std::string& text, std::size_t max)
    {
        if (text.size() > max)
            Add(what + " is " + std::to_string(text.size()) + " characters long (at most " +
                std::to_string(max) + "): \"" + text + "\"");
        Line(what, text);
    }
    void Line(const std::string& what, const std::string& text)
    {
        if (text.find_first_of("\r\n") != std::string::npos)
            Add(what + " holds a line break");
    }
    template <std::size_t N> void Permutation(const std::string& what, const Table1<Byte, N>& t)
    {
        std::set<int> seen;
        for (Byte b : t.items)
            if (b >= 1 && b <= static_cast<int>(N))
                seen.insert(b);
        if (seen.size() != N)
            Add(what + " is not a permutation of 1.." + std::to_string(N));
    }
    std::vector<std::string> lines_;
};

std::string Sp(int s)
{
    return "species " + std::to_string(s);
}

} // namespace

std::vector<std::string> ValidateDataSet(const DataSet& d)
{
    Problems p;
    std::set<std::string> moveNames;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const std::string& n = d.names[s];
        if (n.empty() || n.size() > 10)
            p.Add("names.txt: " + Sp(s) + " name must have 1..10 bytes");
        if (n.find('\0') != std::string::npos)
            p.Add("names.txt: " + Sp(s) + " name holds a zero byte");
        for (int e = 1; e <= kEditionCount; ++e)
            for (const std::string& line : d.encyclopedia[e][s])
                p.Length(EditionName(e) + ".txt: " + Sp(s) + " line", line, 20);
        p.Length("pgendata.db: " + Sp(s) + " description", d.pgendata[s].description, 20);
        for (int i = 0; i < 2; ++i)
            if (d.types[s][static_cast<std::size_t>(i)] > 17)
                p.Add("types.bin: " + Sp(s) + " type code above 17");
        if (d.evol[s].size() > 10)
            p.Add("evol.bin: " + Sp(s) + " has more than 10 evolutions");
        for (const EvolutionEntry& e : d.evol[s]) {
            if (e.method < 1 || e.method > 6)
                p.Add("evol.bin: " + Sp(s) + " method code outside 1..6");
            if (e.target < 1 || e.target > 251)
                p.Add("evol.bin: " + Sp(s) + " target outside 1..251");
            else if (d.evolfrom[e.target] != s)
                p.Add("evolfrom.bin: species " + std::to_string(e.target) +
                      " does not name its pre-evolution " + std::to_string(s));
        }
        if (d.gender[s] > 7)
            p.Add("gender.bin: " + Sp(s) + " code above 7");
        p.Line("jnames.txt: " + Sp(s), d.jnames[s]);
    }
    p.Permutation("pokeconv.bin", d.pokeconv);
    for (int o = 1; o <= 3; ++o)
        p.Permutation("sort.bin block " + std::to_string(o), d.sort[o]);
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (d.sort[2][d.pokeconv[s] >= 1 ? d.pokeconv[s] : 1] != s && d.pokeconv[s] >= 1)
            p.Add("sort.bin block 2 disagrees with pokeconv.bin at " + Sp(s));
    for (int m = 1; m <= kMoveCount; ++m) {
        const MoveRecord& r = d.moves[m];
        std::string what = "moves.bin: move " + std::to_string(m);
        if (r.name.empty())
            p.Add(what + " has no name");
        p.Length(what + " name", r.name, 12);
        p.Length(what + " description", r.desc1, 20);
        p.Length(what + " description", r.desc2, 20);
        if (r.type > 17)
            p.Add(what + " type code above 17");
        if (r.gscTmHm > 57)
            p.Add(what + " TM/HM number above 57");
        if (r.accuracy > 100 || r.effectChance > 100)
            p.Add(what + " accuracy or effect chance above 100");
        moveNames.insert(r.name);
    }
    p.Permutation("movesort.bin", d.movesort);
    if (d.movesUnusedBlock.size() != 10040)
        p.Add("moves.bin: the unused block must be 10040 bytes");
    for (const auto& [name, text] : d.effects) {
        if (name.empty() || name.back() == ' ')
            p.Add("effects.txt: empty or blank-padded name line");
        else if (!moveNames.count(name))
            p.Add("effects.txt: \"" + name + "\" names no move");
        p.Line("effects.txt: effect of " + name, text);
    }
    for (int n = 1; n <= 26; ++n)
        p.Line("unown.txt: line " + std::to_string(n), d.unown[n]);
    for (int pl = 1; pl <= kPlaceCount; ++pl) {
        const std::string& line = d.places[pl];
        p.Line("places.txt: place " + std::to_string(pl), line);
        if (line.substr(0, 18).find_first_not_of(' ') == std::string::npos)
            p.Add("places.txt: place " + std::to_string(pl) + " has no name");
    }
    for (int i = 1; i <= kMapPosCount; ++i) {
        if (d.maporder[i] < 1 || d.maporder[i] > kPlaceCount)
            p.Add("maporder.txt: line " + std::to_string(i) + " is not a place number");
        auto [a, b] = d.coords[i];
        int y = a - 36;
        int x = i <= 46 ? b - 84 : b + 60;
        if (x < 0 || x >= 280 || y < 0 || y >= 120)
            p.Add("coords.txt: line " + std::to_string(i) + " lies outside the 280 x 120 map");
    }
    for (int k = 1; k <= kItemCount; ++k)
        p.Length("objnames.txt: item " + std::to_string(k), d.objnames[k], 12);
    for (int k = 1; k <= kDescribedItemCount; ++k) {
        const ObjInfoEntry& e = d.objinfo[k];
        std::string what = "objinfo.txt: item " + std::to_string(k);
        p.Length(what + " line 1", e.line1, 20);
        if (e.line2) {
            p.Length(what + " line 2", *e.line2, 20);
            if (!e.line2->empty() && (*e.line2)[0] == '-')
                p.Add(what + " line 2 starts with '-'");
            p.Line(what, e.ignored);
        }
    }
    for (int k = 1; k <= kItemListCount; ++k)
        if (d.objsort[k] == 0)
            p.Add("objsort.bin: entry " + std::to_string(k) + " is 0");
    for (int r = 1; r <= kMapDataCount; ++r) {
        const MapDataRecord& m = d.mapdata[r];
        if (m.kind != 1 && m.kind != 2)
            continue;
        std::string what = "mapdata.bin: record " + std::to_string(r);
        p.Length(what + " sub-location", m.subLocation, 30);
        if (m.place < 1 || m.place > kPlaceCount)
            p.Add(what + " place outside 1..103");
        if (m.day > 7)
            p.Add(what + " day above 7");
        if (m.kind == 1 && (m.object < 1 || m.object > 251 || m.encounter < 1 || m.encounter > 11))
            p.Add(what + " species or encounter code out of range");
    }
    return p.lines_;
}

} // namespace qw
