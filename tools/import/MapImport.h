#pragma once
// The places, items and encounters half of the import: reads Crystal's maps, landmarks,
// items and wild tables plus dataset/handwritten.tsv (already copied into the staging
// folder) and writes places.tsv, map_order.tsv, map_points.tsv, items.tsv,
// item_descriptions.tsv, item_order.tsv and mapdata.tsv into stagingDir. Throws
// ImportError ("FILE:LINE: what is wrong") on a missing file, an unknown shape or a
// broken limit.
#include <string>

namespace qw::import {

void ImportMaps(const std::string& gamedataDir, const std::string& stagingDir);

} // namespace qw::import
