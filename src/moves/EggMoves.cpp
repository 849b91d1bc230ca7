#include "moves/EggMoves.h"

#include "data/Paths.h"

namespace qw {

EggListRefresh RefreshEggMovesList(EggMovesTabState& st, const DataStore& ds,
                                   const MoveFinder& finder, const Matrix251& eggMoves, int tmMode,
                                   int s, bool forceRefresh, int selectedRow)
{
    EggListRefresh out;
    const int prev = st.EggTabSpecies;
    if (s == prev && !forceRefresh)
        return out;
    out.changed = true;
    // The family's base form (a link outside the table ends the walk there).
    const int base = BaseForm(ds, s);
    st.EggTabSpecies = s;
    int keep = 0;
    if (selectedRow >= 1 && selectedRow <= static_cast<int>(st.EggMoveRows.size()))
        keep = st.EggMoveRows[static_cast<std::size_t>(selectedRow - 1)];
    st.EggMoveRows.clear();
    for (int m = 1; m <= kMoveCount; ++m) {
        if (eggMoves(s, m) == 0)
            continue;
        st.EggMoveRows.push_back(m);
        out.texts.push_back(MoveListText(ds, tmMode, m));
        if (m == keep)
            out.selected = static_cast<int>(out.texts.size());
    }
    // An empty list has nothing to search, whatever the flag computed from the Crystal
    // table says: the chain area hides as for a family without egg moves.
    out.showList = finder.FamilyHasEggMoves(base) && !out.texts.empty();
    if (!out.showList) {
        st.chainAreaHidden = true;
        return out;
    }
    if (out.selected == 0)
        out.selected = 1;
    const bool sameFamily = prev != 0 && BaseForm(ds, prev) == base;
    out.search = !(sameFamily && !st.chainAreaHidden);
    st.chainAreaHidden = false; // the area shows the chains kept or about to be searched
    return out;
}

std::string ChainCountText(int count)
{
    if (count == 1)
        return "1 chain found";
    return std::to_string(count) + " chains found";
}

ChainAreaView ChainAreaAfterSearch(const DataStore& ds, int target, int move, int count)
{
    ChainAreaView v;
    v.title = ds.SpeciesName(BaseForm(ds, target)) + " - " + ds.Move(move).name;
    v.chainsVisible = count > 0;
    v.pagingVisible = count > 1;
    v.nothingVisible = count == 0;
    v.countText = ChainCountText(count);
    return v;
}

std::string FirstStepSentence(const DataStore& ds, int learnsetVersion, const Chain& chain,
                              int move)
{
    const int first = chain.At(1);
    const std::string& name = ds.SpeciesName(first);
    const std::string& mv = ds.Move(move).name;
    if (chain.startMethod == kStartSketch)
        return name + " must learn " + mv + " using SKETCH";
    if (chain.startMethod == kStartRbyTm) {
        // An RBY HM (numbers above 50) is named as one, not as a TM beyond 50.
        const int n = TmHmNumberOfMove(ds, move, kTmModeRby);
        if (n > 50)
            return name + " must learn " + mv + " using RBY HM" + ZeroPaddedNumber(n - 50, 2);
        return name + " must learn " + mv + " using RBY TM" + ZeroPaddedNumber(n, 2);
    }
    for (const LearnPair& p : ds.LearnsetOf(learnsetVersion, first)) {
        if (p.move != move)
            continue;
        if (p.level > 1)
            return name + " learns " + mv + " at level " + std::to_string(p.level);
        break;
    }
    return name + " knows " + mv + " from birth";
}

ChainView DescribeChain(const DataStore& ds, int learnsetVersion, const Chain& chain, int move,
                        int index)
{
    ChainView v;
    for (int k = 1; k <= chain.length; ++k)
        v.names.push_back(ds.SpeciesName(chain.At(k)));
    v.number = "Chain nr. " + std::to_string(index);
    v.firstStep = FirstStepSentence(ds, learnsetVersion, chain, move);
    return v;
}

int NextChainIndex(int current, int count)
{
    if (count < 2)
        return current;
    return current >= count ? 1 : current + 1;
}

int PrevChainIndex(int current, int count)
{
    if (count < 2)
        return current;
    return current <= 1 ? count : current - 1;
}

int PopupRow(int topIndex, int y, int rowHeight, int rowCount)
{
    if (y < 0 || rowHeight <= 0)
        return 0;
    const int row = topIndex + y / rowHeight + 1;
    return row <= rowCount ? row : 0;
}

PopupCaptions PopupCaptionsOf(const DataStore& ds, int move, int selectedSpecies)
{
    const std::string& mv = ds.Move(move).name;
    return {"Go to " + mv,
            "Find how to get " + mv + " on " + ds.SpeciesName(BaseForm(ds, selectedSpecies))};
}

} // namespace qw
