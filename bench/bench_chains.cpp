// The move finder's sweep on the default data, as quenwick-chains --sweep runs it with
// Sketch and RBY TMs on: every egg move of every species, once per breeding table. Each
// iteration times every search; the counters give the worst search, the median, the
// total and the pump calls of the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "fixtures/TestDir.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "moves/MoveFinder.h"

namespace {

struct DefaultStore {
    std::unique_ptr<qw::DataStore> ds = std::make_unique<qw::DataStore>();
    std::unique_ptr<qw::MoveFinder> finder = std::make_unique<qw::MoveFinder>();
    DefaultStore()
    {
        qw::test::ScopedWorkDir dir;
        auto set = std::make_unique<qw::DataSet>();
        qw::FillMapTables(QUENWICK_DATASET_DIR, *set);
        qw::FillPokemonTables(QUENWICK_DATASET_DIR, *set);
        qw::WriteDataFolder(*set, "Data");
        qw::LoadDataStore(*ds);
        finder->PrepareMoveFinder(*ds, ds->brdmvsC);
    }
};

DefaultStore& Store()
{
    static DefaultStore store;
    return store;
}

void CountPump(void* counter)
{
    ++*static_cast<std::uint64_t*>(counter);
}

void BM_Sweep(benchmark::State& state)
{
    DefaultStore& st = Store();
    const qw::Matrix251& egg = state.range(0) == 1 ? st.ds->brdmvsGs : st.ds->brdmvsC;
    std::vector<double> times;
    double worst = 0, total = 0;
    std::uint64_t worstPumps = 0;
    int worstTarget = 0, worstMove = 0;
    for (auto _ : state) {
        times.clear();
        total = 0;
        for (int s = 1; s <= qw::kSpeciesCount; ++s)
            for (int m = 1; m <= qw::kMoveCount; ++m) {
                if (egg(s, m) == 0)
                    continue;
                std::uint64_t pumps = 0;
                const auto t0 = std::chrono::steady_clock::now();
                st.finder->FindChains(*st.ds, egg, 4, s, m, true, true, {&CountPump, &pumps});
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
                benchmark::DoNotOptimize(st.finder->Results().count);
                times.push_back(ms);
                total += ms;
                if (ms > worst) {
                    worst = ms;
                    worstPumps = pumps;
                    worstTarget = s;
                    worstMove = m;
                }
            }
    }
    std::sort(times.begin(), times.end());
    state.counters["searches"] = static_cast<double>(times.size());
    state.counters["worst_ms"] = worst;
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["total_ms"] = total;
    state.counters["worst_pumps"] = static_cast<double>(worstPumps);
    state.counters["worst_target"] = worstTarget;
    state.counters["worst_move"] = worstMove;
}
// Argument: 1 = Gold/Silver egg moves, 2 = Crystal.
BENCHMARK(BM_Sweep)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// The single search a first reading found slowest: COUNTER for SCYTHER.
void BM_ScytherCounter(benchmark::State& state)
{
    DefaultStore& st = Store();
    std::uint64_t pumps = 0;
    for (auto _ : state) {
        pumps = 0;
        st.finder->FindChains(*st.ds, st.ds->brdmvsC, 4, 123, 68, true, true, {&CountPump, &pumps});
        benchmark::DoNotOptimize(st.finder->Results().count);
    }
    state.counters["pumps"] = static_cast<double>(pumps);
    state.counters["chains"] = st.finder->Results().count;
}
BENCHMARK(BM_ScytherCounter)->Unit(benchmark::kMicrosecond);

} // namespace
