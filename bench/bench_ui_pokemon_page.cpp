// Cost of the Pokemon page refresh on the real main-window controls with every
// information tab that exists so far: one full refresh for a new species (target:
// under 10 ms, a fifth of the 50 ms tick) and one idle tick with nothing changed
// (target: under 0.1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BenchApp.h"
#include "data/Paths.h"
#include "fixtures/TestDir.h"
#include "ui/FakeWindow.h"
#include "ui/MainFormView.h"
#include "ui/pokemon/PokemonAssembly.h"

namespace qw {
namespace {

DataSet BenchSet()
{
    DataSet set = test::MakeFixtureDataSet();
    // Pictures for every species, as after the unpacker has finished.
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const std::string nnnn = ZeroPaddedNumber(s, 4);
        set.extraFiles["Crystal/~~~~" + nnnn + ".bmp"] =
            test::SolidBmp(56, 56, 0x204080u + static_cast<unsigned>(s), 0xFFE040u);
        set.extraFiles["Silver/~~~~" + nnnn + ".bmp"] = test::SolidBmp(56, 56, 0x408020u);
    }
    return set;
}

// The main window's controls with the page and every tab, as the window assembles them.
struct Window {
    Window()
    {
        bench::SharedOffscreenApp();
        ctx = std::make_unique<test::FakeWindow>(BenchSet());
        client = std::make_unique<QWidget>();
        client->setFixedSize(kMainClientSize);
        BuildMainFormView(client.get(), view);
        pokemon = std::make_unique<PokemonAssembly>(*ctx, *ctx, *ctx, view);
        page = &pokemon->page;
        page->SetAnimation({}); // an animation that costs nothing
        client->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        pokemon.reset();
        client.reset();
    }

    test::ScopedWorkDir dir;
    std::unique_ptr<test::FakeWindow> ctx;
    std::unique_ptr<QWidget> client;
    MainFormView view;
    std::unique_ptr<PokemonAssembly> pokemon;
    PokemonPage* page = nullptr;
};

// A new species on every refresh (two neighbours of the first generation).
void BM_PokemonPageFullRefresh(benchmark::State& st)
{
    Window w;
    int i = 0;
    for (auto _ : st) {
        w.page->SelectSpecies(++i % 2 == 0 ? 25 : 26, false);
        w.page->RefreshPokemonPage();
    }
}
BENCHMARK(BM_PokemonPageFullRefresh)->Unit(benchmark::kMillisecond);

// The same with the edition tabs rebuilt each time (the 151 boundary crossed).
void BM_PokemonPageFullRefreshAcrossGenerations(benchmark::State& st)
{
    Window w;
    int i = 0;
    for (auto _ : st) {
        w.page->SelectSpecies(++i % 2 == 0 ? 25 : 160, false);
        w.page->RefreshPokemonPage();
    }
}
BENCHMARK(BM_PokemonPageFullRefreshAcrossGenerations)->Unit(benchmark::kMillisecond);

// The full refresh followed by the repaint the next event processing does.
void BM_PokemonPageFullRefreshPainted(benchmark::State& st)
{
    Window w;
    int i = 0;
    for (auto _ : st) {
        w.page->SelectSpecies(++i % 2 == 0 ? 25 : 26, false);
        w.page->RefreshPokemonPage();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PokemonPageFullRefreshPainted)->Unit(benchmark::kMillisecond);

// A tick with nothing changed: the comparison and the follow-ups of the tabs.
void BM_PokemonPageIdleTick(benchmark::State& st)
{
    Window w;
    w.page->SelectSpecies(25, false);
    w.page->RefreshPokemonPage();
    for (auto _ : st)
        w.page->RefreshPokemonPage();
}
BENCHMARK(BM_PokemonPageIdleTick)->Unit(benchmark::kMicrosecond);

// The idle tick while the picture is still missing: one existence test of its file.
void BM_PokemonPageIdleTickPictureMissing(benchmark::State& st)
{
    Window w;
    w.page->SelectSpecies(25, false);
    w.page->RefreshPokemonPage();
    // Gold has no pictures in this set.
    w.page->RomTabs->setCurrentIndex(3);
    w.page->RefreshPokemonPage();
    for (auto _ : st)
        w.page->RefreshPokemonPage();
}
BENCHMARK(BM_PokemonPageIdleTickPictureMissing)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qw
