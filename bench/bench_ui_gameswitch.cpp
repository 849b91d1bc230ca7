// Switching the game in force on the default data and the offscreen platform: from
// Crystal to each other game (the argument, 1..5 = Red .. Silver), the redraw of the
// location tab (MAGIKARP, found in the most places), of the Map page with its extension
// window (CERULEAN CITY, on both maps) and of the Items page (ULTRA BALL, on the list of
// every game); target: under 5 ms each. And the reading of the other games' tables
// from the Data folder, which the start adds to the load (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchApp.h"
#include "data/GameTables.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapPage.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/widgets/ListBox.h"

namespace {

using namespace qw;

using Program = bench::DatasetProgram<true>; // with the other games' tables

Program& P()
{
    return bench::Once<Program>();
}

// Times the switch from Crystal to the game of the argument: the redraw that follows.
template <class Redraw> void TimeSwitch(benchmark::State& state, Redraw redraw)
{
    TMainForm& form = *P().form;
    const Game g = GameFromNumber(static_cast<int>(state.range(0)));
    if (!HasOwnTables(form.model().Store(), g)) {
        state.SkipWithError("the default data has no tables of this game");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        form.SetGameInForce(Game::Crystal);
        redraw();
        state.ResumeTiming();
        form.SetGameInForce(g);
        redraw();
    }
    state.SetLabel(GameName(g));
}

void BM_GameSwitchLocationTab(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Pokemon);
    form.ActivateInfoTab(InfoTab::Location);
    form.SelectSpecies(129, true);
    form.pokemon()->Refresh();
    // The page's tick: the location tab sees the new game and redraws.
    TimeSwitch(state, [&form] { form.pokemon()->Refresh(); });
    state.counters["locations"] = form.locationTab()->PokeLocList->count();
}
BENCHMARK(BM_GameSwitchLocationTab)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_GameSwitchMapPage(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Map);
    MapPage& map = *form.mapPage();
    form.SetGameInForce(Game::Crystal);
    map.RefreshMapPage();
    map.MapPlaces->SelectPosition(bench::PositionOf(map.MapPlaces, "CERULEAN CITY"));
    map.RefreshMapPage();
    TimeSwitch(state, [&map] { map.RefreshMapPage(); });
    state.counters["places"] = map.MapPlaces->count();
}
BENCHMARK(BM_GameSwitchMapPage)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_GameSwitchItemsPage(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Items);
    ItemsPage& items = *form.itemsPage();
    form.SetGameInForce(Game::Crystal);
    items.Refresh();
    items.SelectItemByName("ULTRA BALL");
    items.Refresh();
    TimeSwitch(state, [&items] { items.Refresh(); });
    state.counters["locations"] = items.ItemLocList->count();
}
BENCHMARK(BM_GameSwitchItemsPage)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The optional files of the five games, read from the running program's Data folder.
void BM_LoadGameTables(benchmark::State& state)
{
    P();
    auto store = std::make_unique<DataStore>();
    for (auto _ : state)
        LoadGameTables(*store);
    state.counters["games"] =
        static_cast<double>(std::count_if(kAllGames.begin(), kAllGames.end(), [&](Game g) {
            return g != Game::Crystal && HasOwnTables(*store, g);
        }));
}
BENCHMARK(BM_LoadGameTables)->Unit(benchmark::kMillisecond);

} // namespace
