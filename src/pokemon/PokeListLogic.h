#pragma once
// The Pokemon list: which species it holds and in which order, selecting a species in
// it, the quick search and the search box's rule. Toolkit-free: a list box is seen as
// its entry texts and a selected position (1-based, 0 = none); the page applies the
// results to its controls.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataStore.h"

namespace qw {

inline constexpr int kOrderOfficial = 1;
inline constexpr int kOrderEvolution = 2;
inline constexpr int kOrderAlphabetical = 3;

struct PokemonListState {
    int CurrentListOrder = kOrderOfficial; // 1..3
    int PokemonFilterMode = 0;             // 0 = no filter, 1 = filter by type
    Table1<bool, kSpeciesCount> SpeciesFilterFlags;
    Table1<Byte, kSpeciesCount> PokemonListMap; // position -> SpeciesNo, 0 after the count
    int PokemonListCount = 0;
    Table1<Byte, kSpeciesCount> previousMap; // the map the list box shows

    PokemonListState() { SetAllFilterFlags(); }
    void SetAllFilterFlags();
};

// The outcome of an operation on the list for the list box.
struct ListUpdate {
    bool refill = false; // the list box must be refilled from the map (then nothing is selected)
    int position = 0;    // the position to select afterwards, 0 = no selection
};

// Recomputes the map from the order and the filter flags. Returns true when the map
// differs from the one the list box shows: the box is then refilled (with no entry
// selected). The previous map becomes the new one either way.
bool BuildPokemonList(PokemonListState& state, const DataStore& store);

// The entry texts the list box holds (the names of the mapped species).
std::vector<std::string> PokemonListEntries(const PokemonListState& state, const DataStore& store);

// The species at a 1-based list position; 0 when the position is 0 (no selection).
int SelectedSpecies(const PokemonListState& state, int selectedPosition);

// Selects species s (1..251). selected is the position selected now. With force false
// a species hidden by the filter is not selected (position 1 when nothing is selected,
// else the selection stays); with force true the filter is switched off and the list
// rebuilt first.
ListUpdate SelectSpecies(PokemonListState& state, const DataStore& store, int s, bool force,
                         int selected);

// The last species whose name equals text exactly; 0 when none.
int SpeciesByName(const DataStore& store, const std::string& text);

// An order button: nothing when order is in force already; otherwise the list is
// rebuilt in the new order and the selected species selected again (position 1 when
// nothing was selected).
ListUpdate SortPokemonList(PokemonListState& state, const DataStore& store, int order,
                           int selected);

// Longest-common-beginning search over a list's entry texts (byte by byte,
// case-sensitive for ASCII, which the search boxes type as capitals; the letters above
// ASCII compare without regard to case, so a typed "POKÉ" finds "POKé BALL"). The first entry, in
// list order, with the longest common beginning (at least one character) becomes selected;
// otherwise selected stays. True when the whole query is the beginning of the selected entry.
bool QuickSearchSelect(const std::vector<std::string>& entries, std::string_view query,
                       int& selected);

// What a quick-search box's change does: the second text of the message line and the
// position to select (the current one when unchanged).
struct QuickSearchOutcome {
    std::string message;
    int position = 0;
};

// What emptying a quick-search box does: the ready text, the selection kept.
QuickSearchOutcome ClearedSearch(int selected);

// The search every quick-search box makes once its page's own rules (a number, a TM)
// do not apply: QuickSearchSelect, with the query after "searching for" in yellow when
// it is the whole beginning of the selected entry, in red otherwise.
QuickSearchOutcome SearchByBeginning(const std::vector<std::string>& entries,
                                     const std::string& text, int selected);

// Selects the first entry containing text (exact, case-sensitive); otherwise selected
// stays.
void SelectFirstContaining(const std::vector<std::string>& entries, std::string_view text,
                           int& selected);

// The number rule of the search box: the value of a whole decimal number (leading
// blanks and a sign allowed, nothing after the digits), or nothing.
std::optional<long long> WholeNumberOf(std::string_view text);

// The species a typed number N (1..251) stands for in an order: N itself in the
// official and alphabetical orders; in the evolution order the species whose
// evolution number is N (the species at position N of that order), which is what a
// reader of "Evolution number" beside the name expects.
int SpeciesOfTypedNumber(const DataStore& store, int order, int n);

// The Pokemon page's quick-search rule: an empty box shows the ready text; a number
// 1..251 selects that species; anything else searches by beginning.
QuickSearchOutcome SearchBoxChange(PokemonListState& state, const DataStore& store,
                                   const std::string& text, int selected);

// PokemonListKeyPress: the search text after a key typed in the list, or nothing when
// the key is left to the list. Letters and digits (made capitals) replace the text;
// Backspace (8) removes its last character.
std::optional<std::string> ListKeyPressText(char key, const std::string& boxText);

} // namespace qw
