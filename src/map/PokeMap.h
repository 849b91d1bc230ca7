#pragma once
// A Pokemon's location tab without its controls: the species' locations and, for the
// chosen one, the place, sub-location, day, event text, time pictures and small map.
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "map/Map.h"

namespace qw {

inline constexpr const char* kNoLocationText = "This Pokemon's location is not available.";

struct LocationTabState {
    std::vector<int> PokemonLocations; // parallel to PokeLocList
    bool locationsShown = false;       // PokeLocList shows this species' locations
    int shownLocation = 0;             // 0: the next ShowPokemonLocation draws
    Game game = Game::Crystal;         // the game whose records the list holds
};

struct LocationListView {
    std::vector<std::string> entries;
    bool visible = false; // the eleven controls; NoLocLbl shows when false
};

// RefreshLocationTab for species s (0: none, which leaves the tab as it is and returns
// nothing visible). The new list counts as shown before its records are read.
LocationListView RefreshLocationTab(LocationTabState& state, const DataStore& store, int s);
// The same over the records of game g.
LocationListView RefreshLocationTab(LocationTabState& state, const DataStore& store, Game g, int s);

// map holds icons at every location and the frame at the chosen one.
struct PokemonLocationView : LocationView {
    bool eventVisible = false;
    std::string event;
    std::array<int, 3> times{-1, -1, -1}; // TimeImages index per picture, -1 empty
};

// ShowPokemonLocation for entry locPos of PokeLocList (0 = none: nothing). An encounter
// code outside 1..11 is "Range check error" (once: the record counts as shown).
PokemonLocationView ShowPokemonLocation(LocationTabState& state, const DataStore& store,
                                        const QImage& map, int locPos);
// In the game of the list (state.game): a game without a clock shows no time pictures
// and no day.
PokemonLocationView ShowPokemonLocation(LocationTabState& state, const DataStore& store, Game g,
                                        const QImage& map, int locPos);

} // namespace qw
