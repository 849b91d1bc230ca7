// The breeding-chain search: starts, family rules, pruning, the per-length cap, the
// dominance and shortcut filters, the result order and the limits of 50 and 1000.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "moves/MoveFinder.h"
#include "moves/Moves.h"

using namespace qw;

namespace {

constexpr int kMove = 5;
constexpr int kVersion = 4;

struct World {
    std::unique_ptr<DataStore> ds = std::make_unique<DataStore>();
    std::unique_ptr<Matrix251> egg = std::make_unique<Matrix251>();
    std::unique_ptr<MoveFinder> finder = std::make_unique<MoveFinder>();

    void Breed(int a, int b)
    {
        ds->brdpoke(a, b) = 1;
        ds->brdpoke(b, a) = 1;
    }
    void Egg(int s, int m = kMove) { (*egg)(s, m) = 1; }
    void Learns(int s, int level = 10, int pair = 1, int m = kMove)
    {
        ds->learnsets[kVersion][s][pair] = {static_cast<Byte>(m), static_cast<Byte>(level)};
    }
    void Evolves(int from, int to) { ds->evolfrom[to] = static_cast<Byte>(from); }

    std::vector<std::vector<int>> Find(int target, bool sketch = false, bool tms = false,
                                       FinderPump pump = {})
    {
        finder->PrepareMoveFinder(*ds, *egg);
        EXPECT_TRUE(finder->FindChains(*ds, *egg, kVersion, target, kMove, sketch, tms, pump));
        return Chains();
    }
    std::vector<std::vector<int>> Chains() const
    {
        std::vector<std::vector<int>> out;
        const ChainResults& r = finder->Results();
        for (int i = 0; i < r.count; ++i) {
            std::vector<int> c;
            for (int k = 1; k <= r.chains[static_cast<std::size_t>(i)].length; ++k)
                c.push_back(r.chains[static_cast<std::size_t>(i)].At(k));
            out.push_back(c);
        }
        return out;
    }
    std::vector<int> Methods() const
    {
        std::vector<int> out;
        for (int i = 0; i < finder->Results().count; ++i)
            out.push_back(finder->Results().chains[static_cast<std::size_t>(i)].startMethod);
        return out;
    }
};

using Chains = std::vector<std::vector<int>>;

void CountCalls(void* counter)
{
    ++*static_cast<int*>(counter);
}

} // namespace

TEST(FamilyTest, BaseFormAndPreEvolution)
{
    auto ds = std::make_unique<DataStore>();
    ds->evolfrom[2] = 1;
    ds->evolfrom[3] = 2;
    EXPECT_EQ(BaseForm(*ds, 3), 1);
    EXPECT_EQ(BaseForm(*ds, 1), 1);
    EXPECT_EQ(BaseForm(*ds, 7), 7);
    EXPECT_TRUE(IsPreEvolutionOf(*ds, 3, 1));
    EXPECT_TRUE(IsPreEvolutionOf(*ds, 3, 2));
    EXPECT_FALSE(IsPreEvolutionOf(*ds, 3, 3));
    EXPECT_FALSE(IsPreEvolutionOf(*ds, 1, 3));
    // A table linking species in a circle ends the walk instead of hanging.
    ds->evolfrom[10] = 11;
    ds->evolfrom[11] = 10;
    EXPECT_NO_THROW(BaseForm(*ds, 10));
    EXPECT_FALSE(IsPreEvolutionOf(*ds, 10, 12));
    // A link outside the table ends the walk there.
    ds->evolfrom[20] = 255;
    ds->evolfrom[21] = 20;
    EXPECT_EQ(BaseForm(*ds, 21), 20);
    EXPECT_FALSE(IsPreEvolutionOf(*ds, 21, 255));
}

TEST(MoveFinderTest, ABadPreEvolutionByteDoesNotStopEverySearch)
{
    World w;
    w.Learns(1);
    w.Breed(1, 2);
    w.Egg(2);
    w.ds->evolfrom[30] = 255; // somewhere else in the table
    EXPECT_EQ(w.Find(2), (Chains{{1, 2}}));
}

TEST(MoveFinderTest, PrepareBuildsBreedingRowsAndEggFlagsOnce)
{
    World w;
    w.Breed(1, 4);
    w.Breed(2, 4); // 1 and 2 breed alike; 4 is set with both, so its row differs
    w.Evolves(7, 8);
    w.Egg(7);
    w.Egg(8, 9);
    w.Egg(9, 9);
    w.finder->PrepareMoveFinder(*w.ds, *w.egg);
    EXPECT_TRUE(w.finder->SameBreedingRow(1, 2));
    EXPECT_TRUE(w.finder->SameBreedingRow(2, 1));
    EXPECT_TRUE(w.finder->SameBreedingRow(4, 4));
    EXPECT_FALSE(w.finder->SameBreedingRow(1, 4));
    EXPECT_TRUE(w.finder->FamilyHasEggMoves(7));
    EXPECT_FALSE(w.finder->FamilyHasEggMoves(8)); // has a pre-evolution
    EXPECT_TRUE(w.finder->FamilyHasEggMoves(9));
    EXPECT_FALSE(w.finder->FamilyHasEggMoves(10));
    // Searching with another table leaves the flags as they were built.
    auto other = std::make_unique<Matrix251>();
    w.finder->FindChains(*w.ds, *other, kVersion, 9, kMove, true, true);
    EXPECT_TRUE(w.finder->FamilyHasEggMoves(7));
}

