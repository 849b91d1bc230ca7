// The navigation history on the offscreen platform with the full-size fixture: one
// Back that crosses to another page, restoring its order, selection and tab.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "BenchApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/App.h"
#include "ui/MainForm.h"

namespace {

struct Program {
    qw::test::ScopedWorkDir dir;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<qw::AppWindows> windows;
    Program()
    {
        app = qw::bench::MakeOffscreenApp();
        qw::test::WriteFixtureArchive(qw::test::MakeFixtureDataSet());
        qw::test::WriteFixturePictureArchives(".", 251);
        windows = qw::StartProgram();
        qw::bench::WaitForUnpack();
        windows->MainForm->updateTimer()->stop();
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
    qw::TMainForm& form = *P().windows->MainForm;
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
