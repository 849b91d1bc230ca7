#include "import/MapImport.h"

#include <algorithm>
#include <filesystem>

#include "import/GameData.h"
#include "import/ItemTexts.h"
#include "import/MapModel.h"
#include "tsv/Tsv.h"

namespace qw::import {

namespace maps {

void OrderAndCheck(std::vector<Record>& records, int maxPlace)
{
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        if (a.place != b.place)
            return a.place < b.place;
        if (a.item != b.item)
            return !a.item;
        if (a.mapOrder != b.mapOrder)
            return a.mapOrder < b.mapOrder;
        return a.method < b.method;
    });
    if (records.size() > static_cast<std::size_t>(kMaxRecords))
        throw ImportError("mapdata: " + std::to_string(records.size()) + " records, at most " +
                          std::to_string(kMaxRecords) + " fit");
    std::map<int, int> perSpecies, perPlace;
    std::map<std::string, int> perItem;
    for (const Record& r : records) {
        if (r.place < 1 || r.place > maxPlace)
            throw ImportError("mapdata: a record of " + r.map + " has no place");
        if (r.subLocation.empty() || r.subLocation.size() > 2 * kMaxSubLocation)
            throw ImportError("mapdata: a sub-location of " + r.map + " is empty or too long");
        if (r.item) {
            if (++perItem[r.itemName] > kMaxPerObject)
                throw ImportError("mapdata: the item " + r.itemName + " has more than " +
                                  std::to_string(kMaxPerObject) + " records");
        } else {
            if (r.species < 1 || r.species > 251 || r.code < 1 || r.code > 11)
                throw ImportError("mapdata: a record of " + r.map + " has no species or code");
            if (++perSpecies[r.species] > kMaxPerObject)
                throw ImportError("mapdata: species " + std::to_string(r.species) +
                                  " has more than " + std::to_string(kMaxPerObject) + " records");
            // Places 1..95 stand on map positions 1..95, one each.
            if (r.place <= kMapPositions && ++perPlace[r.place] > kMaxPokemonPerPos)
                throw ImportError("mapdata: map position " + std::to_string(r.place) +
                                  " holds more than " + std::to_string(kMaxPokemonPerPos) +
                                  " Pokemon records");
        }
    }
}

RecordCounts CountRecords(const std::vector<Record>& records)
{
    RecordCounts c;
    std::map<int, int> perSpecies, perPlace;
    std::map<std::string, int> perItem;
    for (const Record& r : records) {
        ++c.total;
        if (r.item) {
            ++c.items;
            ++perItem[r.itemName];
        } else {
            ++c.pokemon;
            ++perSpecies[r.species];
            ++perPlace[r.place];
        }
    }
    for (const auto& [s, n] : perSpecies)
        if (n > c.maxPerSpecies) {
            c.maxPerSpecies = n;
            c.maxSpecies = s;
        }
    for (const auto& [i, n] : perItem)
        if (n > c.maxPerItem) {
            c.maxPerItem = n;
            c.maxItem = i;
        }
    for (const auto& [p, n] : perPlace)
        if (n > c.maxPokemonAtPlace) {
            c.maxPokemonAtPlace = n;
            c.maxPlace = p;
        }
    return c;
}

// Where the records meet each species in a wild battle, merged by place and way.
std::vector<std::vector<WildPlace>> WildPlacesOfRecords(const std::vector<Record>& records,
                                                        const PlaceTable& places)
{
    static const char* const kWays[] = {"",      "grass", "surfing", "fishing",
                                        "trees", "rocks", "swarm"};
    std::vector<std::vector<WildPlace>> out(251);
    for (const Record& r : records) {
        if (r.item || r.event == "gift" || r.event == "egg" || r.event == "prize" ||
            r.event == "trade")
            continue;
        std::string how = r.method >= 1 && r.method <= 6 ? kWays[r.method] : r.event;
        std::string place =
            how == "roaming"
                ? std::string()
                : TitleCase(places.places.at(static_cast<std::size_t>(r.place - 1)).name);
        // Times of day of a grass or fishing record from its code: 1 M, 2 D, 3 N, 4 MD,
        // 5 MN, 6 DN, 7 MDN. The other ways meet the species at any time.
        static const int kMask[] = {0, 1, 2, 4, 3, 5, 6, 7};
        int mask =
            (how == "grass" || how == "fishing") && r.code >= 1 && r.code <= 7 ? kMask[r.code] : 0;
        auto& list = out.at(static_cast<std::size_t>(r.species - 1));
        auto it = std::find_if(list.begin(), list.end(), [&](const WildPlace& w) {
            return w.place == place && w.how == how;
        });
        if (it == list.end())
            it = list.insert(list.end(), WildPlace{place, how, ""});
        static const char* const kTimes[] = {"morning", "day", "night"};
        for (int b = 0; b < 3; ++b)
            if ((mask & (1 << b)) && it->times.find(kTimes[b]) == std::string::npos)
                it->times += (it->times.empty() ? "" : " ") + std::string(kTimes[b]);
    }
    return out;
}

} // namespace maps

