#pragma once
// Moves: the fixed-width list text of a move, the two TM/HM numberings and the
// translations between move numbers, TM/HM numbers, Moves page positions and list
// texts; the Moves page's list, search box and shown values; the cross-reference rows.
// Toolkit-free: lists are their entry texts and a 1-based selected position (0 = none).
#include <string>
#include <string_view>
#include <vector>

#include "data/DataStore.h"
#include "pokemon/PokeListLogic.h"

namespace qw {

inline constexpr int kTmModeRby = 1;
inline constexpr int kTmModeGsc = 2;
inline constexpr int kMoveOrderInternal = 0;
inline constexpr int kMoveOrderAlphabetical = 1;
inline constexpr int kMoveOrderTmHm = 2;
inline constexpr int kRbyTmHmCount = 55;
inline constexpr int kGscTmHmCount = 57;
inline constexpr int kMoveListTextLength = 17;
inline constexpr int kSmeargle = 235;
inline constexpr int kVersionRedBlue = 1, kVersionYellow = 2, kVersionGoldSilver = 3,
                     kVersionCrystal = 4;
inline constexpr int kBreedingGoldSilver = 1, kBreedingCrystal = 2;

// The version choices in force, which every move figure and list depends on: the
// TM/HM numbering, the level-up learnsets and the egg-move table.
struct VersionsInForce {
    int TmMode = kTmModeGsc;
    int LearnsetVersion = kVersionCrystal;
    int BreedingVersion = kBreedingCrystal;
    bool operator==(const VersionsInForce&) const = default;
};

// The choices every move list reads: the versions in force and the Moves page's order.
struct MoveState : VersionsInForce {
    int MoveListOrder = kMoveOrderAlphabetical;
};

// ---- Naming and numbering

int TmHmNumberOfMove(const DataStore& ds, int move, int mode);
int MoveOfTmHm(const DataStore& ds, int number, int mode);
// The name padded to 12, then " TMnn", " HMnn" or five blanks (17 characters).
std::string MoveListText(const DataStore& ds, int tmMode, int move);
int MoveAtListPosition(const DataStore& ds, const MoveState& st, int position);
int ListPositionOfMove(const DataStore& ds, const MoveState& st, int move);
int MoveByListText(const DataStore& ds, int tmMode, std::string_view text);
std::string EscapeAmpersands(std::string_view text);
std::string TmHmLabelText(const DataStore& ds, int move);
// " TM07", " HM01" or "     " for a TM/HM number (the tail of a list text).
std::string TmHmSuffix(int number);

// Lookups derived from the tables once after loading: the move each TM/HM byte value
// stands for in either numbering (what MoveOfTmHm answers, without its scan).
struct MoveLookups {
    std::array<Byte, 256> rbyMoveOf{}; // MoveOfTmHm(e, RBY) for e = 1..255; [0] unused
    std::array<Byte, 256> gscMoveOf{}; // MoveOfTmHm(e, GSC) for e = 0..255
};
void BuildMoveLookups(const DataStore& ds, MoveLookups& out);

// ---- Moves page list

// FillMoveList: the rows of the list in the order and TM mode in force, and the row
// to select (the row of sel when listed, else 1).
struct MoveListFill {
    std::vector<std::string> texts;
    int selected = 0;
};
MoveListFill FillMoveList(const DataStore& ds, const MoveState& st, int sel);

// What the moves page shows for the selected move.
struct GaugeView {
    bool visible = false;
    std::string text;
    double fraction = 0;
};
struct MovePageView {
    std::string name;
    std::string tmHmLabel; // empty: the label is hidden
    std::string desc1, desc2;
    bool typeVisible = false;
    std::string typeName;
    bool ppVisible = false;
    std::string pp;
    GaugeView power, accuracy, effectChance;
    bool effectVisible = false;
    std::string effect;
    bool availableInRby = false;
};
// The shown figures for learnsetVersion: moves.bin's, or, in the Red/Blue and Yellow
// versions, the first generation's (rbymvfig.bin) when that table is loaded and holds
// the move, its effect chance included (0: no chance shown). DescribeMove's lines and
// effect sentence there are our first-generation texts (rbymvtxt.txt) where they hold
// the move.
MoveFigures FiguresOfMove(const DataStore& ds, int move, int learnsetVersion);
MovePageView DescribeMove(const DataStore& ds, int move, int learnsetVersion = kVersionCrystal);

// The Moves page's quick-search rule: an empty box shows the ready text; "TMn", "HMn"
// or a bare number selects the first entry holding that TM or HM; anything else
// searches by beginning.
QuickSearchOutcome MoveSearchBoxChange(const std::vector<std::string>& entries,
                                       const std::string& text, int selected);

// MoveListKeyPress: true when the character starts a search (a digit or a letter).
bool MoveListKeyStartsSearch(char c);

// ---- Cross references

inline constexpr int kCrossRefLearn = 0, kCrossRefTmHm = 1, kCrossRefBreed = 2;

struct CrossRefRows {
    std::array<Table1<bool, kSpeciesCount>, 3> rows{};
    std::array<int, 3> counts{};
};
void ComputeCrossRefRows(const DataStore& ds, const MoveLookups& lk, const Matrix251& eggMoves,
                         int learnsetVersion, int move, CrossRefRows& out);

struct CrossRefTabView {
    std::vector<std::string> names; // species names in species order
    bool listVisible = false;
    std::string caption;       // MoveXRefLbl
    std::string nobodyCaption; // MoveXRefNobodyLbl
    bool learnsetButtons = false;
    bool breedingButtons = false;
    int listHeight = 225;
};
CrossRefTabView ShowCrossRefTab(const DataStore& ds, const CrossRefRows& rows, int tab);

// The row (1-based, 0 = none) a cross-reference jump selects on the target tab: the
// learnset pair of the move for "&Learn", else the row whose text is the move's list text.
int LearnedMovesRowOf(const DataStore& ds, int learnsetVersion, int s, int move);
int RowWithText(const std::vector<std::string>& rows, const std::string& text);

} // namespace qw
