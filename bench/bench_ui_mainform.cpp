// The main window on the offscreen platform with the full-size fixture: one idle
// refresh tick, the same with the paint it causes (and what it paints: widgets painted
// and the window area they cover per tick), and the resident memory after start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <string>

#include "BenchApp.h"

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

struct Program : qw::bench::StartedProgram {
    long rssAfterStart = 0;
    Program() : StartedProgram(qw::bench::WriteFullFixtureArchives)
    {
        qw::bench::WaitForUnpack();
        QTest::qWait(100);
        rssAfterStart = ResidentKb();
        StopTicks();
        Idle();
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
        p.form->UpdateAll();
    state.counters["rss_after_start_MB"] = static_cast<double>(p.rssAfterStart) / 1024.0;
}
BENCHMARK(BM_IdleUpdateAll)->Unit(benchmark::kMicrosecond);

// Counts the paint events of every widget and the window area they cover.
class PaintCounter : public QObject {
  public:
    long long events = 0;
    QRegion area; // in window coordinates
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            ++events;
            const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
            area += static_cast<QPaintEvent*>(e)->region().translated(at);
        }
        return false;
    }
};

void BM_IdleTickAndPaint(benchmark::State& state)
{
    Program& p = P();
    QApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    long long pixels = 0;
    for (auto _ : state) {
        counter.area = QRegion();
        p.form->UpdateAll();
        QApplication::sendPostedEvents(); // the update requests: paint and flush
        QApplication::processEvents();
        for (const QRect& r : counter.area)
            pixels += static_cast<long long>(r.width()) * r.height();
    }
    qApp->removeEventFilter(&counter);
    const double ticks = static_cast<double>(state.iterations());
    state.counters["paints_per_tick"] = static_cast<double>(counter.events) / ticks;
    state.counters["painted_px_per_tick"] = static_cast<double>(pixels) / ticks;
}
BENCHMARK(BM_IdleTickAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
