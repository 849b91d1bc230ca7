#include "data/WorkingTables.h"

namespace qw {

WorkingTables WorkingTablesFor(const DataStore& store, int tmMode, int breedingVersion)
{
    return {tmMode == 1 ? store.rbyTmHmLists : store.gscTmHmLists,
            breedingVersion == 1 ? store.brdmvsGs : store.brdmvsC};
}

} // namespace qw
