#pragma once
// The Pokemon page put together on the main window's controls: the page, its
// information tabs registered in the order of the full refresh, the sprite animation
// of its picture and the type filter dialog (made when first asked for). The main window, the
// benchmarks and the widget tests all build the page through this one class.
//
// Members are declared in the order they are made and so go in reverse: the tabs,
// then the animation, then the page. The controls belong to the view's sheets and the
// filter dialog to the view's window, which outlive the assembly.
#include "ui/MainFormView.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/AnimTimer.h"
#include "ui/pokemon/BattleChartTab.h"
#include "ui/pokemon/BreedingTab.h"
#include "ui/pokemon/CatchRatioTab.h"
#include "ui/pokemon/EvolutionTab.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/MiscTab.h"
#include "ui/pokemon/PokemonPage.h"
#include "ui/pokemon/StatsTab.h"
#include "ui/pokemon/UnownTab.h"

namespace qw {

class TFilterTypeForm;

// What the Pokemon page's view is made of, for the navigation history: the list order,
// the 1-based list position selected (0: none), the information tab by its number among
// the visible tabs (-1: none), on the location tab the location's list position, and
// the game in force, whose locations that list holds.
struct PokemonViewState {
    int order = kOrderOfficial;
    int position = 0;
    int tab = 0;
    int locationPosition = 0;
    Game game = Game::Crystal;
    bool operator==(const PokemonViewState&) const = default;
};

class PokemonAssembly {
  public:
    // Builds the page with its list (official order, first entry selected) and every
    // tab on the view's sheets; model.Store() must be loaded. mapPicture is the map the
    // location tab draws on.
    PokemonAssembly(const PageModel& model, PageHost& host, Navigator& nav,
                    const MainFormView& view, const QImage& mapPicture = {});
    PokemonAssembly(const PokemonAssembly&) = delete;
    PokemonAssembly& operator=(const PokemonAssembly&) = delete;

    // PageRefresh of the Pokemon page: the page builds its view and hands it down.
    void Refresh() { page.RefreshPokemonPage(); }

    // The view on screen, and bringing one back: the order and the selection at once,
    // the tab and the location once the refresh has shown the species (only then is it
    // known whether the Unown tab shows, which the tab number counts).
    PokemonViewState CaptureView() const;
    void RestoreView(const PokemonViewState& v);

    // The type filter dialog (owned by the view's window), made on the first ask.
    TFilterTypeForm* filterForm() const { return page.FilterTypeForm(); }

  private:
    const PageModel& model_;
    PageHost& host_;
    MultiRowTabWidget* infoTabs_;

  public:
    PokemonPage page;
    AnimTimer anim;
    EvolutionTab evolutions;
    BreedingTab breeding;
    StatsTab stats;
    CatchRatioTab catchRatio;
    MiscTab misc;
    UnownTab unown;
    LocationTab location;
    BattleChartTab battleChart;
    // The moves and egg-moves tabs belong to the Moves page's assembly, which adds them
    // to these slots (MovesAssembly::RegisterTabs).
};

} // namespace qw
