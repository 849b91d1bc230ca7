#pragma once
// The two tables the version choices switch between: the TM/HM lists of the numbering
// in force and the egg-move table of the breeding version in force. They follow from
// the versions; nothing writes them.
#include "data/DataStore.h"

namespace qw {

struct WorkingTables {
    const TmHmLists& currentTmHmLists;
    const Matrix251& currentEggMoveTable;
};

// tmMode 1 is the Red/Blue/Yellow numbering, breedingVersion 1 the Gold/Silver table;
// any other value the Gold/Silver/Crystal numbering and the Crystal table, as at start.
WorkingTables WorkingTablesFor(const DataStore& store, int tmMode, int breedingVersion);

} // namespace qw