std::vector<std::vector<WildPlace>> ImportMaps(const std::string& gamedataDir,
                                               const std::string& stagingDir)
{
    using namespace maps;
    namespace fs = std::filesystem;
    const fs::path crystal = fs::path(gamedataDir) / "crystal";
    auto load = [&](const std::string& rel) {
        return AsmFile::Load((crystal / rel).string(), "crystal/" + rel);
    };

    AsmFile landmarkConstantsFile = load("constants/landmark_constants.asm");
    AsmFile pokemonConstantsFile = load("constants/pokemon_constants.asm");
    AsmFile pokemonDataConstantsFile = load("constants/pokemon_data_constants.asm");
    AsmFile itemConstantsFile = load("constants/item_constants.asm");
    AsmFile tradeConstantsFile = load("constants/npc_trade_constants.asm");
    AsmConstants k;
    k.AddFile(landmarkConstantsFile);
    k.AddFile(pokemonConstantsFile);
    k.AddFile(pokemonDataConstantsFile);
    k.AddFile(itemConstantsFile);
    k.AddFile(tradeConstantsFile);

    MapIndex mapIndex = ReadMaps(load("data/maps/maps.asm"), load("constants/map_constants.asm"), k,
                                 landmarkConstantsFile);
    PlaceTable places = ReadPlaces(load("data/maps/landmarks.asm"), k);
    maps::Species species =
        ReadSpecies(k, pokemonConstantsFile.Name(), load("data/pokemon/names.asm"));
    Items items = ReadItems(load("data/items/names.asm"), load("data/items/attributes.asm"), k);

    WildSources src = LoadWildSources(load, k);

    std::vector<Record> records = WildRecords(src, mapIndex, places, species);
    std::vector<Record> special = HandwrittenRecords(
        (fs::path(stagingDir) / "handwritten.tsv").string(), src, mapIndex, places, species);
    records.insert(records.end(), special.begin(), special.end());
    std::vector<Record> found =
        ItemRecords((crystal / "map_items.tsv").string(), mapIndex, places, items, k);
    records.insert(records.end(), found.begin(), found.end());
    NameEachMapOneWay(records);
    OrderAndCheck(records);
    DescribePlaces(places, mapIndex, records);

    const fs::path out(stagingDir);
    std::vector<std::vector<std::string>> rows;
    for (const Place& p : places.places)
        rows.push_back({std::to_string(p.number), p.name, p.description});
    WriteTsv((out / "places.tsv").string(), {"place", "name", "description"}, rows);

    rows.clear();
    for (int i = 1; i <= kMapPositions; ++i)
        rows.push_back({std::to_string(i), std::to_string(places.PlaceOfLandmark(i))});
    WriteTsv((out / "map_order.tsv").string(), {"pos", "place"}, rows);

    rows.clear();
    std::vector<std::pair<int, int>> points = MapPoints(places);
    for (int i = 1; i <= kMapPositions; ++i) {
        auto [x, y] = points[static_cast<std::size_t>(i - 1)];
        auto [a, b] = CoordsOfMapPoint(i, x, y);
        rows.push_back({std::to_string(i), std::to_string(a), std::to_string(b)});
    }
    WriteTsv((out / "map_points.tsv").string(), {"pos", "a", "b"}, rows);

    rows.clear();
    for (int i = 1; i <= 255; ++i)
        rows.push_back({std::to_string(i), items.names[static_cast<std::size_t>(i)]});
    WriteTsv((out / "items.tsv").string(), {"item", "name"}, rows);

    rows.clear();
    auto descriptions =
        ItemDescriptions(items, ReadItemFacts(gamedataDir, (out / "handwritten_items.tsv").string(),
                                              items, k, species));
    for (int i = 1; i <= kOrdinaryItems; ++i) {
        const auto& [l1, l2] = descriptions[static_cast<std::size_t>(i)];
        rows.push_back({std::to_string(i), l1, l2});
    }
    WriteTsv((out / "item_descriptions.tsv").string(), {"item", "line1", "line2"}, rows);

    rows.clear();
    std::vector<int> order = ItemOrder(items);
    for (std::size_t i = 0; i < order.size(); ++i)
        rows.push_back({std::to_string(i + 1), items.names[static_cast<std::size_t>(order[i])]});
    WriteTsv((out / "item_order.tsv").string(), {"pos", "name"}, rows);

    rows.clear();
    for (const Record& r : records)
        rows.push_back({std::to_string(r.place), r.subLocation, r.item ? "item" : "pokemon",
                        r.item ? r.itemName : std::to_string(r.species), std::to_string(r.day),
                        std::to_string(r.item ? 0 : r.code), r.map});
    WriteTsv((out / "mapdata.tsv").string(),
             {"place", "sublocation", "kind", "object", "day", "code", "map"}, rows);
    return WildPlacesOfRecords(records, places);
}

} // namespace qw::import
