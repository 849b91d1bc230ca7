// Cost of the Pokemon page refresh on the real main-window controls with every
// information tab that exists so far: one full refresh for a new species (target:
// under 10 ms, a fifth of the 50 ms tick) and one idle tick with nothing changed
// (target: under 0.1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "data/Paths.h"
#include "fixtures/TestDir.h"
#include "ui/FakeMainContext.h"
#include "ui/MainFormView.h"
#include "ui/Style.h"
#include "ui/pokemon/BreedingTab.h"
#include "ui/pokemon/CatchRatioTab.h"
#include "ui/pokemon/EvolutionTab.h"
#include "ui/pokemon/MiscTab.h"
#include "ui/pokemon/PokemonPage.h"
#include "ui/pokemon/StatsTab.h"
#include "ui/pokemon/UnownTab.h"

namespace qw {
namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_ui_pokemon_page";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ApplyQuenwickStyle(*a);
        return a;
    }();
    return *app;
}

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

// The fake window, with the selection and edition read from the page as the real
// window forwards them, and an animation that costs nothing.
class BenchContext : public test::FakeMainContext {
  public:
    using FakeMainContext::FakeMainContext;
    int SelectedSpecies() const override { return page ? page->SelectedSpecies() : 1; }
    int CurrentEdition() const override { return page ? page->CurrentEdition() : 5; }
    void PokemonAnim(QObject*) override {}
    void StopSpriteAnimation() override {}
    PokemonPage* page = nullptr;
};

// The main window's controls with the page and every tab on their sheets.
struct Window {
    Window()
    {
        App();
        ctx = std::make_unique<BenchContext>(BenchSet());
        client = std::make_unique<QWidget>();
        client->setFixedSize(688, 477);
        BuildMainFormView(client.get(), view);
        page = std::make_unique<PokemonPage>(
            *ctx, view.PokemonPage, view.QuenwickTab,
            PokeFilterMenuParts{view.PokeFilterMenu, view.PokeNoFilter, view.PokeFilterByType});
        ctx->page = page.get();
        evolutions = std::make_unique<EvolutionTab>(*ctx, view.EvolutionTab);
        stats = std::make_unique<StatsTab>(*ctx, view.StatsTab);
        breeding = std::make_unique<BreedingTab>(*ctx, view.BreedingTab);
        catchRatio = std::make_unique<CatchRatioTab>(*ctx, view.CatchRatioTab);
        misc = std::make_unique<MiscTab>(*ctx, view.MiscTab);
        unown = std::make_unique<UnownTab>(*ctx, view.UnownTab);
        // Moves, location and egg moves come later.
        page->SetTabRefreshers({evolutions.get(), nullptr, breeding.get(), stats.get(), nullptr,
                                nullptr, catchRatio.get()});
        page->SetMiscTabRefresher(misc.get());
        page->SetUnownTabRefresher(unown.get());
        client->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        unown.reset();
        misc.reset();
        catchRatio.reset();
        breeding.reset();
        stats.reset();
        evolutions.reset();
        page.reset();
        client.reset();
    }

    test::ScopedWorkDir dir;
    std::unique_ptr<BenchContext> ctx;
    std::unique_ptr<QWidget> client;
    MainFormView view;
    std::unique_ptr<PokemonPage> page;
    std::unique_ptr<EvolutionTab> evolutions;
    std::unique_ptr<StatsTab> stats;
    std::unique_ptr<BreedingTab> breeding;
    std::unique_ptr<CatchRatioTab> catchRatio;
    std::unique_ptr<MiscTab> misc;
    std::unique_ptr<UnownTab> unown;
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