TEST(MoveFinderTest, StartsAndTheirMethods)
{
    // The target's own family learns the move: a chain of one species.
    {
        World w;
        w.Evolves(20, 21);
        w.Learns(20);
        EXPECT_EQ(w.Find(21), (Chains{{20}}));
        EXPECT_EQ(w.Methods(), (std::vector<int>{kStartLevelUp}));
    }
    // Nobody learns it, no Sketch, no TM: nothing.
    {
        World w;
        w.Breed(kSmeargle, 30);
        w.Egg(30);
        EXPECT_TRUE(w.Find(30).empty());
        // Sketch starts at Smeargle, only with the flag.
        EXPECT_EQ(w.Find(30, true), (Chains{{kSmeargle, 30}}));
        EXPECT_EQ(w.Methods(), (std::vector<int>{kStartSketch}));
    }
    // An RBY TM start, with the flag only; learned by level too: listed once, as level-up.
    {
        World w;
        w.ds->rbyTmHm[8] = kMove;
        w.ds->rbyTmHmLists[40][1] = 8;
        w.ds->rbyTmHmLists[41][3] = 8;
        w.Breed(40, 50);
        w.Breed(41, 50);
        w.Egg(50);
        EXPECT_TRUE(w.Find(50).empty());
        EXPECT_EQ(w.Find(50, false, true), (Chains{{40, 50}, {41, 50}}));
        EXPECT_EQ(w.Methods(), (std::vector<int>{kStartRbyTm, kStartRbyTm}));
        w.Learns(41);
        EXPECT_EQ(w.Find(50, false, true), (Chains{{41, 50}, {40, 50}}));
        EXPECT_EQ(w.Methods(), (std::vector<int>{kStartLevelUp, kStartRbyTm}));
    }
    // An evolved species that breeds exactly like its pre-evolution starts nothing of its
    // own; one that breeds differently does.
    {
        World w;
        w.Evolves(60, 61);
        w.Learns(61);
        w.Breed(60, 70);
        w.Breed(61, 70);
        w.Egg(70);
        EXPECT_TRUE(w.Find(70).empty());
        w.Breed(61, 71);
        EXPECT_EQ(w.Find(70), (Chains{{61, 70}}));
    }
}

TEST(MoveFinderTest, EveryLearnsetPairStartsASearch)
{
    // A move listed twice in a learnset starts twice; the second find is identical and
    // dropped, so the chain is listed once.
    World w;
    w.Learns(1, 5, 1);
    w.Learns(1, 9, 2);
    w.Breed(1, 2);
    w.Egg(2);
    int pumps = 0;
    EXPECT_EQ(w.Find(2, false, false, {&CountCalls, &pumps}), (Chains{{1, 2}}));
    EXPECT_EQ(pumps, 4); // two starts, each with its one step
}

TEST(MoveFinderTest, FamilyOnPathAndOrder)
{
    // 1 learns; 1 breeds with 2 and 3 (3 evolves from 2), both breed with the target 9.
    // 2 -> 3 within one family is never a step; equal chains through the evolved stage
    // give way to the ones through its pre-evolution.
    World w;
    w.Learns(1);
    w.Evolves(2, 3);
    for (int s : {2, 3}) {
        w.Breed(1, s);
        w.Breed(s, 9);
        w.Egg(s);
    }
    w.Breed(2, 3);
    w.Egg(9);
    EXPECT_EQ(w.Find(9), (Chains{{1, 2, 9}}));
    // An evolved middle species whose pre-evolution is not in a chain of that length
    // stays.
    w.ds->brdpoke(2, 9) = 0;
    w.ds->brdpoke(9, 2) = 0;
    EXPECT_EQ(w.Find(9), (Chains{{1, 3, 9}}));
}

TEST(MoveFinderTest, ShortcutsAndPruning)
{
    // A=1 learns; B=2, T=3 (target), C=4; links A-B, A-C, B-C, B-T, C-T. The step
    // C -> T at depth 4 below B is pruned (B reached T already); A, C, B, T is found but
    // has the shortcut A-B.
    World w;
    w.Learns(1);
    w.Breed(1, 2);
    w.Breed(1, 4);
    w.Breed(2, 4);
    w.Breed(2, 3);
    w.Breed(4, 3);
    for (int s : {2, 3, 4})
        w.Egg(s);
    int pumps = 0;
    EXPECT_EQ(w.Find(3, false, false, {&CountCalls, &pumps}), (Chains{{1, 2, 3}, {1, 4, 3}}));
    EXPECT_EQ(pumps, 8); // nine calls; the pruned one makes no pump call
}

