#pragma once
// The optional files of the games' own battle figures, filled from the dataset's
// rby_moves.tsv, handwritten_moves_rby.tsv, rby_pokemon.tsv and type_chart.tsv.
#include <string>

#include "datawriter/BattleFiles.h"

namespace qw {

// Reads the four tables of datasetDir into t. The moves must be those of set (by
// number and name). Throws std::runtime_error naming the file, line and value.
void FillBattleTables(const std::string& datasetDir, const DataSet& set, BattleTables& t);

} // namespace qw
