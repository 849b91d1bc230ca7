// The moves subsystem in the main window on the offscreen platform with the full-size
// fixture: one Moves page refresh for a new move, and one idle refresh tick with the
// Moves page showing and with the Pokemon page's moves tab showing (the tick as a
// whole, and the moves parts of it alone).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "BenchApp.h"
#include "fixtures/Fixture.h"
#include "ui/moves/MovesAssembly.h"

namespace {

struct Program : qw::bench::StartedProgram {
    qw::MovesAssembly* moves = nullptr;
    Program()
        : StartedProgram([] { qw::test::WriteFixtureArchive(qw::test::MakeFixtureDataSet()); })
    {
        moves = form->moves();
        StopTicks();
        QTest::qWait(50);
        Idle();
    }
    void Show(qw::Page page, qw::InfoTab tab = qw::InfoTab::Quenwick)
    {
        form->ActivatePage(page);
        if (page == qw::Page::Pokemon)
            form->ActivateInfoTab(tab);
        for (int i = 0; i < 3; ++i)
            form->UpdateAll();
    }
};

Program& P()
{
    return qw::bench::Once<Program>();
}

void BM_RefreshMovesPageNewMove(benchmark::State& state)
{
    Program& p = P();
    p.Show(qw::Page::Moves);
    qw::MovesPage* page = p.moves->page();
    int position = 1;
    for (auto _ : state) {
        position = position % 251 + 1;
        page->SelectPosition(position);
        page->RefreshMovesPage();
    }
}
BENCHMARK(BM_RefreshMovesPageNewMove)->Unit(benchmark::kMicrosecond);

void BM_IdleTickMovesPage(benchmark::State& state)
{
    Program& p = P();
    p.Show(qw::Page::Moves);
    for (auto _ : state)
        p.form->UpdateAll();
}
BENCHMARK(BM_IdleTickMovesPage)->Unit(benchmark::kMicrosecond);

void BM_IdleRefreshMovesPageAlone(benchmark::State& state)
{
    Program& p = P();
    p.Show(qw::Page::Moves);
    for (auto _ : state)
        p.moves->Refresh();
}
BENCHMARK(BM_IdleRefreshMovesPageAlone)->Unit(benchmark::kMicrosecond);

void BM_IdleTickMovesTab(benchmark::State& state)
{
    Program& p = P();
    p.form->SelectSpecies(4, true);
    p.Show(qw::Page::Pokemon, qw::InfoTab::PokeMoves);
    for (auto _ : state)
        p.form->UpdateAll();
}
BENCHMARK(BM_IdleTickMovesTab)->Unit(benchmark::kMicrosecond);

void BM_IdleEvolutionMarksAlone(benchmark::State& state)
{
    Program& p = P();
    p.form->SelectSpecies(4, true);
    p.Show(qw::Page::Pokemon, qw::InfoTab::PokeMoves);
    for (auto _ : state)
        p.moves->movesTab()->DrawEvolutionLevelMarks();
}
BENCHMARK(BM_IdleEvolutionMarksAlone)->Unit(benchmark::kMicrosecond);

// One call of the pump the move finder runs after every step in the window (events
// processed, user input held back, the refresh guard held): the worst search of the
// default data makes about 11,600 of them.
void BM_SearchPumpCall(benchmark::State& state)
{
    Program& p = P();
    p.Show(qw::Page::Pokemon, qw::InfoTab::EggMoves);
    for (auto _ : state)
        p.moves->SearchPump();
}
BENCHMARK(BM_SearchPumpCall)->Unit(benchmark::kMicrosecond);

} // namespace
