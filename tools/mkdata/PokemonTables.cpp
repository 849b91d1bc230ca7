// The species half of the data set: names, encyclopedia texts, header facts, orders,
// types, stats, gender, catch rates, held items, Japanese names, the first-generation
// Special, Unown words and evolutions.
#include "mkdata/PokemonTables.h"

#include <algorithm>
#include <numeric>

#include "mkdata/PokemonTablesInternal.h"

namespace qw {

namespace mkdata {

void RequireSpeciesRows(const DatasetTable& t, int count)
{
    if (t.Rows() != static_cast<std::size_t>(count))
        throw std::runtime_error(t.Name() + ": expected " + std::to_string(count) +
                                 " rows, found " + std::to_string(t.Rows()));
    for (std::size_t r = 0; r < t.Rows(); ++r)
        if (t.Number(r, "species", 1, count) != static_cast<int>(r) + 1)
            t.Fail(r, "species out of order (expected " + std::to_string(r + 1) + ")");
}

Byte TypeCode(const DatasetTable& t, std::size_t row, const std::string& column)
{
    const std::string& name = t.Text(row, column);
    if (name.empty())
        return 0;
    for (int c = 1; c <= 17; ++c)
        if (TypeName(c) == name)
            return static_cast<Byte>(c);
    t.Fail(row, column + " \"" + name + "\" is no type name");
}

std::string DecodedName(const std::string& raw)
{
    std::string out;
    for (char c : raw) {
        if (c == '\x0B')
            out += " M";
        else if (c == '\x0C')
            out += " F";
        else
            out += c;
    }
    return out;
}

} // namespace mkdata

namespace {

using mkdata::CheckLength;
using mkdata::DatasetTable;
using mkdata::ToCp1252;

std::string Where(const DatasetTable& t, std::size_t r, const std::string& what)
{
    return t.Name() + ":" + std::to_string(t.Line(r)) + ": " + what;
}

// Gender code by the share of females given in the dataset.
Byte GenderCode(const DatasetTable& t, std::size_t r)
{
    static const std::pair<const char*, Byte> codes[] = {
        {"-", 0}, {"100", 1}, {"87.5", 2}, {"75", 3}, {"50", 4}, {"25", 5}, {"12.5", 6}, {"0", 7}};
    const std::string& v = t.Text(r, "female_percent");
    for (const auto& [text, code] : codes)
        if (v == text)
            return code;
    t.Fail(r, "female_percent \"" + v + "\" is not one of -, 0, 12.5, 25, 50, 75, 87.5, 100");
}

int ItemNumber(const DataSet& set, const DatasetTable& t, std::size_t r, const std::string& column)
{
    const std::string& name = t.Text(r, column);
    if (name.empty())
        return 0;
    std::string bytes = ToCp1252(name, Where(t, r, column));
    for (int k = 1; k <= kItemCount; ++k)
        if (set.objnames[k] == bytes)
            return k;
    t.Fail(r, column + " \"" + name + "\" is not an item name of objnames.txt");
}

void FillSpecies(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "pokemon.tsv");
    mkdata::RequireSpeciesRows(t, kSpeciesCount);
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        int s = static_cast<int>(r) + 1;
        // Names: capitals, the signs as bytes 12 (female) and 11 (male).
        std::string name =
            mkdata::ToCp1252Signs(t.Text(r, "name"), Where(t, r, "name"), "\x0C", "\x0B");
        if (name.empty())
            t.Fail(r, "empty name");
        CheckLength(Where(t, r, "name"), name, 10);
        set.names[s] = name;

        std::string category = ToCp1252(t.Text(r, "category"), Where(t, r, "category"));
        CheckLength(Where(t, r, "category"), category, 20);
        set.pgendata[s].description = category;
        set.pgendata[s].height = static_cast<std::uint16_t>(t.Number(r, "height", 0, 65535));
        if (set.pgendata[s].height % 100 > 11)
            t.Fail(r, "height " + t.Text(r, "height") + " has more than 11 inches");
        set.pgendata[s].weight = static_cast<std::uint16_t>(t.Number(r, "weight", 0, 65535));

