#pragma once
// Where things are found in Red, Blue, Yellow, Gold and Silver: the records of each
// game in mapdata.tsv's form, the first-generation places the second generation's map
// lacks with their points on the one map, which games each place exists in, and the
// first generation's item table. Crystal's tables (MapImport.h) must be in the staging
// folder already; they are read, never changed.
#include <string>
#include <utility>
#include <vector>

#include "import/MapModel.h"

namespace qw::import {

namespace maps {

// One map of a first-generation game with its place on the first generation's town
// map (map_constants.asm, town_map_entries.asm, names.asm).
struct Gen1Map {
    std::string constant; // MT_MOON_B1F
    int index = 0;        // map number
    bool outdoor = false;
    std::string group; // indoor group (MT_MOON), the map itself when outdoor
    std::string name;  // the town map's name of its place ("MT.MOON", UTF-8)
    int x = 0, y = 0;  // its point on the first generation's town map
};
std::vector<Gen1Map> ReadGen1Maps(const AsmFile& mapConstants, const AsmFile& townMapEntries,
                                  const AsmFile& mapNames);

// The first generation's town-map point of a place (x, y in cells) and a point on our
// map lie in the same region when, against each town both maps share, they lie on the
// same side (or on the line) in each direction.
struct SharedTown {
    int cellX = 0, cellY = 0; // first-generation town map
    int x = 0, y = 0;         // our map
};
bool InTownRegion(const std::vector<SharedTown>& towns, int cellX, int cellY, int x, int y);

} // namespace maps

// Imports the other five games into the staging folder: places2.tsv, place_games.tsv,
// place_descriptions.tsv, map_points2.tsv, mapdata_games.tsv, rby_items.tsv and
// gs_item_order.tsv.
void ImportOtherGames(const std::string& gamedataDir, const std::string& stagingDir);

} // namespace qw::import
