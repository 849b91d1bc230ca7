#include "moves/PokeMoves.h"

#include "data/Paths.h"

namespace qw {

std::string LevelText(int level)
{
    if (level > 1)
        return "  Lv." + ZeroPaddedNumber(level, 2);
    return "  -";
}

namespace {

std::vector<std::string> LearnableTexts(const DataStore& ds, const TmHmLists& lists, int tmMode,
                                        int s)
{
    std::vector<std::string> out;
    for (const Byte t : lists[s].items)
        if (t != 0)
            out.push_back(MoveListText(ds, tmMode, MoveOfTmHm(ds, t, tmMode)));
    return out;
}

} // namespace

std::vector<std::string> LearnableMovesOf(const DataStore& ds, int tmMode, int s)
{
    return LearnableTexts(ds, tmMode == kTmModeRby ? ds.rbyTmHmLists : ds.gscTmHmLists, tmMode, s);
}

TmHmJump CrossRefTmHmJump(const DataStore& ds, const MoveLookups& lk, int tmMode, int s, int move)
{
    const int other = tmMode == kTmModeRby ? kTmModeGsc : kTmModeRby;
    for (const int mode : {tmMode, other}) {
        const TmHmRow& list = mode == kTmModeRby ? ds.rbyTmHmLists[s] : ds.gscTmHmLists[s];
        const auto& moveOf = mode == kTmModeRby ? lk.rbyMoveOf : lk.gscMoveOf;
        int row = 0;
        for (const Byte t : list.items) {
            if (t == 0)
                continue;
            ++row;
            if (moveOf[t] == move)
                return {mode, row};
        }
    }
    return {tmMode, 0};
}

PokeMovesLists PokeMovesListsOf(const DataStore& ds, const TmHmLists& currentTmHmLists,
                                const MoveState& st, int s)
{
    PokeMovesLists out;
    for (const LearnPair& p : ds.LearnsetOf(st.LearnsetVersion, s)) {
        if (p.move == 0)
            continue;
        out.learned.push_back(MoveListText(ds, st.TmMode, p.move) + LevelText(p.level));
    }
    out.learnable = LearnableTexts(ds, currentTmHmLists, st.TmMode, s);
    for (int c = 0; c < 3; ++c)
        if (ds.moveTut[s][static_cast<std::size_t>(c)] != 0)
            out.tutor.push_back(MoveListText(ds, st.TmMode, kTutorMoveNumbers[c]));
    out.tutorVisible = !out.tutor.empty();
    return out;
}

namespace {

// The level of a first evolution entry by level, 0 when the entry is no such.
int EvolutionLevel(const DataStore& ds, int s)
{
    const EvolutionEntry e = ds.EvolutionEntryOf(s, 1);
    if (e.target != 0 && e.method == 1)
        return e.param1;
    return -1;
}

// i - 1 for the first pair whose level reaches level; -1 when none does.
int RowsBefore(const Learnset& set, int level)
{
    for (int i = 1; i <= kLearnsetPairs; ++i)
        if (set[i].level >= level)
            return i - 1;
    return -1;
}

} // namespace

EvolutionMarks EvolutionMarksOf(const DataStore& ds, int learnsetVersion, int s)
{
    EvolutionMarks marks;
    const Learnset& set = ds.LearnsetOf(learnsetVersion, s);
    const int level = EvolutionLevel(ds, s);
    if (level >= 0) {
        int n = RowsBefore(set, level);
        if (n < 0) {
            n = 0;
            for (const LearnPair& p : set)
                n += p.move != 0 ? 1 : 0;
        }
        marks.red = n;
    }
    const int pre = ds.PreEvolution(s);
    if (pre != 0) {
        const int preLevel = EvolutionLevel(ds, pre);
        if (preLevel >= 0) {
            const int n = RowsBefore(set, preLevel);
            marks.blue = n > 0 ? n : 0;
        }
    }
    return marks;
}

VersionButtonRule VersionButtonRuleOf(int s, int learnsetVersion)
{
    VersionButtonRule r;
    r.rbyButtonsEnabled = s <= 151;
    r.switchToCrystal =
        s > 151 && (learnsetVersion == kVersionRedBlue || learnsetVersion == kVersionYellow);
    return r;
}

int LearnedMoveAt(const DataStore& ds, int learnsetVersion, int s, int row)
{
    return ds.LearnsetOf(learnsetVersion, s)[row].move;
}

int LearnableMoveAt(const DataStore& ds, const TmHmLists& currentTmHmLists, int tmMode, int s,
                    int row)
{
    return MoveOfTmHm(ds, currentTmHmLists[s][row], tmMode);
}

} // namespace qw
