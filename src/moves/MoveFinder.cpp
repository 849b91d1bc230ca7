#include "moves/MoveFinder.h"

#include <bit>
#include <cstring>

#include "data/Errors.h"
#include "moves/Moves.h"
#include "shell/MainLogic.h"

namespace qw {

namespace {

// The pre-evolution link of s as the family walks follow it: a link outside the table
// ends the walk like no link (the search visits every species, so one bad byte would
// otherwise fail every search of every Pokemon).
int LinkOf(const DataStore& ds, int s)
{
    const int pre = ds.PreEvolution(s);
    return pre >= 1 && pre <= kSpeciesCount ? pre : 0;
}

} // namespace

int BaseForm(const DataStore& ds, int s)
{
    // A table that links species in a circle would never reach a base form; after as
    // many steps as there are species the walk stops where it is.
    int steps = 0;
    for (int pre = LinkOf(ds, s); pre != 0 && steps < kSpeciesCount; ++steps) {
        s = pre;
        pre = LinkOf(ds, s);
    }
    return s;
}

bool IsPreEvolutionOf(const DataStore& ds, int a, int b)
{
    int steps = 0;
    for (int pre = LinkOf(ds, a); pre != 0 && steps < kSpeciesCount; ++steps) {
        if (pre == b)
            return true;
        pre = LinkOf(ds, pre);
    }
    return false;
}

void MoveFinder::PrepareMoveFinder(const DataStore& ds, const Matrix251& currentEggMoveTable)
{
    for (int s = 1; s <= kSpeciesCount; ++s) {
        bool any = false;
        if (ds.PreEvolution(s) == 0)
            for (int m = 1; m <= kMoveCount && !any; ++m)
                any = currentEggMoveTable(s, m) != 0;
        familyHasEggMoves_[s] = any;
    }
    PrepareStoreTables(ds);
}

template <class RowOf> void MoveFinder::BuildStartLists(StartLists& lists, RowOf rowOf)
{
    // Counted by key first, then filled in ascending species order.
    std::array<std::uint16_t, 257> count{};
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (ownStart_[static_cast<std::size_t>(s)])
            for (const Byte key : rowOf(s))
                ++count[key];
    lists.begin[0] = 0;
    for (std::size_t k = 0; k < 256; ++k)
        lists.begin[k + 1] = static_cast<std::uint16_t>(lists.begin[k] + count[k]);
    std::array<std::uint16_t, 256> at{};
    std::copy(lists.begin.begin(), lists.begin.begin() + 256, at.begin());
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (ownStart_[static_cast<std::size_t>(s)])
            for (const Byte key : rowOf(s))
                lists.species[at[key]++] = static_cast<Byte>(s);
}

void MoveFinder::PrepareStoreTables(const DataStore& ds)
{
    // Rows of one egg group agree over most of their length, so they are compared as
    // whole blocks of bytes.
    const auto rowOf = [&](int s) {
        return &ds.brdpoke.bytes[static_cast<std::size_t>(s - 1) * kSpeciesCount];
    };
    for (int s = 1; s <= kSpeciesCount; ++s)
        for (int t = 1; t <= s; ++t) {
            const bool equal = std::memcmp(rowOf(s), rowOf(t), kSpeciesCount) == 0;
            sameBreedingRow_(s, t) = equal ? 1 : 0;
            sameBreedingRow_(t, s) = equal ? 1 : 0;
        }
    // An evolved species that breeds exactly like its pre-evolution is no start of its
    // own.
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const int pre = LinkOf(ds, s);
        ownStart_[static_cast<std::size_t>(s)] = !(pre != 0 && SameBreedingRow(s, pre));
    }
    for (int v = 1; v <= kVersionCount; ++v) {
        const LearnsetTable& learnsets = ds.learnsets[v];
        BuildStartLists(levelStarts_[static_cast<std::size_t>(v)], [&](int s) {
            std::array<Byte, kLearnsetPairs> moves{};
            for (int i = 1; i <= kLearnsetPairs; ++i)
                moves[static_cast<std::size_t>(i - 1)] = learnsets[s][i].move;
            return moves;
        });
    }
    BuildStartLists(rbyTmStarts_, [&](int s) { return ds.rbyTmHmLists[s].items; });

