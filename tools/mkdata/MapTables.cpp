#include "mkdata/MapTables.h"

#include <map>
#include <stdexcept>

#include "mkdata/DatasetTable.h"

namespace qw {

namespace {

using mkdata::DatasetTable;

constexpr std::size_t kPlaceNameWidth = 18;
constexpr std::size_t kItemNameWidth = 12;
constexpr std::size_t kDescriptionWidth = 20;
constexpr std::size_t kSubLocationWidth = 30;

std::string What(const DatasetTable& t, std::size_t row, const std::string& column)
{
    return t.Name() + ":" + std::to_string(t.Line(row)) + ": " + column;
}

// A text of the table as Windows-1252 bytes of at most max characters.
std::string Text(const DatasetTable& t, std::size_t row, const std::string& column, std::size_t max)
{
    std::string what = What(t, row, column);
    std::string s = mkdata::ToCp1252(t.Text(row, column), what);
    mkdata::CheckLength(what, s, max);
    return s;
}

void ExpectRows(const DatasetTable& t, std::size_t rows)
{
    if (t.Rows() != rows)
        throw std::runtime_error(t.Name() + ": " + std::to_string(t.Rows()) + " rows, expected " +
                                 std::to_string(rows));
}

// The first column numbers the rows 1, 2, 3, ...
void ExpectNumbered(const DatasetTable& t, const std::string& column, int count)
{
    for (std::size_t r = 0; r < t.Rows(); ++r)
        if (t.Number(r, column, 1, count) != static_cast<int>(r) + 1)
            t.Fail(r, column + " should be " + std::to_string(r + 1));
}

void FillPlaces(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "places.tsv");
    ExpectRows(t, kPlaceCount);
    ExpectNumbered(t, "place", kPlaceCount);
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        std::string name = Text(t, r, "name", kPlaceNameWidth);
        if (name.find_first_not_of(' ') == std::string::npos)
            t.Fail(r, "a place needs a name");
        std::string description = Text(t, r, "description", 1000);
        name.resize(kPlaceNameWidth, ' ');
        set.places[static_cast<long long>(r) + 1] = name + description;
    }

    DatasetTable order = mkdata::ReadDataset(dir, "map_order.tsv");
    ExpectRows(order, kMapPosCount);
    ExpectNumbered(order, "pos", kMapPosCount);
    for (std::size_t r = 0; r < order.Rows(); ++r)
        set.maporder[static_cast<long long>(r) + 1] = order.Number(r, "place", 1, kPlaceCount);

    DatasetTable points = mkdata::ReadDataset(dir, "map_points.tsv");
    ExpectRows(points, kMapPosCount);
    ExpectNumbered(points, "pos", kMapPosCount);
    for (std::size_t r = 0; r < points.Rows(); ++r) {
        int line = static_cast<int>(r) + 1;
        // After the load shift (y = a - 36; x = b - 84 or b + 60) the point must lie on
        // the 280 x 120 map.
        int a = points.Number(r, "a", 36, 36 + 119);
        int b = line <= 46 ? points.Number(r, "b", 84, 84 + 279) : points.Number(r, "b", -60, 219);
        set.coords[line] = {a, b};
    }
}

void FillItems(const std::string& dir, DataSet& set)
{
    DatasetTable names = mkdata::ReadDataset(dir, "items.tsv");
    ExpectRows(names, kItemCount);
    ExpectNumbered(names, "item", kItemCount);
    std::map<std::string, int> byName;
    for (std::size_t r = 0; r < names.Rows(); ++r) {
        std::string name = Text(names, r, "name", kItemNameWidth);
        int item = static_cast<int>(r) + 1;
        if (!name.empty() && !byName.emplace(name, item).second)
            names.Fail(r, "the name " + name + " is used twice");
        set.objnames[item] = name;
    }

    DatasetTable desc = mkdata::ReadDataset(dir, "item_descriptions.tsv");
    ExpectRows(desc, kDescribedItemCount);
    ExpectNumbered(desc, "item", kDescribedItemCount);
    for (std::size_t r = 0; r < desc.Rows(); ++r) {
        int item = static_cast<int>(r) + 1;
        ObjInfoEntry e;
        e.line1 = Text(desc, r, "line1", kDescriptionWidth);
        std::string line2 = Text(desc, r, "line2", kDescriptionWidth);
        if (!set.objnames[item].empty() && (e.line1.empty() || line2.empty()))
            desc.Fail(r, "a named item needs two description lines");
        if (!line2.empty() && line2[0] == '-')
            desc.Fail(r, "line2 may not begin with '-' (it would end the entry)");
        if (!line2.empty())
            e.line2 = line2;
        set.objinfo[item] = e;
    }

    DatasetTable order = mkdata::ReadDataset(dir, "item_order.tsv");
    ExpectRows(order, kItemListCount);
    ExpectNumbered(order, "pos", kItemListCount);
    std::map<int, int> listed;
    for (std::size_t r = 0; r < order.Rows(); ++r) {
        std::string name = Text(order, r, "name", kItemNameWidth);
        auto it = byName.find(name);
        if (it == byName.end())
            order.Fail(r, "no item is named \"" + name + "\"");
        if (listed[it->second]++)
            order.Fail(r, "the item " + name + " is listed twice");
        set.objsort[static_cast<long long>(r) + 1] = static_cast<Byte>(it->second);
    }
}

