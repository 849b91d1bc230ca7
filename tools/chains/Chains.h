#pragma once
// quenwick-chains: the breeding-chain finder of the egg-moves tab from a terminal.
// The same FindChains as the window, on a Data folder or a Data.rar, for one species
// and move or for every egg move of every species (--sweep, one JSON line per pair).
#include <iosfwd>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "moves/MoveFinder.h"

namespace qw::chains {

struct Options {
    std::string data;
    bool sweep = false;
    std::string species, move;
    int learnsetVersion = 4; // --learnset r|y|g|c
    int breedingVersion = 2; // --breed gs|c
    bool rbyTms = false;     // --rbytm
    bool sketch = true;      // --no-sketch clears it
    bool help = false;
    bool version = false;
};

// Parses the command line (argv[0] excluded). false with a reason for a malformed one.
bool ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error);

std::string UsageText();
std::string HelpText();

// The egg-move table an option chooses.
const Matrix251& EggMoveTableOf(const DataStore& ds, int breedingVersion);

// The species or move a user names: its number, or its listed name without regard to
// case. 0 when none.
int SpeciesOfArgument(const DataStore& ds, const std::string& text);
int MoveOfArgument(const DataStore& ds, const std::string& text);

// The sweep's line for one search: {"target":S,"move":M,"chains":[[[c1,...],k],...]}.
void AppendSweepLine(std::string& out, int target, int move, const ChainResults& results);

// Every pair (S, M) whose egg-move byte is non-zero, S then M ascending; the lines are
// appended to out. The searches run on `threads` threads (0: one per processor, at most
// 16), finder (prepared) on the caller's and a finder of their own on the others; pump
// runs inside every search on every thread, and an exception it throws ends the sweep
// and is rethrown here.
void Sweep(const DataStore& ds, MoveFinder& finder, const Options& options, std::string& out,
           FinderPump pump = {}, int threads = 0);

// The whole program: returns the exit status. Output goes to out, messages to err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qw::chains