    familyMembers_ = {};
    partners_ = {};
    earlierStages_ = {};
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const int b = BaseForm(ds, s);
        baseForm_[static_cast<std::size_t>(s)] = static_cast<Byte>(b);
        familyMembers_[static_cast<std::size_t>(b)].Add(s);
        // The walk of IsPreEvolutionOf, every stage it meets recorded.
        int steps = 0;
        for (int pre = LinkOf(ds, s); pre != 0 && steps < kSpeciesCount; ++steps) {
            earlierStages_[static_cast<std::size_t>(s)].Add(pre);
            pre = LinkOf(ds, pre);
        }
        const Byte* row = &ds.brdpoke.bytes[static_cast<std::size_t>(s - 1) * kSpeciesCount];
        for (int t = 1; t <= kSpeciesCount; ++t)
            if (row[t - 1] != 0)
                partners_[static_cast<std::size_t>(s)].Add(t);
    }
    familyStore_ = &ds;
}

void MoveFinder::StoreChain(int depth)
{
    int& count = storeCount_[static_cast<std::size_t>(depth - 1)];
    if (count < kMaxChainsPerLength)
        ++count;
    // With the length full, the newest chain takes the last slot.
    const auto slot = static_cast<std::size_t>(count - 1);
    (*storePaths_)[static_cast<std::size_t>(depth - 1)][slot] = chainPath_;
    storeMethods_[static_cast<std::size_t>(depth - 1)][slot] = static_cast<Byte>(startMethod_);
}

void MoveFinder::ExpandChain(int s, int depth)
{
    // Step 2.1, the pruning, is done by the caller for every partner it tries (below),
    // so only the steps that go on come here.
    const auto si = static_cast<std::size_t>(s);
    // 1. The species takes its place on the path.
    const int b = baseForm_[si];
    chainPath_[static_cast<std::size_t>(depth - 1)] = static_cast<Byte>(s);
    if (depth >= 2) {
        // 2.2 Record the link from the previous species.
        const int prev = chainPath_[static_cast<std::size_t>(depth - 2)];
        exploredLink_[static_cast<std::size_t>(prev)].Add(s);
        exploredLink_[si].Add(prev);
    }
    // 3. Its family is on the path now.
    const SpeciesSet& family = familyMembers_[static_cast<std::size_t>(b)];
    for (std::size_t w = 0; w < 4; ++w)
        familyOnPath_.words[w] |= family.words[w];
    onPath_.Add(s);
    if (b == goal_) {
        // 4. The target's family is reached: keep the chain, go no further.
        StoreChain(depth);
    } else if (depth < kMaxChainLength) {
        // 5. Every breeding partner that can get the move as an egg move and whose
        //    family is not on the path yet, in ascending order. A path never grows
        //    beyond 50 species. Each step below puts back the flags it sets, so the
        //    set taken here stays right for the whole loop.
        //    2.1 for each partner t at depth + 1: pruned when ExploredLink links t with
        //    a species at positions 2..depth - 1. The species on a path are all
        //    different (one per family), so those positions are the path's set without
        //    the first species and s. The links grow as the loop goes, so each partner
        //    is tested when its turn comes.
        SpeciesSet middle = onPath_;
        middle.Remove(chainPath_[0]);
        middle.Remove(s);
        const SpeciesSet& partners = partners_[si];
        Byte& slot = chainPath_[static_cast<std::size_t>(depth)];
        for (std::size_t w = 0; w < 4; ++w) {
            std::uint64_t next = partners.words[w] & eggHolders_.words[w] & ~familyOnPath_.words[w];
            while (next != 0) {
                const int t = static_cast<int>(w * 64) + std::countr_zero(next) + 1;
                next &= next - 1;
                slot = static_cast<Byte>(t); // a pruned step leaves its species there too
                const SpeciesSet& links = exploredLink_[static_cast<std::size_t>(t)];
                if (((links.words[0] & middle.words[0]) | (links.words[1] & middle.words[1]) |
                     (links.words[2] & middle.words[2]) | (links.words[3] & middle.words[3])) != 0)
                    continue; // pruned: no step, no pump
                ExpandChain(t, depth + 1);
            }
        }
    }
    // 6. Off the path again; 7. let the window breathe.
    for (std::size_t w = 0; w < 4; ++w)
        familyOnPath_.words[w] &= ~family.words[w];
    onPath_.Remove(s);
    pump_();
}

void MoveFinder::ExpandStarts(const StartLists& lists, int key)
{
    const auto k = static_cast<std::size_t>(key);
    for (std::size_t i = lists.begin[k]; i < lists.begin[k + 1]; ++i)
        ExpandChain(lists.species[i], 1);
}

