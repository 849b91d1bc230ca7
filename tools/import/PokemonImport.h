#pragma once
// The species, move, learnset, evolution, breeding and TM/HM tables of the dataset.
#include <string>

namespace qw::import {

// Reads the games' tables below gamedataDir and writes this half of the dataset's
// tables into outDir. Throws ImportError("FILE:LINE: ...") on bad input.
void ImportSpecies(const std::string& gamedataDir, const std::string& outDir);

} // namespace qw::import
