// main() of the widget benchmarks: runs them, then destroys what they made once (the
// windows and the application object) before the program's statics go.
#include <benchmark/benchmark.h>

#include "BenchApp.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    auto& teardowns = qw::bench::Teardowns();
    while (!teardowns.empty()) {
        auto last = std::move(teardowns.back());
        teardowns.pop_back();
        last();
    }
    benchmark::Shutdown();
    return 0;
}
