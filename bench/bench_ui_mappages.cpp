// The map pages on the default data and the offscreen platform: one Map page refresh
// for a new place (WHIRL ISLANDS, the largest), one location-tab refresh for MAGIKARP
// (the most locations), one Items page refresh for ULTRA BALL (the most locations;
// targets: under 5 ms each), and one idle tick of each page with nothing changed
// (target: under 0.1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchApp.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapPage.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/widgets/ListBox.h"

namespace {

using namespace qw;

using Program = bench::DatasetProgram<false>;

Program& P()
{
    return bench::Once<Program>();
}

void BM_MapPageRefreshNewPlace(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Map);
    MapPage& map = *form.mapPage();
    const int big = bench::PositionOf(map.MapPlaces, "WHIRL ISLANDS");
    const int other = bench::PositionOf(map.MapPlaces, "NEW BARK TOWN");
    for (auto _ : state) {
        state.PauseTiming();
        map.SelectPlace(other);
        map.RefreshMapPage();
        map.SelectPlace(big);
        state.ResumeTiming();
        map.RefreshMapPage();
    }
}
BENCHMARK(BM_MapPageRefreshNewPlace)->Unit(benchmark::kMillisecond);

void BM_LocationTabRefreshMagikarp(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Pokemon);
    form.ActivateInfoTab(InfoTab::Location);
    LocationTab& tab = *form.locationTab();
    PokemonView view;
    view.species = 129;
    view.fullRefresh = true;
    for (auto _ : state)
        tab.Refresh(view);
    state.counters["locations"] = tab.PokeLocList->count();
}
BENCHMARK(BM_LocationTabRefreshMagikarp)->Unit(benchmark::kMillisecond);

void BM_ItemsPageRefreshUltraBall(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Items);
    ItemsPage& items = *form.itemsPage();
    const int ultra = bench::PositionOf(items.ItemList, "ULTRA BALL");
    const int other = bench::PositionOf(items.ItemList, "TM01");
    for (auto _ : state) {
        state.PauseTiming();
        items.SelectItemPosition(other);
        items.Refresh();
        items.SelectItemPosition(ultra);
        state.ResumeTiming();
        items.Refresh();
    }
    state.counters["locations"] = items.ItemLocList->count();
}
BENCHMARK(BM_ItemsPageRefreshUltraBall)->Unit(benchmark::kMillisecond);

// Idle ticks: the active page's refresh with nothing changed.
void BM_IdleTickMapPage(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Map);
    form.mapPage()->RefreshMapPage();
    for (auto _ : state)
        form.mapPage()->RefreshMapPage();
}
BENCHMARK(BM_IdleTickMapPage)->Unit(benchmark::kMicrosecond);

void BM_IdleTickItemsPage(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Items);
    form.itemsPage()->Refresh();
    for (auto _ : state)
        form.itemsPage()->Refresh();
}
BENCHMARK(BM_IdleTickItemsPage)->Unit(benchmark::kMicrosecond);

void BM_IdleTickLocationTab(benchmark::State& state)
{
    TMainForm& form = *P().form;
    form.ActivatePage(Page::Pokemon);
    form.ActivateInfoTab(InfoTab::Location);
    form.SelectSpecies(129, true);
    form.pokemon()->Refresh();
    for (auto _ : state)
        form.pokemon()->Refresh(); // the whole Pokemon page's tick
}
BENCHMARK(BM_IdleTickLocationTab)->Unit(benchmark::kMicrosecond);

} // namespace
