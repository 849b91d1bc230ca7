#pragma once
// The load sequence: reads the forty data files of the Data folder, in their fixed
// order, into a DataStore. The first read error ends it with its message.
#include <functional>
#include <string>

#include "data/DataStore.h"

namespace qw {

using LoadPump = std::function<void()>;

// Reads every table file of "Data\" into store (tables not reached keep what they
// had). pump runs after each file, each names.txt record and each effects.txt pair.
void LoadDataStore(DataStore& store, const LoadPump& pump = {});

// The evol.bin reader, one byte at a time (used by LoadDataStore).
void ReadEvolutionTable(DataStore& store, const std::string& programPath);

// The names of the data files in load order.
const char* const* LoadOrderFileNames(int* count);

} // namespace qw
