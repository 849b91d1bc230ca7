// The main window on the offscreen platform with the full-size fixture: one idle
// refresh tick, and the resident memory after start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <fstream>
#include <string>

#include "BenchApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/App.h"
#include "ui/MainForm.h"

namespace {

long ResidentKb()
{
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            in >> kb;
            return kb;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

struct Program {
    qw::test::ScopedWorkDir dir;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<qw::AppWindows> windows;
    long rssAfterStart = 0;
    Program()
    {
        app = qw::bench::MakeOffscreenApp();
        qw::test::WriteFixtureArchive(qw::test::MakeFixtureDataSet());
        qw::test::WriteFixturePictureArchives(".", 251);
        windows = qw::StartProgram();
        qw::bench::WaitForUnpack();
        QTest::qWait(100);
        rssAfterStart = ResidentKb();
        windows->MainForm->UpdateTimer->stop();
        // Let the message line return to the ready text, as when the user is idle.
        for (int i = 0; i < 60; ++i)
            windows->MainForm->UpdateAll();
    }
};

Program& P()
{
    return qw::bench::Once<Program>();
}

void BM_IdleUpdateAll(benchmark::State& state)
{
    Program& p = P();
    for (auto _ : state)
        p.windows->MainForm->UpdateAll();
    state.counters["rss_after_start_MB"] = static_cast<double>(p.rssAfterStart) / 1024.0;
}
BENCHMARK(BM_IdleUpdateAll)->Unit(benchmark::kMicrosecond);

} // namespace
