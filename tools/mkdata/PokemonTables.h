#pragma once
// The species, move, learnset, evolution, breeding and TM/HM files of the data set,
// filled from the dataset's tables.
#include <string>

#include "datawriter/DataSet.h"

namespace qw {

// Reads the species and move tables of datasetDir into set. Held and trade-evolution
// items are resolved by name through set.objnames, so the item tables must be filled
// first. Checks every dataset-level limit (text lengths, counts, 20 learnset pairs, 57
// TM/HM, 10 evolutions) and throws std::runtime_error naming the file, line and value
// that is out of range.
void FillPokemonTables(const std::string& datasetDir, DataSet& set);

} // namespace qw
