#include "chains/Chains.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>
#include <unistd.h>
#include <utility>

#include "data/Errors.h"
#include "data/Load.h"
#include "data/Text.h"
#include "moves/EggMoves.h"
#include "moves/Moves.h"
#include "pokemon/PokeListLogic.h"
#include "shell/UnRAR.h"

#ifndef QUENWICK_VERSION
#define QUENWICK_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace qw::chains {

std::string UsageText()
{
    return "usage: quenwick-chains DATA SPECIES MOVE [options]\n"
           "       quenwick-chains DATA --sweep [options]\n"
           "options: --learnset r|y|g|c  --breed gs|c  --rbytm  --no-sketch  --help  "
           "--version\n";
}

std::string HelpText()
{
    return UsageText() +
           "\n"
           "Finds chains of breeding steps through which a species of SPECIES's evolution\n"
           "family can get MOVE as an egg move, as the egg-moves tab of Quenwick does.\n"
           "\n"
           "DATA     a Data folder, or a Data.rar archive (unpacked into a private\n"
           "         temporary folder that is removed at exit; ./Data is never touched)\n"
           "SPECIES  a species number 1..251 or its name as the program lists it\n"
           "MOVE     a move number 1..251 or its name; letter case does not matter.\n"
           "         A move SPECIES cannot get as an egg move is refused (status 2).\n"
           "\n"
           "Each chain is printed on a line from the species that gets the move itself\n"
           "(first) to the member of the target's family (last), followed by how the\n"
           "first species gets the move.\n"
           "\n"
           "--sweep           search every pair S = 1..251, M = 1..251 whose byte in\n"
           "                  row S of the egg-move table is non-zero (S ascending, then\n"
           "                  M), printing one line per pair, also when nothing is found:\n"
           "                  {\"target\":S,\"move\":M,\"chains\":[[[c1,...,cL],k],...]}\n"
           "                  c1..cL the species numbers of the chain, k how c1 gets the\n"
           "                  move: 0 level-up learnset, 5 Sketch, 6 RBY TM; at most 1000\n"
           "                  chains, shorter ones first; the searches run side by side,\n"
           "                  one per processor, the output the same as from one\n"
           "--learnset r|y|g|c  level-up learnsets of Red/Blue, Yellow, Gold/Silver or\n"
           "                  Crystal for every species (default c)\n"
           "--breed gs|c      egg moves of Gold/Silver or Crystal (default c); breeding\n"
           "                  partners always come from brdpoke.bin\n"
           "--rbytm           chains may start with an RBY TM (default off)\n"
           "--no-sketch       chains may not start with Smeargle's Sketch (default on)\n"
           "--help            this text\n"
           "--version         the program's version\n"
           "\n"
           "Exit status: 0 done, 1 the data could not be read, 2 a wrong command line.\n";
}

bool ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error)
{
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool hasValue = false;
        if (a.rfind("--", 0) == 0) {
            const auto eq = a.find('=');
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
                a.resize(eq);
                hasValue = true;
            }
        }
        auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= args.size())
                return false;
            value = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--sweep" && !hasValue) {
            out.sweep = true;
        } else if (a == "--rbytm" && !hasValue) {
            out.rbyTms = true;
        } else if (a == "--no-sketch" && !hasValue) {
            out.sketch = false;
        } else if (a == "--learnset") {
            static const char* const kLetters[] = {"r", "y", "g", "c"};
            if (!takeValue()) {
                error = "--learnset needs r, y, g or c";
                return false;
            }
            int version = 0;
            for (int v = 1; v <= 4; ++v)
                if (value == kLetters[v - 1])
                    version = v;
            if (version == 0) {
                error = "--learnset needs r, y, g or c, not '" + value + "'";
                return false;
            }
            out.learnsetVersion = version;
        } else if (a == "--breed") {
            if (!takeValue() || (value != "gs" && value != "c")) {
                error = "--breed needs gs or c";
                return false;
            }
            out.breedingVersion = value == "gs" ? 1 : 2;
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option '" + args[i] + "'";
            return false;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (out.help || out.version)
        return true;
    const std::size_t wanted = out.sweep ? 1 : 3;
    if (positional.size() != wanted) {
        error = out.sweep ? "--sweep takes DATA only" : "DATA, SPECIES and MOVE are needed";
        return false;
    }
    out.data = positional[0];
    if (!out.sweep) {
        out.species = positional[1];
        out.move = positional[2];
    }
    return true;
}

const Matrix251& EggMoveTableOf(const DataStore& ds, int breedingVersion)
{
    return breedingVersion == 1 ? ds.brdmvsGs : ds.brdmvsC;
}

