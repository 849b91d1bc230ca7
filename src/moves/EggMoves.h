#pragma once
// The egg-moves tab without its controls: which moves are listed, when a chain search
// runs, the texts of the result labels, chain paging and the popup menu's captions.
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "moves/MoveFinder.h"
#include "moves/Moves.h"

namespace qw {

struct EggMovesTabState {
    int EggTabSpecies = 0;
    std::vector<int> EggMoveRows; // the move of each row
    int CurrentChain = 0;         // 1-based, 0 = none
    // The chain area was hidden by the last list fill (no egg moves to search): the
    // next fill that lists moves searches again even within the same family.
    bool chainAreaHidden = true;
};

// RefreshEggMovesTab's list part. selectedRow is the list's selection (1-based, 0 =
// none) before the refresh.
struct EggListRefresh {
    bool changed = false; // false: nothing to do (same species, no force)
    std::vector<std::string> texts;
    int selected = 0;      // row to select after the fill
    bool showList = false; // list shown, GoToMoveFinder enabled, chain area kept
    bool search = false;   // run SearchAndShowChains for the selected row
};
EggListRefresh RefreshEggMovesList(EggMovesTabState& st, const DataStore& ds,
                                   const MoveFinder& finder, const Matrix251& eggMoves, int tmMode,
                                   int s, bool forceRefresh, int selectedRow);

// What the chain area shows after a search (SearchAndShowChains steps 4..7).
struct ChainAreaView {
    std::string title;   // ChainNameLbl
    bool chainsVisible;  // FirstMoveLevel, CurChainNr, ChainNr, MFChainList
    bool pagingVisible;  // PrevChain, NextChain
    bool nothingVisible; // MFNoResults
    std::string countText;
};
ChainAreaView ChainAreaAfterSearch(const DataStore& ds, int target, int move, int count);
std::string ChainCountText(int count);

// One chain as ShowChain shows it.
struct ChainView {
    std::vector<std::string> names;
    std::string number;    // CurChainNr
    std::string firstStep; // FirstMoveLevel
};
ChainView DescribeChain(const DataStore& ds, int learnsetVersion, const Chain& chain, int move,
                        int index);
// How the first species of a chain gets the move.
std::string FirstStepSentence(const DataStore& ds, int learnsetVersion, const Chain& chain,
                              int move);

// Paging with wrap-around; the index stays when there are fewer than two chains.
int NextChainIndex(int current, int count);
int PrevChainIndex(int current, int count);

// BreedingMovesContextPopup: the row under the pointer (1-based), 0 when below the last.
int PopupRow(int topIndex, int y, int rowHeight, int rowCount);
struct PopupCaptions {
    std::string gotoMove;   // "Go to " + move
    std::string findChains; // "Find how to get " + move + " on " + base form
};
PopupCaptions PopupCaptionsOf(const DataStore& ds, int move, int selectedSpecies);

} // namespace qw
