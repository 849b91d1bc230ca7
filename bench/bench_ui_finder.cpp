// The breeding-chain search in the main window on the default data, offscreen: COUNTER
// for SCYTHER with Sketch and RBY TMs, started as the egg-moves tab starts it (the
// "Searching..." title, the window's own pump, the result shown), beside the same
// search without a pump in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "BenchApp.h"
#include "moves/MoveFinder.h"
#include "ui/moves/MovesAssembly.h"

namespace {

constexpr int kScyther = 123, kCounter = 68;

struct Program : qw::bench::StartedProgram {
    qw::EggMovesTab* tab = nullptr;
    Program() : StartedProgram(qw::bench::CopyDefaultArchive)
    {
        tab = form->moves()->eggMovesTab();
        form->show();
        form->SelectSpecies(kScyther, true);
        form->ActivatePage(qw::Page::Pokemon);
        form->ActivateInfoTab(qw::InfoTab::EggMoves);
        QTest::qWait(100);
        tab->MFSearchTM->setChecked(true);
        const auto& rows = tab->State().EggMoveRows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == kCounter)
                tab->BreedingMoves->SelectPosition(static_cast<int>(i) + 1);
    }
};

Program& P()
{
    return qw::bench::Once<Program>();
}

void BM_ScytherCounterInWindow(benchmark::State& state)
{
    Program& p = P();
    if (p.tab->BreedingMoves->SelectedPosition() == 0) {
        state.SkipWithError("COUNTER is no egg move of SCYTHER");
        return;
    }
    for (auto _ : state)
        p.tab->SearchAndShowChains();
    state.counters["chains"] = p.form->moves()->shared().finder->Results().count;
}
BENCHMARK(BM_ScytherCounterInWindow)->Unit(benchmark::kMillisecond);

void BM_ScytherCounterNoPump(benchmark::State& state)
{
    Program& p = P();
    qw::MoveFinder& finder = *p.form->moves()->shared().finder;
    for (auto _ : state) {
        finder.FindChains(p.form->model().Store(), p.form->model().Tables().currentEggMoveTable, 4,
                          kScyther, kCounter, true, true);
        benchmark::DoNotOptimize(finder.Results().count);
    }
    state.counters["chains"] = finder.Results().count;
}
BENCHMARK(BM_ScytherCounterNoPump)->Unit(benchmark::kMillisecond);

} // namespace
