#pragma once
// The whole import: reads the games' data tables from gamedataDir and writes the
// dataset tables into a staging folder beside datasetDir, renamed into place only when
// every table imported. On an error nothing in datasetDir changes.
#include <string>

namespace qw::import {

void RunImport(const std::string& gamedataDir, const std::string& datasetDir);

} // namespace qw::import
