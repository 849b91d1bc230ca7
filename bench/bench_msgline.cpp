// Cost of drawing the banner picture: one ShowMessageLine (target: under 1 ms).
#include <benchmark/benchmark.h>

#include "shell/MsgLine.h"

namespace {

void BM_ShowMessageLine(benchmark::State& st)
{
    qw::MsgLineState state;
    for (auto _ : st) {
        const QImage& img = qw::ShowMessageLine(state, "quenwick", qw::kReadyText);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ShowMessageLine);

// The redraw UpdateAll does every tick while unpacking, with the progress line.
void BM_ShowMessageLineUnpacking(benchmark::State& st)
{
    qw::MsgLineState state;
    qw::UnpackProgressView progress;
    progress.finished = false;
    progress.archiveNumber = 2;
    progress.position = 125;
    for (auto _ : st) {
        const QImage& img = qw::ShowMessageLine(state, "Unpacking animations...",
                                                "&gsearching for &yTM&b12", progress);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ShowMessageLineUnpacking);

// A fresh picture each time, as when the UI keeps the previous one alive.
void BM_ShowMessageLineSharedPicture(benchmark::State& st)
{
    qw::MsgLineState state;
    QImage shown;
    for (auto _ : st) {
        shown = qw::ShowMessageLine(state, "quenwick", qw::kReadyText);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_ShowMessageLineSharedPicture);

} // namespace