namespace {

QString Canonical(const QString& text)
{
    return text.trimmed().toUpper();
}

template <class NameOf> int ByNumberOrName(const std::string& text, int count, NameOf nameOf)
{
    const auto n = WholeNumberOf(text);
    if (n)
        return *n >= 1 && *n <= count ? static_cast<int>(*n) : 0;
    const QString wanted = Canonical(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    if (wanted.isEmpty())
        return 0;
    int found = 0;
    for (int i = 1; i <= count; ++i)
        if (Canonical(FromAnsi(TrimRight(nameOf(i)))) == wanted)
            found = i;
    return found;
}

std::string Utf8(const std::string& ansi)
{
    return FromAnsi(ansi).toStdString();
}

std::atomic<bool> interrupted{false};

extern "C" void OnSignal(int)
{
    interrupted = true;
}

struct Interrupted {};

void CheckInterrupted(void*)
{
    if (interrupted)
        throw Interrupted{};
}

// A private folder holding "Data" (the archive unpacked, or a link to the folder
// given), the current directory while the data is read; removed whole (dot-folders too).
class DataFolder {
  public:
    ~DataFolder()
    {
        std::error_code ec;
        if (!oldCwd_.empty())
            fs::current_path(oldCwd_, ec);
        if (!dir_.empty())
            DeleteWholeTree(dir_.string());
    }

    // Empty on success, else the message.
    std::string Open(const std::string& data)
    {
        std::error_code ec;
        const fs::path source = fs::absolute(data, ec);
        if (ec || !fs::exists(source, ec))
            return "cannot find " + data;
        std::string pattern = (fs::temp_directory_path(ec) / "quenwick-chains.XXXXXX").string();
        if (ec || !mkdtemp(pattern.data()))
            return "cannot make a temporary folder";
        dir_ = pattern;
        oldCwd_ = fs::current_path(ec);
        fs::current_path(dir_, ec);
        if (ec)
            return "cannot enter the temporary folder";
        if (fs::is_directory(source, ec)) {
            fs::create_directory_symlink(source, dir_ / "Data", ec);
            if (ec)
                return "cannot use the folder " + data;
            return {};
        }
        // The tables are the archive's top-level files; its picture folders are not
        // needed here.
        const auto topLevel = [](const std::string& name) {
            return name.find('\\') == std::string::npos;
        };
        if (ExtractArchive(source.string(), {}, topLevel) != 0)
            return "cannot unpack " + data;
        return {};
    }

  private:
    fs::path dir_;
    fs::path oldCwd_;
};

void PrintChains(std::ostream& out, const DataStore& ds, const MoveFinder& finder, int target,
                 int move, int learnsetVersion)
{
    const ChainResults& r = finder.Results();
    const ChainAreaView area = ChainAreaAfterSearch(ds, target, move, r.count);
    out << Utf8(area.title) << "\n";
    if (r.count == 0) {
        out << "Nothing found...\n";
        return;
    }
    out << area.countText << "\n";
    for (int i = 1; i <= r.count; ++i) {
        const Chain& c = r.chains[static_cast<std::size_t>(i - 1)];
        out << i << ". ";
        for (int k = 1; k <= c.length; ++k)
            out << (k > 1 ? " > " : "") << Utf8(ds.SpeciesName(c.At(k)));
        out << ": " << Utf8(FirstStepSentence(ds, learnsetVersion, c, move)) << "\n";
    }
}

} // namespace

int SpeciesOfArgument(const DataStore& ds, const std::string& text)
{
    return ByNumberOrName(text, kSpeciesCount, [&](int s) { return ds.SpeciesName(s); });
}

int MoveOfArgument(const DataStore& ds, const std::string& text)
{
    return ByNumberOrName(text, kMoveCount, [&](int m) { return ds.Move(m).name; });
}

void AppendSweepLine(std::string& out, int target, int move, const ChainResults& results)
{
    out += "{\"target\":";
    out += std::to_string(target);
    out += ",\"move\":";
    out += std::to_string(move);
    out += ",\"chains\":[";
    for (int i = 0; i < results.count; ++i) {
        const Chain& c = results.chains[static_cast<std::size_t>(i)];
        out += i ? ",[[" : "[[";
        for (int k = 1; k <= c.length; ++k) {
            if (k > 1)
                out += ',';
            out += std::to_string(c.At(k));
        }
        out += "],";
        out += std::to_string(c.startMethod);
        out += ']';
    }
    out += "]}\n";
}

void Sweep(const DataStore& ds, MoveFinder& finder, const Options& options, std::string& out,
           FinderPump pump, int threads)
{
    const Matrix251& egg = EggMoveTableOf(ds, options.breedingVersion);
    std::vector<std::pair<int, int>> pairs;
    for (int s = 1; s <= kSpeciesCount; ++s)
        for (int m = 1; m <= kMoveCount; ++m)
            if (egg(s, m) != 0)
                pairs.emplace_back(s, m);
    if (threads <= 0)
        threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    threads = std::min(threads, static_cast<int>(pairs.size()));

    // The searches are independent: each worker takes the next pair from a shared
    // counter with a finder of its own (the caller's for the first), and the lines are
    // joined in pair order afterwards, so the output does not depend on the threads.
    std::vector<std::string> lines(pairs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(threads, 1)));
    // One worker: the given finder, or (null) one of its own prepared like the caller's.
    const auto work = [&](MoveFinder* given, std::exception_ptr& failure) {
        try {
            std::unique_ptr<MoveFinder> own;
            if (!given) {
                own = std::make_unique<MoveFinder>();
                own->PrepareMoveFinder(ds, ds.brdmvsC);
            }
            MoveFinder& f = given ? *given : *own;
            while (!stop) {
                const std::size_t i = next++;
                if (i >= pairs.size())
                    break;
                const auto [s, m] = pairs[i];
                f.FindChains(ds, egg, options.learnsetVersion, s, m, options.sketch, options.rbyTms,
                             pump);
                AppendSweepLine(lines[i], s, m, f.Results());
            }
        } catch (...) {
            failure = std::current_exception();
            stop = true;
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(std::max(threads, 1)));
    for (int t = 1; t < threads; ++t) {
        try {
            workers.emplace_back(work, nullptr, std::ref(failures[static_cast<std::size_t>(t)]));
        } catch (...) {
            break; // no thread to be had: the ones started, and this one, do the work
        }
    }
    work(&finder, failures[0]);
    for (std::thread& w : workers)
        w.join();
    for (const std::exception_ptr& f : failures)
        if (f)
            std::rethrow_exception(f);
    std::size_t size = out.size();
    for (const std::string& l : lines)
        size += l.size();
    out.reserve(size);
    for (const std::string& l : lines)
        out += l;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Options opt;
    std::string error;
    if (!ParseArguments(args, opt, error)) {
        err << "quenwick-chains: " << error << "\n" << UsageText();
        return 2;
    }
    if (opt.help) {
        out << HelpText();
        return 0;
    }
    if (opt.version) {
        out << "quenwick-chains " << QUENWICK_VERSION << "\n";
        return 0;
    }

    interrupted = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);
    const FinderPump pump{&CheckInterrupted, nullptr};
    try {
        auto ds = std::make_unique<DataStore>();
        {
            DataFolder folder;
            error = folder.Open(opt.data);
            if (!error.empty()) {
                err << "quenwick-chains: " << error << "\n";
                return 1;
            }
            try {
                LoadDataStore(*ds, [] { CheckInterrupted(nullptr); });
            } catch (const QuenwickError& e) {
                err << "quenwick-chains: cannot read " << opt.data << ": " << e.what() << "\n";
                return 1;
            }
        }
        const Matrix251& egg = EggMoveTableOf(*ds, opt.breedingVersion);
        auto finder = std::make_unique<MoveFinder>();
        finder->PrepareMoveFinder(*ds, ds->brdmvsC);
        if (opt.sweep) {
            std::string lines;
            Sweep(*ds, *finder, opt, lines, pump);
            out << lines;
            return 0;
        }
        const int s = SpeciesOfArgument(*ds, opt.species);
        if (s == 0) {
            err << "quenwick-chains: no species '" << opt.species << "'\n";
            return 2;
        }
        const int m = MoveOfArgument(*ds, opt.move);
        if (m == 0) {
            err << "quenwick-chains: no move '" << opt.move << "'\n";
            return 2;
        }
        if (egg(s, m) == 0) {
            err << "quenwick-chains: " << Utf8(ds->SpeciesName(s)) << " cannot get "
                << Utf8(ds->Move(m).name) << " as an egg move in "
                << (opt.breedingVersion == 1 ? "Gold/Silver" : "Crystal") << "\n";
            return 2;
        }
        finder->FindChains(*ds, egg, opt.learnsetVersion, s, m, opt.sketch, opt.rbyTms, pump);
        PrintChains(out, *ds, *finder, s, m, opt.learnsetVersion);
        return 0;
    } catch (const Interrupted&) {
        err << "quenwick-chains: interrupted\n";
        return 130;
    } catch (const std::exception& e) {
        err << "quenwick-chains: " << e.what() << "\n";
        return 1;
    }
}

} // namespace qw::chains
