#include "moves/Moves.h"

#include "data/Paths.h"
#include "pokemon/PokeListLogic.h"

namespace qw {

int TmHmNumberOfMove(const DataStore& ds, int move, int mode)
{
    if (mode == kTmModeRby) {
        int found = 0;
        for (int n = 1; n <= kRbyTmHmCount; ++n)
            if (ds.rbyTmHm[n] == move)
                found = n;
        return found;
    }
    if (mode == kTmModeGsc)
        return ds.Move(move).gscTmHm;
    return 0;
}

int MoveOfTmHm(const DataStore& ds, int number, int mode)
{
    if (mode == kTmModeRby) {
        if (number > kRbyTmHmCount)
            return 0;
        return ds.rbyTmHm[number];
    }
    if (mode == kTmModeGsc) {
        int found = 0;
        for (int m = 1; m <= kMoveCount; ++m)
            if (ds.Move(m).gscTmHm == number)
                found = m;
        return found;
    }
    return 0;
}

std::string TmHmSuffix(int number)
{
    if (number == 0)
        return "     ";
    if (number > 50)
        return " HM" + ZeroPaddedNumber(number - 50, 2);
    return " TM" + ZeroPaddedNumber(number, 2);
}

std::string MoveListText(const DataStore& ds, int tmMode, int move)
{
    std::string text = ds.Move(move).name;
    if (text.size() < 12)
        text.append(12 - text.size(), ' ');
    return text + TmHmSuffix(TmHmNumberOfMove(ds, move, tmMode));
}

int MoveAtListPosition(const DataStore& ds, const MoveState& st, int position)
{
    if (st.MoveListOrder == kMoveOrderAlphabetical)
        return ds.movesort[position];
    if (st.MoveListOrder == kMoveOrderTmHm)
        return MoveOfTmHm(ds, position, st.TmMode);
    return position;
}

int ListPositionOfMove(const DataStore& ds, const MoveState& st, int move)
{
    int found = 0;
    for (int p = 1; p <= kMoveCount; ++p)
        if (MoveAtListPosition(ds, st, p) == move)
            found = p;
    return found;
}

int MoveByListText(const DataStore& ds, int tmMode, std::string_view text)
{
    int found = 0;
    for (int m = 1; m <= kMoveCount; ++m)
        if (MoveListText(ds, tmMode, m) == text)
            found = m;
    return found;
}

std::string EscapeAmpersands(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

namespace {

std::string GenerationTmHmText(const char* prefix, int n)
{
    if (n == 0)
        return {};
    if (n > 50)
        return std::string(prefix) + " HM" + ZeroPaddedNumber(n - 50, 2);
    return std::string(prefix) + " TM" + ZeroPaddedNumber(n, 2);
}

} // namespace

std::string TmHmLabelText(const DataStore& ds, int move)
{
    const int r = TmHmNumberOfMove(ds, move, kTmModeRby);
    const int g = TmHmNumberOfMove(ds, move, kTmModeGsc);
    std::string rby = GenerationTmHmText("RBY", r);
    std::string gsc = GenerationTmHmText("GSC", g);
    if (r == g && r != 0) {
        rby.erase(0, 4);
        gsc.clear();
    }
    if (!rby.empty() && !gsc.empty())
        return rby + "   " + gsc;
    return rby.empty() ? gsc : rby;
}

void BuildMoveLookups(const DataStore& ds, MoveLookups& out)
{
    out.rbyMoveOf.fill(0);
    out.gscMoveOf.fill(0);
    for (int e = 1; e <= kRbyTmHmCount; ++e)
        out.rbyMoveOf[static_cast<std::size_t>(e)] = ds.rbyTmHm[e];
    // The last move holding a number wins, as MoveOfTmHm's ascending scan keeps it.
    for (int m = 1; m <= kMoveCount; ++m)
        out.gscMoveOf[ds.Move(m).gscTmHm] = static_cast<Byte>(m);
}

MoveListFill FillMoveList(const DataStore& ds, const MoveState& st, int sel)
{
    MoveListFill out;
    auto add = [&](int move) {
        out.texts.push_back(MoveListText(ds, st.TmMode, move));
        if (move == sel)
            out.selected = static_cast<int>(out.texts.size());
    };
    if (st.MoveListOrder == kMoveOrderAlphabetical) {
        for (int p = 1; p <= kMoveCount; ++p)
            add(ds.movesort[p]);
    } else if (st.MoveListOrder == kMoveOrderTmHm) {
        const int count = st.TmMode == kTmModeRby ? kRbyTmHmCount : kGscTmHmCount;
        for (int d = 1; d <= count; ++d)
            add(MoveOfTmHm(ds, d, st.TmMode));
    } else {
        for (int m = 1; m <= kMoveCount; ++m)
            add(m);
    }
    if (out.selected == 0 && !out.texts.empty())
        out.selected = 1;
    return out;
}

namespace {

bool FirstGeneration(int learnsetVersion)
{
    return learnsetVersion == kVersionRedBlue || learnsetVersion == kVersionYellow;
}

// Our first-generation words for the move, or null where the second's hold.
const RbyMoveText* RbyTextOf(const DataStore& ds, int move, int learnsetVersion)
{
    if (!FirstGeneration(learnsetVersion) || !ds.hasRbyMoveTexts)
        return nullptr;
    const RbyMoveText& t = ds.rbyMoveTexts[move];
    return t.desc1.empty() ? nullptr : &t;
}

} // namespace

MoveFigures FiguresOfMove(const DataStore& ds, int move, int learnsetVersion)
{
    const MoveRecord& r = ds.Move(move);
    const MoveFigures f{r.type, r.power, r.accuracy, r.pp, r.effectChance};
    if (!FirstGeneration(learnsetVersion) || !ds.hasRbyMoveFigures)
        return f;
    const MoveFigures& g = ds.rbyMoveFigures[move];
    return g == MoveFigures{} ? f : g; // all 0: the first generation lacks the move
}

MovePageView DescribeMove(const DataStore& ds, int move, int learnsetVersion)
{
    const MoveRecord& rec = ds.Move(move);
    const MoveFigures r = FiguresOfMove(ds, move, learnsetVersion);
    MovePageView v;
    v.name = rec.name;
    v.tmHmLabel = TmHmLabelText(ds, move);
    // The labels show text as it stands ("&" included): no mnemonics on them.
    const RbyMoveText* own = RbyTextOf(ds, move, learnsetVersion);
    v.desc1 = own ? own->desc1 : rec.desc1;
    v.desc2 = own ? own->desc2 : rec.desc2;
    v.typeVisible = r.type != 0;
    if (v.typeVisible)
        v.typeName = TypeName(r.type);
    v.ppVisible = r.pp != 0;
    v.pp = std::to_string(r.pp);
    v.power = {r.power != 0, std::to_string(r.power), r.power / 250.0};
    v.accuracy = {r.accuracy != 0, std::to_string(r.accuracy - 1) + ".6%", r.accuracy / 100.0};
    v.effectChance = {r.effectChance != 0, std::to_string(r.effectChance) + "%",
                      r.effectChance / 100.0};
    v.effect = own ? own->effect : ds.moveEffectText[move];
    v.effectVisible = !v.effect.empty();
    v.availableInRby = ds.rbymoves[move] != 0;
    return v;
}

namespace {

// The rest of the text after a two-letter prefix, as a number within 1..hi.
bool NumberAfter(const std::string& text, std::string_view prefix, int hi, int& n)
{
    if (text.compare(0, prefix.size(), prefix) != 0)
        return false;
    const auto value = WholeNumberOf(std::string_view(text).substr(prefix.size()));
    if (!value || *value < 1 || *value > hi)
        return false;
    n = static_cast<int>(*value);
    return true;
}

} // namespace

QuickSearchOutcome MoveSearchBoxChange(const std::vector<std::string>& entries,
                                       const std::string& text, int selected)
{
    if (text.empty())
        return ClearedSearch(selected);
    QuickSearchOutcome out;
    out.position = selected;
    int n = 0;
    const char* kind = nullptr;
    if (NumberAfter(text, "TM", 50, n))
        kind = "TM";
    else if (NumberAfter(text, "HM", 7, n))
        kind = "HM";
    else if (NumberAfter(text, "", 50, n))
        kind = "TM";
    if (kind) {
        const std::string number = ZeroPaddedNumber(n, 2);
        SelectFirstContaining(entries, std::string(kind) + number, out.position);
        out.message = std::string("&gsearching for &y") + kind + "&b" + number;
        return out;
    }
    return SearchByBeginning(entries, text, selected);
}

bool MoveListKeyStartsSearch(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void ComputeCrossRefRows(const DataStore& ds, const MoveLookups& lk, const Matrix251& eggMoves,
                         int learnsetVersion, int move, CrossRefRows& out)
{
    for (auto& row : out.rows)
        row = {};
    out.counts = {};
    const LearnsetTable& learnsets = ds.learnsets[learnsetVersion];
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const int pre = ds.PreEvolution(s);
        bool learn = false;
        for (const LearnPair& p : learnsets[s]) {
            if (p.move == move && (pre == 0 || p.level != 0)) {
                learn = true;
                break;
            }
        }
        bool tm = false;
        const TmHmRow& rby = ds.rbyTmHmLists[s];
        for (int j = 1; j <= kRbyTmHmCount && !tm; ++j) {
            const Byte e = rby[j];
            tm = e != 0 && lk.rbyMoveOf[e] == move;
        }
        for (const Byte e : ds.gscTmHmLists[s].items) {
            if (tm)
                break;
            tm = e != 0 && lk.gscMoveOf[e] == move;
        }
        const bool breed = eggMoves(s, move) != 0 && !(pre != 0 && eggMoves(pre, move) != 0);
        const bool flags[3] = {learn, tm, breed};
        for (int r = 0; r < 3; ++r) {
            out.rows[static_cast<std::size_t>(r)][s] = flags[r];
            out.counts[static_cast<std::size_t>(r)] += flags[r] ? 1 : 0;
        }
    }
}

CrossRefTabView ShowCrossRefTab(const DataStore& ds, const CrossRefRows& rows, int tab)
{
    CheckRange(tab, 0, 2);
    CrossRefTabView v;
    const auto t = static_cast<std::size_t>(tab);
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (rows.rows[t][s])
            v.names.push_back(ds.SpeciesName(s));
    v.listVisible = rows.counts[t] > 0;
    static const char* const kCaptions[3] = {
        "Naturally learned by:", "Can be taught to:", "Learned by breeding by:"};
    v.caption = kCaptions[t];
    v.nobodyCaption = tab == kCrossRefTmHm ? "Not a TM/HM" : "Nobody";
    v.learnsetButtons = tab == kCrossRefLearn;
    v.breedingButtons = tab == kCrossRefBreed;
    v.listHeight = tab == kCrossRefTmHm ? 245 : 225;
    return v;
}

int LearnedMovesRowOf(const DataStore& ds, int learnsetVersion, int s, int move)
{
    const Learnset& set = ds.LearnsetOf(learnsetVersion, s);
    for (int i = 1; i <= kLearnsetPairs; ++i)
        if (set[i].move == move)
            return i;
    return 0;
}

int RowWithText(const std::vector<std::string>& rows, const std::string& text)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == text)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace qw
