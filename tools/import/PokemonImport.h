#pragma once
// The species, move, learnset, evolution, breeding and TM/HM tables of the dataset.
#include <functional>
#include <string>
#include <vector>

#include "import/GameData.h"

namespace qw::import {

// Reads the games' tables below gamedataDir (and the Gold/Silver rows of
// outDir/handwritten.tsv and the one-time battles of outDir/handwritten_rby.tsv, when
// there) and writes this half of the dataset's tables into
// outDir. `crystalWild`, when given, is run once the games' tables are read and returns
// where Crystal's location data meets each species in the wild (ImportMaps); the
// Crystal encyclopedia lines are written from it. Throws ImportError("FILE:LINE: ...")
// on bad input.
using CrystalWild = std::function<std::vector<std::vector<WildPlace>>()>;
void ImportSpecies(const std::string& gamedataDir, const std::string& outDir,
                   const CrystalWild& crystalWild = {});

} // namespace qw::import
