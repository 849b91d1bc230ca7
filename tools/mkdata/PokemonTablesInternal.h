#pragma once
// Shared helpers of the species and move halves of FillPokemonTables.
#include <map>
#include <string>

#include "datawriter/DataSet.h"
#include "mkdata/DatasetTable.h"

namespace qw::mkdata {

// Species numbers by row: the table must hold exactly one row per species 1..251 (or
// 1..count) in order.
void RequireSpeciesRows(const DatasetTable& t, int count);
// The type code 1..17 of a type name ("Fire"), 0 for an empty text.
Byte TypeCode(const DatasetTable& t, std::size_t row, const std::string& column);
// The data file's decoded species names (" F"/" M" for the signs), for orders.
std::string DecodedName(const std::string& raw);

// Move numbers by dataset name (UTF-8), filled by the move half.
using MoveNumbers = std::map<std::string, int>;
MoveNumbers FillMoves(const std::string& datasetDir, DataSet& set);
void FillLearning(const std::string& datasetDir, const MoveNumbers& moves, DataSet& set);

} // namespace qw::mkdata