void FillMapData(const std::string& dir, DataSet& set)
{
    DatasetTable t = mkdata::ReadDataset(dir, "mapdata.tsv");
    if (t.Rows() > static_cast<std::size_t>(kMapDataCount))
        throw std::runtime_error(t.Name() + ": " + std::to_string(t.Rows()) + " records, at most " +
                                 std::to_string(kMapDataCount) + " fit");
    std::map<std::string, int> itemByName;
    for (int k = 1; k <= kItemCount; ++k)
        if (!set.objnames[k].empty())
            itemByName.emplace(set.objnames[k], k);
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        MapDataRecord m;
        m.place = static_cast<Byte>(t.Number(r, "place", 1, kPlaceCount));
        m.subLocation = Text(t, r, "sublocation", kSubLocationWidth);
        m.day = static_cast<Byte>(t.Number(r, "day", 0, 7));
        const std::string& kind = t.Text(r, "kind");
        if (kind == "pokemon") {
            m.kind = 1;
            m.object = static_cast<Byte>(t.Number(r, "object", 1, kSpeciesCount));
            m.encounter = static_cast<Byte>(t.Number(r, "code", 1, 11));
        } else if (kind == "item") {
            m.kind = 2;
            std::string name = Text(t, r, "object", kItemNameWidth);
            auto it = itemByName.find(name);
            if (it == itemByName.end())
                t.Fail(r, "no item is named \"" + name + "\"");
            m.object = static_cast<Byte>(it->second);
            t.Number(r, "code", 0, 0);
        } else {
            t.Fail(r, "kind must be pokemon or item, not \"" + kind + "\"");
        }
        set.mapdata[static_cast<long long>(r) + 1] = m;
    }
    // Records beyond the table's rows stay unused (kind 0).
    for (long long r = static_cast<long long>(t.Rows()) + 1; r <= kMapDataCount; ++r)
        set.mapdata[r] = MapDataRecord{};

    MapDataCounts c = CountMapData(set);
    auto limit = [&](int count, int max, const std::string& what) {
        if (count > max)
            throw std::runtime_error(t.Name() + ": " + what + " has " + std::to_string(count) +
                                     " records, at most " + std::to_string(max));
    };
    limit(c.maxPerSpecies, 100, "species " + std::to_string(c.maxSpecies));
    limit(c.maxPerItem, 100, "item " + std::to_string(c.maxItem));
    limit(c.maxPokemonAtPos, kSpeciesCount, "map position " + std::to_string(c.maxPos));
}

} // namespace

MapDataCounts CountMapData(const DataSet& set)
{
    MapDataCounts c;
    std::map<int, int> perSpecies, perItem, perPos;
    for (const MapDataRecord& m : set.mapdata.items) {
        if (m.kind != 1 && m.kind != 2)
            continue;
        ++c.records;
        if (m.kind == 2) {
            ++c.items;
            ++perItem[m.object];
            continue;
        }
        ++c.pokemon;
        ++perSpecies[m.object];
        // The position the record is shown at: the last one standing for its place.
        int pos = 0;
        for (int i = 1; i <= kMapPosCount; ++i)
            if (set.maporder[i] == m.place)
                pos = i;
        if (pos != 0)
            ++perPos[pos];
    }
    auto most = [](const std::map<int, int>& counts, int& max, int& which) {
        for (const auto& [key, n] : counts)
            if (n > max) {
                max = n;
                which = key;
            }
    };
    most(perSpecies, c.maxPerSpecies, c.maxSpecies);
    most(perItem, c.maxPerItem, c.maxItem);
    most(perPos, c.maxPokemonAtPos, c.maxPos);
    return c;
}

void FillMapTables(const std::string& datasetDir, DataSet& set)
{
    FillPlaces(datasetDir, set);
    FillItems(datasetDir, set);
    FillMapData(datasetDir, set);
}

} // namespace qw