TEST(MoveFinderTest, ChainLengthStopsAtFifty)
{
    // A line 1 - 2 - ... - 51; 1 learns the move. Species 50 is 50 steps away and found;
    // 51 would need a 51st position and is not.
    World w;
    w.Learns(1);
    for (int s = 1; s <= 50; ++s)
        w.Breed(s, s + 1);
    for (int s = 2; s <= 51; ++s)
        w.Egg(s);
    const Chains found = w.Find(50);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size(), 50u);
    EXPECT_EQ(found[0].back(), 50);
    EXPECT_TRUE(w.Find(51).empty());
}

TEST(MoveFinderTest, StoreCapOverwritesTheLastSlot)
{
    // Species 1..60 each hold the move in all 20 learnset pairs and breed with the
    // target 251: 1200 chains of length 2 are stored into 1000 slots. Species 51..59
    // take slot 1000 in turn and are overwritten; 60 keeps it.
    World w;
    for (int s = 1; s <= 60; ++s) {
        for (int pair = 1; pair <= 20; ++pair)
            w.Learns(s, 10, pair);
        w.Breed(s, 251);
    }
    w.Egg(251);
    const Chains found = w.Find(251);
    ASSERT_EQ(found.size(), 51u);
    for (int s = 1; s <= 50; ++s)
        EXPECT_EQ(found[static_cast<std::size_t>(s - 1)], (std::vector<int>{s, 251}));
    EXPECT_EQ(found[50], (std::vector<int>{60, 251}));
}

TEST(MoveFinderTest, ResultsStopAtAThousand)
{
    // Ten length-2 chains (71..80 - 251) and 1200 different length-3 chains (40 starts
    // 1..40 through 30 middles 41..70): the shorter ones come first, the length-3 store
    // holds 1000 and the results end at 1000.
    World w;
    for (int a = 1; a <= 40; ++a) {
        w.Learns(a);
        for (int b = 41; b <= 70; ++b)
            w.Breed(a, b);
    }
    for (int b = 41; b <= 70; ++b) {
        w.Egg(b);
        w.Breed(b, 251);
    }
    for (int c = 71; c <= 80; ++c) {
        w.Learns(c);
        w.Breed(c, 251);
    }
    w.Egg(251);
    const Chains found = w.Find(251);
    ASSERT_EQ(found.size(), 1000u);
    EXPECT_EQ(found[0], (std::vector<int>{71, 251}));
    EXPECT_EQ(found[9], (std::vector<int>{80, 251}));
    EXPECT_EQ(found[10], (std::vector<int>{1, 41, 251}));
    EXPECT_EQ(found[39], (std::vector<int>{1, 70, 251}));
    EXPECT_EQ(found[40], (std::vector<int>{2, 41, 251}));
    EXPECT_EQ(found[999], (std::vector<int>{33, 70, 251}));
}

TEST(MoveFinderTest, NoSecondSearchInsideTheFirst)
{
    World w;
    w.Learns(1);
    w.Breed(1, 2);
    w.Egg(2);
    w.finder->PrepareMoveFinder(*w.ds, *w.egg);
    struct Nested {
        World* w;
        int calls = 0;
        bool refused = false;
    } nested{&w};
    auto pump = [](void* ctx) {
        auto* n = static_cast<Nested*>(ctx);
        ++n->calls;
        n->refused =
            !n->w->finder->FindChains(*n->w->ds, *n->w->egg, kVersion, 1, kMove, true, true);
    };
    EXPECT_TRUE(w.finder->Searching() == false);
    EXPECT_TRUE(
        w.finder->FindChains(*w.ds, *w.egg, kVersion, 2, kMove, false, false, {pump, &nested}));
    EXPECT_GT(nested.calls, 0);
    EXPECT_TRUE(nested.refused);
    EXPECT_FALSE(w.finder->Searching());
    EXPECT_EQ(w.Chains(), (Chains{{1, 2}}));
}

TEST(MoveFinderTest, AnErrorInsideTheSearchReleasesIt)
{
    World w;
    w.Learns(1);
    w.Breed(1, 2);
    w.Egg(2);
    w.finder->PrepareMoveFinder(*w.ds, *w.egg);
    auto thrower = [](void*) { RangeError(); };
    EXPECT_THROW(
        w.finder->FindChains(*w.ds, *w.egg, kVersion, 2, kMove, false, false, {thrower, nullptr}),
        QuenwickError);
    EXPECT_FALSE(w.finder->Searching());
    EXPECT_EQ(w.Find(2), (Chains{{1, 2}}));
}
