#pragma once
// The working copies of two tables, which the TM-mode and breeding-version switches
// replace whole; everything else in the data store is read-only after the load.
#include "data/DataStore.h"

namespace qw {

struct WorkingTables {
    TmHmLists currentTmHmLists;
    Matrix251 currentEggMoveTable;
};

// Starts the working copies as the start sequence does: GSC TM/HM lists, Crystal egg
// moves.
void InitWorkingTables(const DataStore& store, WorkingTables& tables);

} // namespace qw
