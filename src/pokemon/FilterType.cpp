#include "pokemon/FilterType.h"

namespace qw {

std::vector<std::string> Type1ListEntries()
{
    std::vector<std::string> entries{"Any type"};
    for (int t = 1; t <= 17; ++t)
        entries.push_back(TypeName(t));
    return entries;
}

std::vector<std::string> Type2ListEntries()
{
    std::vector<std::string> entries = Type1ListEntries();
    entries.push_back("None");
    return entries;
}

bool TypeFilterMatches(const DataStore& store, int s, int a, int b, bool matchPosition)
{
    const int first = store.Type1(s);
    const int second = store.Type2(s);
    auto matches = [a, b](int x, int y) {
        return (a == kTypeListAny || x == a - 1) &&
               (b <= kTypeListAny || y == b - 1 || (b == kTypeListNone && y == 0));
    };
    return matches(first, second) || (!matchPosition && matches(second, first));
}

int CountTypeFilterMatches(const DataStore& store, int a, int b, bool matchPosition)
{
    int count = 0;
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (TypeFilterMatches(store, s, a, b, matchPosition))
            ++count;
    return count;
}

void FilterDialogCreate(FilterDialogState& state)
{
    state.type1 = kTypeListAny;
    state.type2 = 0;
    state.type2Enabled = false;
}

void FilterDialogGenericChange(FilterDialogState& state, const DataStore& store)
{
    const bool enable = state.type1 != kTypeListAny || state.matchPosition;
    if (enable && !state.type2Enabled && state.type2 == 0)
        state.type2 = kTypeListAny;
    if (!enable)
        state.type2 = 0;
    state.type2Enabled = enable;
    state.count = CountTypeFilterMatches(store, state.type1, state.type2, state.matchPosition);
    state.okEnabled = state.count > 0;
}

void ClearTypeFilter(PokemonListState& list)
{
    list.PokemonFilterMode = 0;
    list.SetAllFilterFlags();
}

int ApplyTypeFilter(PokemonListState& list, const DataStore& store, const FilterDialogState& choice)
{
    list.PokemonFilterMode = 1;
    int count = 0;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const bool match =
            TypeFilterMatches(store, s, choice.type1, choice.type2, choice.matchPosition);
        list.SpeciesFilterFlags[s] = match;
        count += match ? 1 : 0;
    }
    if (count == 0)
        ClearTypeFilter(list);
    return count;
}

} // namespace qw
