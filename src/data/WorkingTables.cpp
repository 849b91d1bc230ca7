#include "data/WorkingTables.h"

namespace qw {

void InitWorkingTables(const DataStore& store, WorkingTables& tables)
{
    tables.currentTmHmLists = store.gscTmHmLists;
    tables.currentEggMoveTable = store.brdmvsC;
}

} // namespace qw
