#pragma once
// The places, items and encounters half of the import: reads Crystal's maps, landmarks,
// items and wild tables plus dataset/handwritten.tsv (already copied into the staging
// folder) and writes places.tsv, map_order.tsv, map_points.tsv, items.tsv,
// item_descriptions.tsv, item_order.tsv and mapdata.tsv into stagingDir. Throws
// ImportError ("FILE:LINE: what is wrong") on a missing file, an unknown shape or a
// broken limit.
#include <string>
#include <vector>

#include "import/WildPlace.h"

namespace qw::import {

// Returns, for species 1..251 (index 0..250), where mapdata.tsv says it is met in a wild
// battle: the records of the wild tables and the hand-written one-time, weekday,
// roaming, swarm and contest encounters (not gifts, eggs, prizes or trades), one entry
// per place and way, grass with its times of day. The encyclopedia's Crystal lines are
// written from these, so they say what the location tab shows.
std::vector<std::vector<WildPlace>> ImportMaps(const std::string& gamedataDir,
                                               const std::string& stagingDir);

} // namespace qw::import
