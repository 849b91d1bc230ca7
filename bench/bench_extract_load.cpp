// Start-up cost: extracting the full-size fixture Data.rar and loading its tables,
// next to plain file I/O of the same bytes (read the archive, write the files, read
// them back), so the ratio of the two shows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "data/Load.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;

namespace {

struct Workspace {
    qw::test::ScopedWorkDir dir;
    std::vector<std::pair<std::string, std::vector<unsigned char>>> files;
    Workspace()
    {
        qw::DataSet set = qw::test::MakeFixtureDataSet();
        qw::test::WriteFixtureArchive(set);
        for (const std::string& name : qw::DataFileNames())
            files.push_back({name, qw::SerializeDataFile(set, name)});
        for (const auto& [rel, bytes] : set.extraFiles)
            files.push_back({rel, bytes});
    }
};

Workspace& Ws()
{
    static Workspace ws;
    return ws;
}

void BM_ExtractAndLoad(benchmark::State& state)
{
    Workspace& ws = Ws();
    auto store = std::make_unique<qw::DataStore>();
    for (auto _ : state) {
        if (qw::ExtractArchive("Data.rar", {}) != 0)
            state.SkipWithError("extraction failed");
        qw::LoadDataStore(*store);
        state.PauseTiming();
        fs::remove_all("Data");
        state.ResumeTiming();
    }
    state.counters["archive_bytes"] = static_cast<double>(fs::file_size("Data.rar"));
    (void)ws;
}
BENCHMARK(BM_ExtractAndLoad)->Unit(benchmark::kMillisecond);

void BM_ExtractOnly(benchmark::State& state)
{
    Ws();
    for (auto _ : state) {
        qw::ExtractArchive("Data.rar", {});
        state.PauseTiming();
        fs::remove_all("Data");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExtractOnly)->Unit(benchmark::kMillisecond);

void BM_LoadOnly(benchmark::State& state)
{
    Ws();
    qw::ExtractArchive("Data.rar", {});
    auto store = std::make_unique<qw::DataStore>();
    for (auto _ : state)
        qw::LoadDataStore(*store);
    fs::remove_all("Data");
}
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);

// The same bytes with plain calls: read the archive once, write every file, read the
// data files back.
void BM_PlainIo(benchmark::State& state)
{
    Workspace& ws = Ws();
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        std::FILE* a = std::fopen("Data.rar", "rb");
        while (std::fread(buf.data(), 1, buf.size(), a) > 0) {
        }
        std::fclose(a);
        fs::create_directories("Plain");
        for (const auto& [rel, bytes] : ws.files) {
            fs::path p = fs::path("Plain") / rel;
            if (!fs::exists(p.parent_path()))
                fs::create_directories(p.parent_path());
            std::FILE* f = std::fopen(p.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        for (const std::string& name : qw::DataFileNames()) {
            std::FILE* f = std::fopen((fs::path("Plain") / name).c_str(), "rb");
            while (std::fread(buf.data(), 1, buf.size(), f) > 0) {
            }
            std::fclose(f);
        }
        state.PauseTiming();
        fs::remove_all("Plain");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainIo)->Unit(benchmark::kMillisecond);

} // namespace
