#include "pokemon/PokeListLogic.h"

#include <charconv>

#include "data/Text.h"
#include "shell/MsgLine.h"

namespace qw {

void PokemonListState::SetAllFilterFlags()
{
    for (bool& f : SpeciesFilterFlags)
        f = true;
}

bool BuildPokemonList(PokemonListState& state, const DataStore& store)
{
    state.PokemonListCount = 0;
    for (Byte& b : state.PokemonListMap)
        b = 0;
    for (int p = 1; p <= kSpeciesCount; ++p) {
        const int s = store.SpeciesAtListPosition(state.CurrentListOrder, p);
        if (state.SpeciesFilterFlags[s])
            state.PokemonListMap[++state.PokemonListCount] = static_cast<Byte>(s);
    }
    const bool changed = state.PokemonListMap != state.previousMap;
    state.previousMap = state.PokemonListMap;
    return changed;
}

std::vector<std::string> PokemonListEntries(const PokemonListState& state, const DataStore& store)
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(state.PokemonListCount));
    for (int p = 1; p <= state.PokemonListCount; ++p)
        entries.push_back(store.SpeciesName(state.PokemonListMap[p]));
    return entries;
}

int SelectedSpecies(const PokemonListState& state, int selectedPosition)
{
    if (selectedPosition == 0)
        return 0;
    return state.PokemonListMap[selectedPosition];
}

ListUpdate SelectSpecies(PokemonListState& state, const DataStore& store, int s, bool force,
                         int selected)
{
    ListUpdate u;
    u.position = selected;
    if (!state.SpeciesFilterFlags[s]) {
        if (!force) {
            if (selected == 0 && state.PokemonListCount > 0)
                u.position = 1;
            return u;
        }
        state.PokemonFilterMode = 0;
        state.SetAllFilterFlags();
        if (BuildPokemonList(state, store)) {
            u.refill = true;
            u.position = 0;
        }
    }
    for (int p = 1; p <= state.PokemonListCount; ++p)
        if (state.PokemonListMap[p] == s)
            u.position = p;
    return u;
}

int SpeciesByName(const DataStore& store, const std::string& text)
{
    int found = 0;
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (store.SpeciesName(s) == text)
            found = s;
    return found;
}

ListUpdate SortPokemonList(PokemonListState& state, const DataStore& store, int order, int selected)
{
    CheckRange(order, kOrderOfficial, kOrderAlphabetical);
    ListUpdate u;
    u.position = selected;
    if (order == state.CurrentListOrder)
        return u;
    const int s = SelectedSpecies(state, selected);
    state.CurrentListOrder = order;
    u.refill = BuildPokemonList(state, store);
    const int left = u.refill ? 0 : selected;
    if (s == 0) {
        // Nothing was selected: the first entry, as after the start.
        u.position = state.PokemonListCount > 0 ? 1 : 0;
        return u;
    }
    const ListUpdate again = SelectSpecies(state, store, s, false, left);
    u.position = again.position;
    return u;
}

bool QuickSearchSelect(const std::vector<std::string>& entries, std::string_view query,
                       int& selected)
{
    int best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        const std::size_t n = std::min(e.size(), query.size());
        std::size_t l = 0;
        while (l < n && FoldAnsiCase(e[l]) == FoldAnsiCase(query[l]))
            ++l;
        if (l > bestLength) {
            best = static_cast<int>(i) + 1;
            bestLength = l;
        }
    }
    if (best > 0)
        selected = best;
    return bestLength == query.size();
}

QuickSearchOutcome ClearedSearch(int selected)
{
    QuickSearchOutcome out;
    out.message = kReadyText;
    out.position = selected;
    return out;
}

QuickSearchOutcome SearchByBeginning(const std::vector<std::string>& entries,
                                     const std::string& text, int selected)
{
    QuickSearchOutcome out;
    out.position = selected;
    const bool whole = QuickSearchSelect(entries, text, out.position);
    out.message = (whole ? "&gsearching for &y" : "&gsearching for &r") + text;
    return out;
}

void SelectFirstContaining(const std::vector<std::string>& entries, std::string_view text,
                           int& selected)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].find(text) != std::string::npos) {
            selected = static_cast<int>(i) + 1;
            return;
        }
}

std::optional<long long> WholeNumberOf(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    long long value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt; // something after the digits, or too large
    return negative ? -value : value;
}

int SpeciesOfTypedNumber(const DataStore& store, int order, int n)
{
    CheckRange(n, 1, kSpeciesCount);
    if (order == kOrderEvolution)
        return store.SpeciesAtListPosition(kOrderEvolution, n);
    return n;
}

QuickSearchOutcome SearchBoxChange(PokemonListState& state, const DataStore& store,
                                   const std::string& text, int selected)
{
    if (text.empty())
        return ClearedSearch(selected);
    QuickSearchOutcome out;
    out.position = selected;
    const std::optional<long long> n = WholeNumberOf(text);
    if (n && *n >= 1 && *n <= kSpeciesCount) {
        const int s = SpeciesOfTypedNumber(store, state.CurrentListOrder, static_cast<int>(*n));
        out.position = SelectSpecies(state, store, s, false, selected).position;
        out.message = "&gpokemon nr &b" + text;
        return out;
    }
    return SearchByBeginning(PokemonListEntries(state, store), text, selected);
}

std::optional<std::string> ListKeyPressText(char key, const std::string& boxText)
{
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 'a' + 'A');
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, key);
    if (key == 8) {
        std::string t = boxText;
        if (!t.empty())
            t.pop_back();
        return t;
    }
    return std::nullopt;
}

} // namespace qw