        set.pokeconv[s] = static_cast<Byte>(t.Number(r, "evolution_no", 1, kSpeciesCount));
        set.types[s] = {mkdata::TypeCode(t, r, "type1"), mkdata::TypeCode(t, r, "type2")};
        if (set.types[s][0] == 0)
            t.Fail(r, "type1 is empty");
        static const char* const stats[] = {"hp",    "attack",    "defense",
                                            "speed", "sp_attack", "sp_defense"};
        for (std::size_t i = 0; i < 6; ++i)
            set.stats[s][i] = static_cast<Byte>(t.Number(r, stats[i], 1, 255));
        set.catchRate[s] = static_cast<Byte>(t.Number(r, "catch_rate", 0, 255));
        set.gender[s] = GenderCode(t, r);

        // Held items: the tables give (common, rare). The same item in both slots is held
        // as often as the two chances together (about a quarter), so it goes to the
        // common slot alone. An item every wild one holds stands alone in the last slot.
        int common = ItemNumber(set, t, r, "item_common");
        int rare = ItemNumber(set, t, r, "item_rare");
        int always = ItemNumber(set, t, r, "item_always");
        if (common && common == rare)
            rare = 0;
        if (always)
            common = rare = 0;
        set.heldobj[s] = {static_cast<Byte>(rare), static_cast<Byte>(common),
                          static_cast<Byte>(always)};

        std::string jname = mkdata::ToCp1252Signs(t.Text(r, "japanese_name"),
                                                  Where(t, r, "japanese_name"), " F", " M");
        if (jname.empty())
            t.Fail(r, "empty japanese_name");
        set.jnames[s] = jname;

        if (s <= 151) {
            int special = t.Number(r, "gen1_special", 1, 255);
            set.rbyspc[s] = special == set.stats[s][4] ? 1 : special == set.stats[s][5] ? 2 : 0;
        } else if (!t.Text(r, "gen1_special").empty()) {
            t.Fail(r, "gen1_special given for a second-generation species");
        }
    }

    // Orders: 1 official, 2 by evolution number, 3 alphabetical by decoded name.
    for (int p = 1; p <= kSpeciesCount; ++p)
        set.sort[1][p] = static_cast<Byte>(p);
    std::vector<int> seen(kSpeciesCount + 1, 0);
    for (int s = 1; s <= kSpeciesCount; ++s) {
        int e = set.pokeconv[s];
        if (seen[static_cast<std::size_t>(e)])
            throw std::runtime_error(
                "dataset/pokemon.tsv: evolution_no " + std::to_string(e) + " given to species " +
                std::to_string(seen[static_cast<std::size_t>(e)]) + " and " + std::to_string(s));
        seen[static_cast<std::size_t>(e)] = s;
        set.sort[2][e] = static_cast<Byte>(s);
    }
    std::vector<int> alpha(kSpeciesCount);
    std::iota(alpha.begin(), alpha.end(), 1);
    std::stable_sort(alpha.begin(), alpha.end(), [&](int a, int b) {
        return mkdata::DecodedName(set.names[a]) < mkdata::DecodedName(set.names[b]);
    });
    for (int p = 1; p <= kSpeciesCount; ++p)
        set.sort[3][p] = static_cast<Byte>(alpha[static_cast<std::size_t>(p - 1)]);
}

