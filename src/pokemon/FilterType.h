#pragma once
// The type filter: the match rule, the filter dialog's rules and what the filter
// handlers do to the list's filter state.
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "pokemon/PokeListLogic.h"

namespace qw {

inline constexpr int kTypeListAny = 1;   // "Any type"
inline constexpr int kTypeListNone = 19; // "None" (Type 2 list only)

// The entries of the two type lists: "Any type", the 17 type names, and for Type 2
// also "None".
std::vector<std::string> Type1ListEntries();
std::vector<std::string> Type2ListEntries();

// The match rule. a: position in the Type 1 list (1..18), b: position in the Type 2
// list (0 = nothing selected, 1..19). Without matchPosition the two types may stand in
// either order.
bool TypeFilterMatches(const DataStore& store, int s, int a, int b, bool matchPosition);
int CountTypeFilterMatches(const DataStore& store, int a, int b, bool matchPosition);

// The dialog's choices and what they enable.
struct FilterDialogState {
    int type1 = kTypeListAny; // selected position in the Type 1 list, 0 = none
    int type2 = 0;            // selected position in the Type 2 list, 0 = none
    bool matchPosition = false;
    bool type2Enabled = false;
    int count = 0;         // species matching the current choices
    bool okEnabled = true; // "OK" can confirm only a filter that finds something
};

// FormCreate: "Any type" in Type 1, Type 2 disabled with nothing selected.
void FilterDialogCreate(FilterDialogState& state);

// GenericChange, after every change of a list or the check box: Type 2 is enabled when
// Type 1 is not "Any type" or the position option is on ("Any type" becomes selected
// when it gets enabled with nothing selected, the selection is cleared when it is
// disabled); the live count decides "OK".
void FilterDialogGenericChange(FilterDialogState& state, const DataStore& store);

// PokeNoFilterClick on the filter state: no filter, every species passes.
void ClearTypeFilter(PokemonListState& list);

// PokeFilterTypeClick after "OK": filter mode 1 with the flags of the matching species.
// Returns the number of matches; with none the filter is switched off again (mode 0,
// every flag set) and the list is not to be rebuilt.
int ApplyTypeFilter(PokemonListState& list, const DataStore& store,
                    const FilterDialogState& choice);

} // namespace qw
