#pragma once
// The load sequence: reads the forty data files of the Data folder, in their fixed
// order, into a DataStore. The first read error ends it with its message.
#include <functional>
#include <string>
#include <vector>

#include "data/DataStore.h"

namespace qw {

using LoadPump = std::function<void()>;

// Reads every table file of "Data\" into store (tables not reached keep what they
// had). pump runs after each file, each names.txt record and each effects.txt pair.
void LoadDataStore(DataStore& store, const LoadPump& pump = {});

// The evol.bin reader, one byte at a time (used by LoadDataStore).
void ReadEvolutionTable(DataStore& store, const std::string& programPath);

// The lines of a text file of the program (program path form), without their line
// ends (LF or CR LF); a last line without a line end counts. "File not found" when it
// cannot be opened.
std::vector<std::string> ReadTextFileLines(const std::string& programPath);

// The first `count` decimal integers of a line, separated by blanks; the rest of the
// line is skipped. "Invalid numeric input" when one is missing or malformed.
std::vector<long long> ParseLineInts(const std::string& line, int count);

// The names of the data files in load order.
const char* const* LoadOrderFileNames(int* count);

} // namespace qw
