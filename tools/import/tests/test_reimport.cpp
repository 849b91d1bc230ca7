// The committed dataset must be exactly what the import makes of the games' tables,
// and bad sources must stop the import without touching the dataset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "import/Asm.h"
#include "import/Import.h"

namespace fs = std::filesystem;
using qw::import::ImportError;
using qw::import::RunImport;

namespace {

// The games' tables: the folder QUENWICK_GAMEDATA names, else the one the build was
// configured with; empty when neither exists (a user's machine).
std::string GamedataDir()
{
    const char* g = std::getenv("QUENWICK_GAMEDATA");
    std::string dir = g && *g ? g : QUENWICK_GAMEDATA_DEFAULT;
    return fs::is_directory(dir) ? dir : std::string();
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag)
        : path_(fs::temp_directory_path() / ("qw_" + tag + "_" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The dataset folder's inputs: the files the import carries over.
void CopyInputs(const fs::path& to)
{
    fs::create_directories(to);
    for (const char* kept :
         {"handwritten.tsv", "handwritten_rby.tsv", "handwritten_items.tsv", "handwritten_held.tsv",
          "handwritten_items_rby.tsv", "handwritten_moves_rby.tsv",
          "handwritten_effect_chances_rby.tsv", "README.md"})
        if (fs::exists(fs::path(QUENWICK_DATASET_DIR) / kept))
            fs::copy_file(fs::path(QUENWICK_DATASET_DIR) / kept, to / kept);
}

std::set<std::string> FileNames(const fs::path& dir)
{
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.insert(e.path().filename().string());
    return out;
}

} // namespace

TEST(Reimport, ReproducesTheCommittedDatasetByteForByte)
{
    std::string gamedata = GamedataDir();
    if (gamedata.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    ScratchDir scratch("reimport");
    fs::path out = scratch.Path() / "dataset";
    CopyInputs(out);
    RunImport(gamedata, out.string());

    EXPECT_EQ(FileNames(out), FileNames(QUENWICK_DATASET_DIR));
    for (const auto& name : FileNames(QUENWICK_DATASET_DIR)) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(out / name));
        EXPECT_TRUE(ReadAll(out / name) == ReadAll(fs::path(QUENWICK_DATASET_DIR) / name))
            << name << " differs from a fresh import: run quenwick-import and commit the result";
    }
    EXPECT_FALSE(fs::exists(scratch.Path() / "dataset.staging"));
}

TEST(Reimport, BadSourcesStopWithFileAndLineAndLeaveTheDatasetAlone)
{
    std::string gamedata = GamedataDir();
    if (gamedata.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    struct Case {
        const char* file;
        const char* from; // text replaced in the file; empty: the file is deleted
        const char* to;
        const char* message;
    } cases[] = {
        {"crystal/data/moves/names.asm", "", "", "crystal/data/moves/names.asm: file not found"},
        {"crystal/data/pokemon/evos_attacks.asm", "EVOLVE_LEVEL, 16, IVYSAUR",
         "EVOLVE_SWIM, 16, IVYSAUR",
         "crystal/data/pokemon/evos_attacks.asm:18: unknown evolution row"},
        {"crystal/data/pokemon/base_stats/pikachu.asm", "db ELECTRIC, ELECTRIC", "db ELECTRIC",
         "crystal/data/pokemon/base_stats/pikachu.asm:6: expected 2 values (types)"},
        {"red-blue/dex_facts.tsv", "Rhydon\tDRILL\t6\t3", "Rhydon\tDRILL\t6",
         "red-blue/dex_facts.tsv:2: expected 5 fields, got 4"},
        {"crystal/data/moves/moves.asm", "move POUND,        EFFECT_NORMAL_HIT,         40",
         "move POUND,        EFFECT_NORMAL_HIT,         NOPE", "unknown constant NOPE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchDir scratch("badsource");
        fs::path gd = scratch.Path() / "gamedata";
        fs::copy(gamedata, gd, fs::copy_options::recursive);
        fs::path target = gd / c.file;
        if (!*c.from) {
            fs::remove(target);
        } else {
            std::string text = ReadAll(target);
            std::size_t p = text.find(c.from);
            ASSERT_NE(p, std::string::npos);
            text.replace(p, std::string(c.from).size(), c.to);
            WriteAll(target, text);
        }
        fs::path out = scratch.Path() / "dataset";
        fs::create_directories(out);
        WriteAll(out / "marker.tsv", "kept\n");
        try {
            RunImport(gd.string(), out.string());
            ADD_FAILURE() << "the import did not stop";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(FileNames(out), std::set<std::string>{"marker.tsv"});
        EXPECT_FALSE(fs::exists(scratch.Path() / "dataset.staging"));
    }
}

// The first generation's side-effect chances are ours: every side effect of its move
// table needs its row, and every row an effect some move has.
TEST(Reimport, EveryFirstGenerationSideEffectHasItsChance)
{
    std::string gamedata = GamedataDir();
    if (gamedata.empty())
        GTEST_SKIP() << "the games' data tables are not on this machine";
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"FLINCH_SIDE_EFFECT1\t10\t", "FLINCH_SIDE_EFFECT3\t10\t",
         "no first-generation move has the effect FLINCH_SIDE_EFFECT3"},
        {"\nFLINCH_SIDE_EFFECT1\t", "\nFLINCH_SIDE_EFFECT2\t",
         "second row for FLINCH_SIDE_EFFECT2"},
        {"\t33\t", "\t0\t", "chance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ScratchDir scratch("chances");
        fs::path out = scratch.Path() / "dataset";
        CopyInputs(out);
        const fs::path file = out / "handwritten_effect_chances_rby.tsv";
        std::string text = ReadAll(file);
        const std::size_t p = text.find(c.from);
        ASSERT_NE(p, std::string::npos);
        text.replace(p, std::string(c.from).size(), c.to);
        WriteAll(file, text);
        try {
            RunImport(gamedata, out.string());
            ADD_FAILURE() << "the import did not stop";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A side effect without its row.
    ScratchDir scratch("chances");
    fs::path out = scratch.Path() / "dataset";
    CopyInputs(out);
    const fs::path file = out / "handwritten_effect_chances_rby.tsv";
    std::string text = ReadAll(file);
    const std::size_t p = text.find("FLINCH_SIDE_EFFECT1\t");
    text.erase(p, text.find('\n', p) + 1 - p);
    WriteAll(file, text);
    try {
        RunImport(gamedata, out.string());
        ADD_FAILURE() << "the import did not stop";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no chance for FLINCH_SIDE_EFFECT1"),
                  std::string::npos)
            << e.what();
    }
}
