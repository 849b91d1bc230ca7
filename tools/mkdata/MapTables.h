#pragma once
// The item and map files of the data set (places.txt, maporder.txt, coords.txt,
// objnames.txt, objinfo.txt, objsort.bin, mapdata.bin), filled from the dataset's
// tables.
#include <string>

#include "datawriter/DataSet.h"

namespace qw {

// Reads places.tsv, map_order.tsv, map_points.tsv, items.tsv, item_descriptions.tsv,
// item_order.tsv and mapdata.tsv of datasetDir into set. Checks every limit of the
// layouts (103 places with names of at most 18 characters, 95 map positions whose
// points lie on the 280 x 120 map after the load shift, item names of 12 and
// description lines of 20 characters, 222 list entries, at most 1500 records, 100 per
// species or item and 251 Pokemon records per map position, sub-locations of 30
// characters) and throws std::runtime_error naming the dataset file and line.
void FillMapTables(const std::string& datasetDir, DataSet& set);

// The counts the limits of mapdata.bin are about.
struct MapDataCounts {
    int records = 0, pokemon = 0, items = 0;
    int maxPerSpecies = 0, maxSpecies = 0;
    int maxPerItem = 0, maxItem = 0;
    int maxPokemonAtPos = 0, maxPos = 0;
};
MapDataCounts CountMapData(const DataSet& set);

} // namespace qw
