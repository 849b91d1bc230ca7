// Start-up and shut-down costs on the default archives (the build's archives/ folder):
// extracting Data.rar and loading its tables, next to plain file I/O of the same bytes
// with only the calls the work needs (read the archive, make each folder once, write
// every file, read back every file the load reads), so the ratio of the two shows; run
// them with --benchmark_repetitions and --benchmark_enable_random_interleaving for
// figures side by side on a busy machine. And deleting
// the Data folder as the shut-down finds it (all three archives unpacked), next to
// the same tree removed by std::filesystem::remove_all.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/GameTables.h"
#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "fixtures/TestDir.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;

namespace {

struct Workspace {
    qw::test::ScopedWorkDir dir;
    std::vector<std::string> folders; // relative to Plain, parents first
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> dataFiles; // every file LoadDataStore reads
    std::uintmax_t dataFolderFiles = 0; // after all three archives
    Workspace()
    {
        for (const char* name : {"Data.rar", "RomImages.rar", "CrystalAnim.rar"})
            fs::copy_file(fs::path(QUENWICK_ARCHIVE_DIR) / name, name);
        if (qw::ExtractArchive("Data.rar", {}) != 0)
            return;
        for (auto it = fs::recursive_directory_iterator("Data");
             it != fs::recursive_directory_iterator(); ++it) {
            const std::string rel = fs::relative(it->path(), "Data").string();
            if (it->is_directory())
                folders.push_back(rel);
            else
                files.push_back({rel, qw::test::ReadFileBytes(it->path())});
        }
        // Every file the load reads: the sequence, then the optional files and the other
        // games' tables that the archive holds.
        for (const std::string& name : qw::DataFileNames())
            dataFiles.push_back(name);
        for (const auto& names : {qw::OptionalDataFileNames(), qw::GameTableFileNames()})
            for (const std::string& name : names)
                if (fs::exists(fs::path("Data") / name))
                    dataFiles.push_back(name);
        fs::remove_all("Data");
    }
};

Workspace& Ws()
{
    static Workspace ws;
    return ws;
}

void BM_ExtractAndLoad(benchmark::State& state)
{
    Ws();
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

// The part of the load that the other games' optional tables add (their records,
// places, map points and items); the rest of the load is the same with or without them.
void BM_LoadGameTables(benchmark::State& state)
{
    Ws();
    qw::ExtractArchive("Data.rar", {});
    auto store = std::make_unique<qw::DataStore>();
    for (auto _ : state)
        qw::LoadGameTables(*store);
    state.counters["records"] = 0;
    for (const auto& t : store->games.records)
        if (t)
            for (const qw::MapDataRecord& r : t->items)
                state.counters["records"] += r.kind == 1 || r.kind == 2;
    fs::remove_all("Data");
}
BENCHMARK(BM_LoadGameTables)->Unit(benchmark::kMillisecond);

void ReadWhole(int fd, std::vector<char>& buf)
{
    while (::read(fd, buf.data(), buf.size()) > 0) {
    }
}

// The same bytes with plain calls: read the archive once, make each folder once, write
// every file, read back every file the load reads.
void BM_PlainIo(benchmark::State& state)
{
    Workspace& ws = Ws();
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        int a = ::open("Data.rar", O_RDONLY | O_CLOEXEC);
        ReadWhole(a, buf);
        ::close(a);
        ::mkdir("Plain", 0755);
        for (const std::string& folder : ws.folders)
            ::mkdir(("Plain/" + folder).c_str(), 0755);
        for (const auto& [rel, bytes] : ws.files) {
            int f =
                ::open(("Plain/" + rel).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (::write(f, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                state.SkipWithError("write failed");
            ::close(f);
        }
        for (const std::string& name : ws.dataFiles) {
            int f = ::open(("Plain/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            ReadWhole(f, buf);
            ::close(f);
        }
        state.PauseTiming();
        fs::remove_all("Plain");
        state.ResumeTiming();
    }
    state.counters["files"] = static_cast<double>(ws.files.size());
    state.counters["read_back"] = static_cast<double>(ws.dataFiles.size());
}
BENCHMARK(BM_PlainIo)->Unit(benchmark::kMillisecond);

// The Data folder as the shut-down finds it: all three archives unpacked.
std::uintmax_t UnpackAll()
{
    for (const char* name : {"Data.rar", "RomImages.rar", "CrystalAnim.rar"})
        qw::ExtractArchive(name, {});
    std::uintmax_t n = 0;
    for (auto it = fs::recursive_directory_iterator("Data");
         it != fs::recursive_directory_iterator(); ++it)
        ++n;
    return n;
}

void BM_DeleteFolderTree(benchmark::State& state)
{
    Ws();
    std::uintmax_t entries = 0;
    std::uint64_t pumps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entries = UnpackAll();
        if (state.range(0) == 1)
            ::sync();
        pumps = 0;
        state.ResumeTiming();
        qw::DeleteFolderTree("Data", [&pumps] { ++pumps; });
    }
    if (fs::exists("Data"))
        state.SkipWithError("Data is still there");
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["pumps"] = static_cast<double>(pumps);
}
// Argument 0: the files fresh in the page cache (a short session); 1: written back to
// the disk first (a session longer than the kernel's write-back delay).
BENCHMARK(BM_DeleteFolderTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DeleteRemoveAll(benchmark::State& state)
{
    Ws();
    for (auto _ : state) {
        state.PauseTiming();
        UnpackAll();
        if (state.range(0) == 1)
            ::sync();
        state.ResumeTiming();
        fs::remove_all("Data");
    }
}
BENCHMARK(BM_DeleteRemoveAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
