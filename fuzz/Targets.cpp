#include "Targets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "data/Load.h"
#include "fixtures/Fixture.h"
#include "shell/Anim.h"
#include "shell/UnRAR.h"

namespace qw::fuzz {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One scratch folder for the process, in memory where the system has /dev/shm;
// removed at exit. The path is never destroyed, so the exit handler can still use it.
const fs::path& Scratch()
{
    static const fs::path* const root = [] {
        std::error_code ec;
        fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "quenwick-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        auto* path = new fs::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Scratch(), ignored);
        });
        return path;
    }();
    return *root;
}

// Runs work with the current directory at dir, and goes back.
template <class F> std::string InFolder(const fs::path& dir, F work)
{
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    std::string problem = work();
    fs::current_path(previous);
    return problem;
}

// What a walk of the scratch folder finds wrong after an extraction: anything but
// w/Data.rar and w/Data outside Data, a link anywhere, a file with a second name,
// or a change to the two things that stand outside.
std::string CheckExtractScratch(const fs::path& root)
{
    if (ReadFile(root / "outside.txt") != "keep")
        return "outside.txt changed";
    if (!fs::is_empty(root / "outdir"))
        return "something was written into outdir";
    const std::set<std::string> outside = {"outside.txt", "outdir", "w", "w/Data.rar", "w/Data"};
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (!outside.count(rel) && !rel.starts_with("w/Data/"))
            return "written outside Data: " + rel;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0)
            return "cannot stat " + rel;
        if (S_ISLNK(st.st_mode))
            return "a link was made: " + rel;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return "neither file nor folder: " + rel;
        if (S_ISREG(st.st_mode) && st.st_nlink != 1)
            return "a file with a second name: " + rel;
    }
    return ec ? "walk failed: " + ec.message() : "";
}

} // namespace

std::string ExtractInput(std::string_view bytes)
{
    static const fs::path root = [] {
        fs::path r = Scratch() / "extract";
        fs::create_directories(r / "w");
        fs::create_directories(r / "outdir");
        WriteFile(r / "outside.txt", "keep");
        return r;
    }();
    return InFolder(root / "w", [&]() -> std::string {
        WriteFile("Data.rar", bytes);
        CancelExtraction = false;
        const int rc = ExtractArchive("Data.rar", {});
        std::string problem;
        if (rc != 0 && rc != -1)
            problem = "result " + std::to_string(rc);
        else if (!CurrentExtractFile().empty())
            problem = "CurrentExtractFile left set";
        else
            problem = CheckExtractScratch(root);
        DeleteFolderTree("Data", {});
        if (problem.empty() &&
            (ReadFile(root / "outside.txt") != "keep" || !fs::is_empty(root / "outdir")))
            problem = "the deletion reached outside Data";
        std::error_code ec;
        fs::remove_all("Data", ec); // what the deletion leaves on purpose (dot folders)
        return problem;
    });
}

std::string LoadInput(std::string_view bytes)
{
    struct State {
        fs::path dir = Scratch() / "load";
        std::unique_ptr<DataStore> base = std::make_unique<DataStore>();
        std::unique_ptr<DataStore> work;
        std::vector<std::string> files;
    };
    static State* state = [] {
        auto* s = new State;
        fs::create_directories(s->dir);
        InFolder(s->dir, [&] {
            test::WriteFixtureDataFolder(test::MakeFixtureDataSet());
            LoadDataStore(*s->base);
            return std::string();
        });
        s->work = std::make_unique<DataStore>(*s->base);
        int count = 0;
        const char* const* names = LoadOrderFileNames(&count);
        s->files.assign(names, names + count);
        return s;
    }();
    if (bytes.empty())
        return "";
    const std::string& file =
        state->files[static_cast<unsigned char>(bytes[0]) % state->files.size()];
    return InFolder(state->dir, [&]() -> std::string {
        WriteFile(fs::path("Data") / file, bytes.substr(1));
        // effects.txt is matched against the move names, which an earlier input may
        // have replaced.
        if (file == "effects.txt")
            state->work->moves = state->base->moves;
        try {
            LoadDataFile(*state->work, file);
        } catch (const QuenwickError&) {
        }
        return "";
    });
}

std::string EvolInput(std::string_view bytes)
{
    static DataStore* ds = new DataStore;
    try {
        ParseEvolutionTable(*ds, bytes);
    } catch (const QuenwickError&) {
    }
    return "";
}

std::string EffectsInput(std::string_view bytes)
{
    static DataStore* ds = [] {
        auto* d = new DataStore;
        d->moves = test::MakeFixtureDataSet().moves;
        return d;
    }();
    try {
        ParseEffects(*ds, bytes);
    } catch (const QuenwickError&) {
    }
    return "";
}

std::string ObjInfoInput(std::string_view bytes)
{
    static DataStore* ds = new DataStore;
    try {
        ParseObjInfo(*ds, bytes);
    } catch (const QuenwickError&) {
    }
    for (const ItemDescription& d : ds->objinfo.items)
        if (d.line1.size() > 20 || d.line2.size() > 20)
            return "a description line longer than its field";
    return "";
}

std::string CountedTextInput(std::string_view bytes)
{
    if (bytes.empty())
        return "";
    static const int kCapacities[] = {12, 20, 30};
    const int capacity = kCapacities[static_cast<unsigned char>(bytes[0]) % 3];
    // The field alone, on the heap and exactly as long as it is, so that a read past
    // it is reported.
    const std::size_t size = 1 + static_cast<std::size_t>(capacity);
    std::unique_ptr<Byte[]> field(new Byte[size]());
    std::copy_n(bytes.data() + 1, std::min(bytes.size() - 1, size), field.get());
    const std::string text = CountedText(field.get(), capacity);
    const std::size_t expected =
        std::min<std::size_t>(field[0], static_cast<std::size_t>(capacity));
    if (text.size() != expected ||
        !std::equal(text.begin(), text.end(), reinterpret_cast<const char*>(field.get() + 1)))
        return "the text is not the field's first characters";
    return "";
}

std::string AnimScriptInput(std::string_view bytes)
{
    try {
        AnimScriptTable script = ParseAnimScript(bytes);
        if (script.count < 0 || script.count > kAnimScriptCapacity)
            return "entry count outside the table";
    } catch (const QuenwickError&) {
    }
    return "";
}

const std::vector<Target>& Targets()
{
    static const std::vector<Target> kTargets = {
        {"extract", ExtractInput},
        {"load", LoadInput},
        {"evol", EvolInput},
        {"effects", EffectsInput},
        {"objinfo", ObjInfoInput},
        {"countedtext", CountedTextInput},
        {"animscript", AnimScriptInput},
    };
    return kTargets;
}

} // namespace qw::fuzz