void MoveFinder::FilterAndCollect()
{
    results_.count = 0;
    for (int len = 1; len <= kMaxChainLength; ++len) {
        const auto li = static_cast<std::size_t>(len - 1);
        const int count = storeCount_[li];
        const auto& paths = (*storePaths_)[li];
        // A chain covers another only where both have the same family at every
        // position (an earlier stage is of the same family): the families' sequence,
        // hashed, rules out most pairs before their positions are compared.
        for (int ci = 0; ci < count; ++ci) {
            std::uint64_t h = 1469598103934665603ull;
            for (int k = 0; k < len; ++k)
                h = (h ^
                     baseForm_[paths[static_cast<std::size_t>(ci)][static_cast<std::size_t>(k)]]) *
                    1099511628211ull;
            familySequence_[static_cast<std::size_t>(ci)] = h;
        }
        for (int ci = 0; ci < count; ++ci) {
            // At most 1000 results; the rest are left out.
            if (results_.count >= kMaxChainResults)
                return;
            const auto& c = paths[static_cast<std::size_t>(ci)];
            // Shortcut: two positions at least two apart that the search linked directly.
            // (Tested first: it is the cheaper of the two filters.)
            bool dropped = false;
            for (int x = 0; x < len && !dropped; ++x)
                for (int y = x + 2; y < len && !dropped; ++y)
                    dropped =
                        Explored(c[static_cast<std::size_t>(y)], c[static_cast<std::size_t>(x)]);
            // Dominance: another chain of this length with, at every position, the same
            // species or an earlier stage of it. Of two identical chains the later goes.
            const std::uint64_t families = familySequence_[static_cast<std::size_t>(ci)];
            for (int di = 0; di < count && !dropped; ++di) {
                if (di == ci || familySequence_[static_cast<std::size_t>(di)] != families)
                    continue;
                const auto& d = paths[static_cast<std::size_t>(di)];
                bool covers = true;
                bool identical = true;
                for (int k = 0; k < len && covers; ++k) {
                    if (c[static_cast<std::size_t>(k)] == d[static_cast<std::size_t>(k)])
                        continue;
                    identical = false;
                    covers = earlierStages_[c[static_cast<std::size_t>(k)]].Has(
                        d[static_cast<std::size_t>(k)]);
                }
                dropped = covers && (!identical || di < ci);
            }
            if (dropped)
                continue;
            Chain& out = results_.chains[static_cast<std::size_t>(results_.count++)];
            out.species = c;
            out.length = len;
            out.startMethod = storeMethods_[li][static_cast<std::size_t>(ci)];
        }
    }
}

bool MoveFinder::FindChains(const DataStore& ds, const Matrix251& eggMoves, int learnsetVersion,
                            int target, int move, bool includeSketch, bool includeRbyTms,
                            FinderPump pump)
{
    if (searching_)
        return false;
    ScopedGuard guard(searching_); // held until the search returns, on every way out

    CheckRange(move, 1, kMoveCount);
    CheckRange(learnsetVersion, 1, kVersionCount);
    if (familyStore_ != &ds)
        PrepareStoreTables(ds);
    pump_ = pump;
    // 1. The goal family and the move.
    goal_ = BaseForm(ds, target);
    move_ = move;
    target_ = target;
    // 2. Fresh search state.
    familyOnPath_ = {};
    onPath_ = {};
    exploredLink_ = {};
    storeCount_ = {};
    results_.count = 0;
    eggHolders_ = {};
    for (int t = 1; t <= kSpeciesCount; ++t)
        if (eggMoves(t, move) != 0)
            eggHolders_.Add(t);

    // 3. Species that learn the move by level, once per learnset pair holding it.
    startMethod_ = kStartLevelUp;
    ExpandStarts(levelStarts_[static_cast<std::size_t>(learnsetVersion)], move);
    // 4. Smeargle's Sketch.
    startMethod_ = kStartSketch;
    if (includeSketch)
        ExpandChain(kSmeargle, 1);
    // 5. Species taught the move by an RBY TM, once per row byte holding its number.
    startMethod_ = kStartRbyTm;
    const int n = TmHmNumberOfMove(ds, move, kTmModeRby);
    if (n != 0 && includeRbyTms)
        ExpandStarts(rbyTmStarts_, n);
    // 6. Filter and collect, shorter chains first.
    FilterAndCollect();
    return true;
}

} // namespace qw
