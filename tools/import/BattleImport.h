#pragma once
// The tables of the games' own battle figures: the first generation's move figures and
// species facts (catch rates of Red/Blue and Yellow, types) and both type charts.
#include <string>

#include "import/GameData.h"

namespace qw::import {

// Writes rby_moves.tsv, rby_pokemon.tsv and type_chart.tsv into outDir; the charts are
// read from gamedataDir. Throws ImportError("FILE:LINE: ...") on bad input.
void WriteBattleTables(const GameData& gd, const std::string& gamedataDir,
                       const std::string& outDir);

} // namespace qw::import
