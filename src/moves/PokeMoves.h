#pragma once
// A Pokemon's moves tab without its controls: the level, TM/HM and tutor lists, the
// two evolution marks, the version-button rule above 151 and the moves its rows stand
// for.
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "moves/Moves.h"

namespace qw {

inline constexpr int kTutorMoveNumbers[3] = {58, 85, 53};

struct PokeMovesLists {
    std::vector<std::string> learned;   // LearnedMoves, row i = pair i
    std::vector<std::string> learnable; // LearnableMoves, row i = byte i-1
    std::vector<std::string> tutor;     // MoveTutor
    bool tutorVisible = false;          // else the "None" panel shows
};
PokeMovesLists PokeMovesListsOf(const DataStore& ds, const TmHmLists& currentTmHmLists,
                                const MoveState& st, int s);
// The TM/HM list of s in a numbering (RBY: RbyTmHmLists, GSC: GscTmHmLists).
std::vector<std::string> LearnableMovesOf(const DataStore& ds, int tmMode, int s);

// Where a jump from the "&TM/HM" cross-reference lands: the numbering whose TM/HM list
// of s holds the move (the one in force when it does, else the other generation's, as
// the cross-reference lists the pupils of both) and the 1-based row of the move in that
// list; row 0 when neither list holds it.
struct TmHmJump {
    int tmMode = kTmModeGsc;
    int row = 0;
    bool operator==(const TmHmJump&) const = default;
};
TmHmJump CrossRefTmHmJump(const DataStore& ds, const MoveLookups& lk, int tmMode, int s, int move);

// The level text after a list text: "  Lv.07", "  Lv.100", or "  -" for levels 0 and 1.
std::string LevelText(int level);

// The marks of DrawEvolutionLevelMarks: the row after which each line lies (1-based
// count of rows from the first), 0 = no mark.
struct EvolutionMarks {
    int red = 0;  // where s evolves
    int blue = 0; // where s came from its pre-evolution
    bool operator==(const EvolutionMarks&) const = default;
};
EvolutionMarks EvolutionMarksOf(const DataStore& ds, int learnsetVersion, int s);

// The line's y in the list's client area for a mark after row n with the first
// visible row top (0-based) and rows of rowHeight pixels.
inline int MarkY(int n, int top, int rowHeight)
{
    return (n - top) * rowHeight - 1;
}

// Version-button rule: the Red/Blue and Yellow buttons of the tab are enabled for
// s <= 151; above 151 a Red/Blue or Yellow learnset version switches to Crystal.
struct VersionButtonRule {
    bool rbyButtonsEnabled = true;
    bool switchToCrystal = false;
};
VersionButtonRule VersionButtonRuleOf(int s, int learnsetVersion);

// The move of a level-list row (1-based) and of a TM/HM-list row.
int LearnedMoveAt(const DataStore& ds, int learnsetVersion, int s, int row);
int LearnableMoveAt(const DataStore& ds, const TmHmLists& currentTmHmLists, int tmMode, int s,
                    int row);

} // namespace qw
