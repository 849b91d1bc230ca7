// The navigation history on the offscreen platform with the full-size fixture: one
// Back that crosses to another page, restoring its order, selection and tab.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "BenchApp.h"

namespace {

struct Program : qw::bench::StartedProgram {
    Program() : StartedProgram(qw::bench::WriteFullFixtureArchives)
    {
        qw::bench::WaitForUnpack();
        StopTicks();
    }
};

Program& P()
{
    return qw::bench::Once<Program>();
}

// One view on every page, each recorded by a jump, alternating with Pokemon views
// so that every Back changes the page and the species.
const qw::HistoryEntry kViews[] = {
    {0, 1, 24, 3, 0}, {1, 1, 10, 1, 0},  {0, 3, 100, 4, 0},
    {2, 0, 30, 0, 0}, {0, 2, 150, 7, 0}, {3, 0, 12, 0, 0},
};

void BM_HistoryBackAcrossPages(benchmark::State& state)
{
    qw::TMainForm& form = *P().form;
    for (const qw::HistoryEntry& e : kViews) {
        form.RestoreView(e);
        form.HistoryPush();
    }
    for (auto _ : state) {
        if (!form.History().CanGoBack()) {
            state.PauseTiming();
            while (form.History().CanGoForward())
                form.HistoryForward();
            state.ResumeTiming();
        }
        form.HistoryBack();
    }
}
BENCHMARK(BM_HistoryBackAcrossPages)->Unit(benchmark::kMillisecond);

} // namespace
