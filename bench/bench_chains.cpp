// The move finder's sweep on the default data, as quenwick-chains --sweep runs it with
// Sketch and RBY TMs on: every egg move of every species, once per breeding table. Each
// iteration times every search; the counters give, over each search's least time, the
// worst search, the median and the sum, the least time of a whole sweep, and the pump
// calls of the worst.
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
    struct Search {
        int target = 0, move = 0;
        double minMs = 1e300; // the least of its times over the iterations
        std::uint64_t pumps = 0;
    };
    std::vector<Search> searches;
    for (int s = 1; s <= qw::kSpeciesCount; ++s)
        for (int m = 1; m <= qw::kMoveCount; ++m)
            if (egg(s, m) != 0)
                searches.push_back({s, m});
    double minTotal = 1e300;
    for (auto _ : state) {
        double total = 0;
        for (Search& search : searches) {
            std::uint64_t pumps = 0;
            const auto t0 = std::chrono::steady_clock::now();
            st.finder->FindChains(*st.ds, egg, 4, search.target, search.move, true, true,
                                  {&CountPump, &pumps});
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            benchmark::DoNotOptimize(st.finder->Results().count);
            search.minMs = std::min(search.minMs, ms);
            search.pumps = pumps;
            total += ms;
        }
        minTotal = std::min(minTotal, total);
    }
    // Per search its least time, so one preempted run does not make the worst figure.
    std::vector<double> mins;
    const Search* worst = nullptr;
    double sumOfMins = 0;
    for (const Search& search : searches) {
        mins.push_back(search.minMs);
        sumOfMins += search.minMs;
        if (!worst || search.minMs > worst->minMs)
            worst = &search;
    }
    std::sort(mins.begin(), mins.end());
    state.counters["searches"] = static_cast<double>(searches.size());
    state.counters["worst_ms"] = worst ? worst->minMs : 0;
    state.counters["median_ms"] = mins.empty() ? 0 : mins[mins.size() / 2];
    state.counters["sum_of_mins_ms"] = sumOfMins;
    state.counters["min_sweep_ms"] = minTotal;
    state.counters["worst_pumps"] = worst ? static_cast<double>(worst->pumps) : 0;
    state.counters["worst_target"] = worst ? worst->target : 0;
    state.counters["worst_move"] = worst ? worst->move : 0;
}
// Argument: 1 = Gold/Silver egg moves, 2 = Crystal.
BENCHMARK(BM_Sweep)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// The single search a first reading found slowest: COUNTER for SCYTHER, with Sketch and
// RBY TMs. With a pump that only counts its calls, and with none (the search alone);
// bench_ui_finder runs it with the window's own pump.
void ScytherCounter(benchmark::State& state, bool pumped)
{
    DefaultStore& st = Store();
    std::uint64_t pumps = 0;
    for (auto _ : state) {
        pumps = 0;
        st.finder->FindChains(*st.ds, st.ds->brdmvsC, 4, 123, 68, true, true,
                              pumped ? qw::FinderPump{&CountPump, &pumps} : qw::FinderPump{});
        benchmark::DoNotOptimize(st.finder->Results().count);
    }
    state.counters["pumps"] = static_cast<double>(pumps);
    state.counters["chains"] = st.finder->Results().count;
}
void BM_ScytherCounter(benchmark::State& state)
{
    ScytherCounter(state, true);
}
BENCHMARK(BM_ScytherCounter)->Unit(benchmark::kMicrosecond);
void BM_ScytherCounterBare(benchmark::State& state)
{
    ScytherCounter(state, false);
}
BENCHMARK(BM_ScytherCounterBare)->Unit(benchmark::kMicrosecond);

} // namespace