void FillEncyclopedia(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "encyclopedia.tsv");
    std::vector<std::vector<bool>> done(kEditionCount + 1, std::vector<bool>(kSpeciesCount + 1));
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const std::string& edName = t.Text(r, "edition");
        int e = 0;
        for (int k = 1; k <= kEditionCount; ++k)
            if (EditionName(k) == edName)
                e = k;
        if (!e)
            t.Fail(r, "edition \"" + edName + "\" is not Red, Yellow, Silver, Gold or Crystal");
        int s = t.Number(r, "species", 1, EditionSpeciesCount(e));
        if (done[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)])
            t.Fail(r, "second entry of species " + std::to_string(s) + " in " + edName);
        done[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)] = true;
        for (std::size_t i = 0; i < 6; ++i) {
            std::string column = "line" + std::to_string(i + 1);
            std::string line = ToCp1252(t.Text(r, column), Where(t, r, column));
            CheckLength(Where(t, r, column), line, 20);
            set.encyclopedia[e][s][i] = line;
        }
    }
    for (int e = 1; e <= kEditionCount; ++e)
        for (int s = 1; s <= EditionSpeciesCount(e); ++s)
            if (!done[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)])
                throw std::runtime_error("dataset/encyclopedia.tsv: no entry of species " +
                                         std::to_string(s) + " in " + EditionName(e));
}

void FillUnown(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "unown.tsv");
    if (t.Rows() != 26)
        throw std::runtime_error("dataset/unown.tsv: expected 26 rows");
    for (std::size_t r = 0; r < 26; ++r) {
        std::string letter(1, static_cast<char>('A' + r));
        if (t.Text(r, "letter") != letter)
            t.Fail(r, "expected the letter " + letter);
        std::string word = ToCp1252(t.Text(r, "word"), Where(t, r, "word"));
        // The first character of the line is the letter, shown apart from the rest.
        if (word.empty() || word[0] != letter[0])
            t.Fail(r, "the word must begin with its letter " + letter);
        set.unown[static_cast<int>(r) + 1] = word;
    }
}

void FillEvolutions(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "evolutions.tsv");
    static const char* const kStones[] = {"Moon", "Fire", "Water", "Leaf", "Thunder", "Sun"};
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        int s = t.Number(r, "species", 1, kSpeciesCount);
        EvolutionEntry e;
        e.target = static_cast<Byte>(t.Number(r, "target", 1, kSpeciesCount));
        const std::string& m = t.Text(r, "method");
        if (m == "level" || m == "stat") {
            e.method = 1;
            e.param1 = static_cast<Byte>(t.Number(r, "level", 1, 100));
            if (m == "stat") {
                const std::string& c = t.Text(r, "condition");
                e.param2 = c == "atk>def" ? 1 : c == "atk<def" ? 2 : c == "atk=def" ? 3 : 0;
                if (!e.param2)
                    t.Fail(r, "condition \"" + c + "\" is not atk>def, atk<def or atk=def");
            }
        } else if (m == "happiness") {
            e.method = 2;
        } else if (m == "trade") {
            e.method = 3;
            e.param1 = static_cast<Byte>(ItemNumber(set, t, r, "item"));
        } else if (m == "stone") {
            e.method = 4;
            for (int k = 0; k < 6; ++k)
                if (t.Text(r, "stone") == kStones[k])
                    e.param1 = static_cast<Byte>(k + 1);
            if (!e.param1)
                t.Fail(r, "stone \"" + t.Text(r, "stone") + "\" is not a stone name");
        } else if (m == "happiness_day") {
            e.method = 5;
        } else if (m == "happiness_night") {
            e.method = 6;
        } else {
            t.Fail(r, "unknown method \"" + m + "\"");
        }
        auto& list = set.evol[s];
        if (list.size() >= static_cast<std::size_t>(kEvolutionSlots))
            t.Fail(r, "species " + std::to_string(s) + " has more than 10 evolutions");
        list.push_back(e);
        if (set.evolfrom[e.target] && set.evolfrom[e.target] != s)
            t.Fail(r, "species " + std::to_string(e.target) + " evolves from two species");
        set.evolfrom[e.target] = static_cast<Byte>(s);
    }
}

} // namespace

void FillPokemonTables(const std::string& datasetDir, DataSet& set)
{
    FillSpecies(datasetDir, set);
    FillEncyclopedia(datasetDir, set);
    FillUnown(datasetDir, set);
    FillEvolutions(datasetDir, set);
    mkdata::MoveNumbers moves = mkdata::FillMoves(datasetDir, set);
    mkdata::FillLearning(datasetDir, moves, set);
}

} // namespace qw
