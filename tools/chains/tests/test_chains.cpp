// quenwick-chains on the default data: the sweep reproduces its golden files exactly,
// one search prints its chains, and the command line refuses what it cannot do.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "RarPack.h"
#include "chains/Chains.h"
#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "fixtures/TestDir.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "moves/MoveFinder.h"
#include "moves/Moves.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

// The default data set written once into a scratch folder, as a Data folder and as a
// Data.rar.
class DefaultData : public ::testing::Environment {
  public:
    static fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qw_chains_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto set = std::make_unique<DataSet>();
        FillMapTables(QUENWICK_DATASET_DIR, *set);
        FillPokemonTables(QUENWICK_DATASET_DIR, *set);
        WriteDataFolder(*set, (dir / "Data").string());
        PackDataRar(*set, (dir / "Data.rar").string());
    }
    void TearDown() override { fs::remove_all(dir); }
};
fs::path DefaultData::dir;
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new DefaultData);

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunChains(std::vector<std::string> args)
{
    std::ostringstream out, err;
    const int status = chains::Run(args, out, err);
    return {status, out.str(), err.str()};
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DataFolder()
{
    return (DefaultData::dir / "Data").string();
}

} // namespace

TEST(ChainsGoldenTest, SweepReproducesTheGoldenFiles)
{
    struct Case {
        const char* file;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"sweep_breed_c.jsonl", {"--breed", "c"}},
        {"sweep_breed_c_rbytm.jsonl", {"--breed", "c", "--rbytm"}},
        {"sweep_breed_gs.jsonl", {"--breed", "gs"}},
        {"sweep_breed_gs_rbytm.jsonl", {"--breed", "gs", "--rbytm"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {DataFolder(), "--sweep"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome o = RunChains(args);
        ASSERT_EQ(o.status, 0) << c.file << ": " << o.err;
        const std::string golden = ReadFile(fs::path(QUENWICK_CHAINS_GOLDEN_DIR) / c.file);
        ASSERT_FALSE(golden.empty()) << c.file;
        EXPECT_TRUE(o.out == golden) << c.file << " differs from its golden file";
    }
}

namespace {

// One golden line read back: target, move and each chain with its start method.
struct GoldenLine {
    int target = 0, move = 0;
    std::vector<std::pair<std::vector<int>, int>> chains;
};

// Reads {"target":S,"move":M,"chains":[[[c1,...,cL],k],...]}; false when the line is not
// of that form.
bool ParseGoldenLine(const std::string& line, GoldenLine& g)
{
    int used = 0;
    if (std::sscanf(line.c_str(), "{\"target\":%d,\"move\":%d,\"chains\":[%n", &g.target, &g.move,
                    &used) != 2 ||
        used == 0)
        return false;
    std::istringstream in(line.substr(static_cast<std::size_t>(used)));
    auto expect = [&](char c) { return in.get() == c; };
    if (in.peek() == ']')
        return expect(']') && expect('}');
    for (;;) {
        if (!expect('[') || !expect('['))
            return false;
        std::vector<int> chain;
        for (;;) {
            int s = 0;
            if (!(in >> s))
                return false;
            chain.push_back(s);
            const int c = in.get();
            if (c == ']')
                break;
            if (c != ',')
                return false;
        }
        int method = 0;
        if (!expect(',') || !(in >> method) || !expect(']'))
            return false;
        g.chains.push_back({chain, method});
        const int c = in.get();
        if (c == ']')
            return expect('}');
        if (c != ',')
            return false;
    }
}

// Why a chain is not a breeding path by the tables, empty when it is one: c1 gets the
// move by its start method (its level-up learnset, Smeargle's Sketch, or an RBY TM when
// those are allowed), each species breeds with the next, which has the move as an egg
// move, no family comes twice, and the last belongs to the target's family.
std::string ChainFault(const DataStore& ds, const Matrix251& eggMoves, bool rbyTms, int target,
                       int move, const std::vector<int>& chain, int method)
{
    if (chain.empty() || chain.size() > static_cast<std::size_t>(kMaxChainLength))
        return "length " + std::to_string(chain.size());
    for (int s : chain)
        if (s < 1 || s > kSpeciesCount)
            return "species " + std::to_string(s);
    const int first = chain.front();
    if (method == kStartLevelUp) {
        bool learns = false;
        for (const LearnPair& p : ds.LearnsetOf(kVersionCrystal, first))
            learns = learns || p.move == move;
        if (!learns)
            return std::to_string(first) + " does not learn the move by level";
    } else if (method == kStartSketch) {
        if (first != kSmeargle)
            return "a Sketch start at " + std::to_string(first);
    } else if (method == kStartRbyTm) {
        const int n = TmHmNumberOfMove(ds, move, kTmModeRby);
        bool taught = false;
        for (const Byte t : ds.rbyTmHmLists[first].items)
            taught = taught || (n != 0 && t == n);
        if (!rbyTms || !taught)
            return std::to_string(first) + " is not taught the move by an RBY TM";
    } else {
        return "start method " + std::to_string(method);
    }
    std::vector<int> families;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const int base = BaseForm(ds, chain[k]);
        for (int f : families)
            if (f == base)
                return "the family of " + std::to_string(chain[k]) + " twice";
        families.push_back(base);
        if (k + 1 == chain.size())
            break;
        const int a = chain[k], b = chain[k + 1];
        if (ds.brdpoke(a, b) == 0)
            return std::to_string(a) + " does not breed with " + std::to_string(b);
        if (eggMoves(b, move) == 0)
            return std::to_string(b) + " does not have the move as an egg move";
    }
    if (families.back() != BaseForm(ds, target))
        return "the chain ends outside the target's family";
    return {};
}

} // namespace

TEST(ChainsGoldenTest, EveryGoldenChainIsABreedingPathByTheTables)
{
    // Independent of the finder: the tables read afresh, each chain checked step by step.
    const fs::path before = fs::current_path();
    fs::current_path(DefaultData::dir);
    DataStore ds;
    LoadDataStore(ds);
    fs::current_path(before);
    struct Case {
        const char* file;
        const Matrix251* eggMoves;
        bool rbyTms;
    };
    const Case cases[] = {
        {"sweep_breed_c.jsonl", &ds.brdmvsC, false},
        {"sweep_breed_c_rbytm.jsonl", &ds.brdmvsC, true},
        {"sweep_breed_gs.jsonl", &ds.brdmvsGs, false},
        {"sweep_breed_gs_rbytm.jsonl", &ds.brdmvsGs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::istringstream lines(ReadFile(fs::path(QUENWICK_CHAINS_GOLDEN_DIR) / c.file));
        std::string line;
        int checked = 0;
        while (std::getline(lines, line)) {
            GoldenLine g;
            ASSERT_TRUE(ParseGoldenLine(line, g)) << line;
            ASSERT_NE((*c.eggMoves)(g.target, g.move), 0) << line; // an egg move of the target
            for (const auto& [chain, method] : g.chains) {
                EXPECT_EQ(ChainFault(ds, *c.eggMoves, c.rbyTms, g.target, g.move, chain, method),
                          "")
                    << line;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
}

TEST(ChainsTest, SweepLinesAndDefaults)
{
    // Defaults are --learnset c --breed c with Sketch and without RBY TMs.
    const Outcome plain = RunChains({DataFolder(), "--sweep"});
    const Outcome spelled = RunChains({DataFolder(), "--sweep", "--learnset", "c", "--breed=c"});
    EXPECT_EQ(plain.out, spelled.out);
    EXPECT_NE(plain.out, RunChains({DataFolder(), "--sweep", "--no-sketch"}).out);
    EXPECT_NE(plain.out, RunChains({DataFolder(), "--sweep", "--learnset", "g"}).out);
    // Every line is one pair in ascending order; nothing else is printed.
    std::istringstream lines(plain.out);
    std::string line;
    int lastS = 0, lastM = 0, count = 0;
    while (std::getline(lines, line)) {
        int s = 0, m = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "{\"target\":%d,\"move\":%d,\"chains\":[", &s, &m), 2)
            << line;
        EXPECT_TRUE(s > lastS || (s == lastS && m > lastM)) << line;
        EXPECT_EQ(line.back(), '}');
        lastS = s;
        lastM = m;
        ++count;
    }
    EXPECT_GT(count, 900);
    EXPECT_TRUE(plain.err.empty());
}

TEST(ChainsTest, SweepOnThreadsKeepsTheOrderAndEndsOnAFailingPump)
{
    const fs::path before = fs::current_path();
    fs::current_path(DefaultData::dir);
    auto ds = std::make_unique<DataStore>();
    LoadDataStore(*ds);
    fs::current_path(before);
    auto finder = std::make_unique<MoveFinder>();
    finder->PrepareMoveFinder(*ds, ds->brdmvsC);
    chains::Options options;
    options.rbyTms = true;
    std::string oneThread = "kept\n";
    chains::Sweep(*ds, *finder, options, oneThread, {}, 1);
    for (const int threads : {2, 7, 0}) {
        std::string lines = "kept\n";
        chains::Sweep(*ds, *finder, options, lines, {}, threads);
        EXPECT_TRUE(lines == oneThread) << threads << " threads";
    }

    // A pump that throws on some thread ends every thread and the exception reaches the
    // caller; out is left as it was.
    struct Stop {};
    static std::atomic<int> calls;
    calls = 0;
    const FinderPump throwing{[](void*) {
                                  if (++calls == 5000)
                                      throw Stop{};
                              },
                              nullptr};
    std::string lines = "kept\n";
    EXPECT_THROW(chains::Sweep(*ds, *finder, options, lines, throwing, 4), Stop);
    EXPECT_EQ(lines, "kept\n");
    // The finder still searches afterwards.
    std::string again;
    chains::Sweep(*ds, *finder, options, again, {}, 3);
    EXPECT_TRUE("kept\n" + again == oneThread);
}

TEST(ChainsTest, OneSearchFromAnArchive)
{
    // Names without regard to case; the archive is unpacked into a private folder under
    // TMPDIR that is gone afterwards, and ./Data stays as it was.
    const fs::path tmp = DefaultData::dir / "tmp";
    const fs::path cwd = DefaultData::dir / "cwd";
    fs::create_directories(tmp);
    fs::create_directories(cwd / "Data");
    std::ofstream(cwd / "Data" / "mine.txt") << "keep";
    const fs::path old = fs::current_path();
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    fs::current_path(cwd);
    const Outcome o = RunChains({(DefaultData::dir / "Data.rar").string(), "scyther", "Counter"});
    const Outcome byNumber = RunChains({(DefaultData::dir / "Data.rar").string(), "123", "68"});
    fs::current_path(old);
    if (oldTmp)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");

    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("SCYTHER - COUNTER\n", 0), 0u) << o.out;
    EXPECT_NE(o.out.find(" chains found\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("1. HERACROSS > SCYTHER: HERACROSS learns COUNTER at level "),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("SMEARGLE must learn COUNTER using SKETCH"), std::string::npos);
    EXPECT_EQ(byNumber.out, o.out);
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_EQ(ReadFile(cwd / "Data" / "mine.txt"), "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(cwd / "Data"), fs::directory_iterator()), 1);
}

// Archives that hold more than the data: a dot-folder, and 1,100 folders of one file
// each unpacked under a limit of 256 open files. The search answers and the private
// folder under TMPDIR goes whole.
TEST(ChainsTest, ArchivesWithDotFoldersOrManyFolders)
{
    struct Case {
        const char* what;
        std::vector<std::string> extra; // files added beside the data
        std::vector<test::Limit> limits;
    };
    std::vector<std::string> many;
    for (int i = 1; i <= 1100; ++i)
        many.push_back("F" + std::to_string(i) + "/x.bmp");
    const Case cases[] = {
        {"a dot-folder", {".cache/x.txt", "Sub/.git/objects/o"}, {}},
        {"1,100 folders", many, {{RLIMIT_NOFILE, 256}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = DefaultData::dir / ("extra" + std::to_string(++index));
        const fs::path tmp = root / "tmp";
        fs::create_directories(tmp);
        fs::copy(DefaultData::dir / "Data", root / "Data", fs::copy_options::recursive);
        for (const std::string& file : c.extra)
            test::WriteFileBytes(root / "Data" / file, file);
        std::string error;
        const std::string archive = (root / "Data.rar").string();
        ASSERT_TRUE(rarpack::WriteArchive(archive, (root / "Data").string(),
                                          rarpack::ListFolder((root / "Data").string()), &error))
            << error;
        const int status = test::RunInChild(
            [&] {
                setenv("TMPDIR", tmp.c_str(), 1);
                const Outcome o = RunChains({archive, "scyther", "counter"});
                return o.status == 0 && o.out.rfind("SCYTHER - COUNTER\n", 0) == 0 ? 0 : 1;
            },
            c.limits);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(fs::is_empty(tmp));
        fs::remove_all(root);
    }
}

TEST(ChainsTest, RefusalsAndHelp)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* errPart;
    };
    const std::string data = DataFolder();
    const Case cases[] = {
        {{data, "SCYTHER", "COUNTER", "--bogus"}, 2, "usage: quenwick-chains"},
        {{"-x"}, 2, "usage: quenwick-chains"},
        {{data}, 2, "usage: quenwick-chains"},
        {{data, "--sweep", "extra"}, 2, "usage: quenwick-chains"},
        {{data, "SCYTHER", "COUNTER", "--learnset", "x"}, 2, "usage: quenwick-chains"},
        {{data, "SCYTHER", "COUNTER", "--breed"}, 2, "usage: quenwick-chains"},
        {{data, "NOBODY", "COUNTER"}, 2, "no species 'NOBODY'"},
        {{data, "SCYTHER", "252"}, 2, "no move '252'"},
        {{data, "PIKACHU", "POUND"}, 2, "PIKACHU cannot get POUND as an egg move in Crystal"},
        {{(DefaultData::dir / "missing").string(), "--sweep"}, 1, "cannot find"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunChains(c.args);
        EXPECT_EQ(o.status, c.status) << c.errPart;
        EXPECT_NE(o.err.find(c.errPart), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << c.errPart;
    }
    const Outcome help = RunChains({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--sweep", "--learnset r|y|g|c", "--breed gs|c", "--rbytm",
                             "--no-sketch", "Data.rar", "\"target\":S"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const Outcome version = RunChains({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("quenwick-chains ", 0), 0u);
}

TEST(ChainsTest, TheProgramAnswersFromATerminal)
{
    // The built program itself: usage and status 2 for an unknown option.
    const std::string cmd = std::string(QUENWICK_CHAINS_EXE) + " --frobnicate 2>/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
