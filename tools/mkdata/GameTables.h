#pragma once
// The other games' files of the data set (mapdata_R/B/Y/G/S.bin, places2.txt,
// placegames.txt, placedesc.txt, maporder2.txt, rbyobjnames.txt, rbyobjinfo.txt,
// rbyobjsort.txt, gsobjsort.txt), filled from the dataset's tables.
#include <string>

#include "datawriter/GameTablesWriter.h"

namespace qw {

// Reads places2.tsv, place_games.tsv, map_points2.tsv, mapdata_games.tsv,
// rby_items.tsv, gs_item_order.tsv and place_descriptions.tsv (with the names of
// places.tsv) of datasetDir (items.tsv names Gold and Silver's items) into games.
// Checks the layouts' limits and that every record names a place of its game; throws
// std::runtime_error naming the dataset file and line.
void FillGameTables(const std::string& datasetDir, GameTablesSet& games);

} // namespace qw
