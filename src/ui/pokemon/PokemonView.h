#pragma once
// What the Pokemon page hands its information tabs on every refresh: built once per
// refresh by the page, which owns the selection; a tab never reads it back.
#include "moves/Moves.h"
#include "pokemon/Pokelist.h"

namespace qw {

struct PokemonView {
    int species = 0;               // the selected species, 1..251
    int edition = kEditionCrystal; // the encyclopedia edition in force, 1..5
    VersionsInForce versions;      // the version choices in force
    bool fullRefresh = false;      // species, edition or version changed, or forced
    bool forced = false;           // the model asked for a full refresh (a version switch)
};

// One information tab of the Pokemon page. Refresh runs on every refresh the page
// hands the tab: a full one (view.fullRefresh) rebuilds the tab for view.species;
// the others, every tick between changes, follow the tab's own selections.
class InfoTabRefresher {
  public:
    virtual ~InfoTabRefresher() = default;
    virtual void Refresh(const PokemonView& view) = 0;
    // Every tick while the tab is the one shown, after the page's refresh.
    virtual void RefreshWhileShown() {}
};

} // namespace qw
