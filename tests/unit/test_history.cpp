// The navigation history: the store's walk (push, back, forward, compaction) with a
// screen that is one number, and the labels the Back and Forward hints show.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/History.h"

using namespace qw;

namespace {

// A main window reduced to the one number it shows; restores are logged.
struct Screen {
    int view = 0;
    int captures = 0;
    std::vector<int> restored;
    HistoryHooks Hooks()
    {
        return {[this] {
                    ++captures;
                    return HistoryEntry{0, 1, view, 0, 0};
                },
                [this](const HistoryEntry& e) {
                    view = e.Index;
                    restored.push_back(e.Index);
                }};
    }
    // A jump handler: record, then change the view.
    void Jump(HistoryStore& h, int to)
    {
        HistoryPush(h, Hooks());
        view = to;
    }
};

} // namespace

TEST(HistoryStoreTest, BackRecordsTheViewOnScreenAndForwardReturnsToIt)
{
    HistoryStore h;
    Screen sc;
    EXPECT_FALSE(h.CanGoBack());
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_FALSE(HistoryBack(h, sc.Hooks()));
    EXPECT_FALSE(HistoryForward(h, sc.Hooks()));
    EXPECT_EQ(sc.captures, 0);
    EXPECT_TRUE(sc.restored.empty());

    sc.view = 10; // view A
    sc.Jump(h, 20);
    EXPECT_EQ(h.HistoryPos, 2);
    EXPECT_EQ(h.HistoryLast, 1);
    EXPECT_TRUE(h.CanGoBack());
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.BackTarget().Index, 10);

    EXPECT_TRUE(HistoryBack(h, sc.Hooks()));
    EXPECT_EQ(sc.view, 10);
    EXPECT_EQ(h.entries[2].Index, 20); // B was recorded for Forward
    EXPECT_FALSE(h.CanGoBack());
    ASSERT_TRUE(h.CanGoForward());
    EXPECT_EQ(h.ForwardTarget().Index, 20);

    EXPECT_TRUE(HistoryForward(h, sc.Hooks()));
    EXPECT_EQ(sc.view, 20);
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_FALSE(HistoryForward(h, sc.Hooks()));
    EXPECT_EQ(sc.restored, (std::vector<int>{10, 20}));

    // Back from the newest view records it again, with what changed on screen since
    // (a selection made without a jump), and Forward returns to that.
    sc.view = 21;
    EXPECT_TRUE(HistoryBack(h, sc.Hooks()));
    EXPECT_EQ(sc.view, 10);
    EXPECT_TRUE(HistoryForward(h, sc.Hooks()));
    EXPECT_EQ(sc.view, 21);
}

TEST(HistoryStoreTest, AJumpAfterGoingBackDropsTheForwardPart)
{
    HistoryStore h;
    Screen sc;
    for (int v = 1; v <= 4; ++v)
        sc.Jump(h, v); // views 0 -> 1 -> 2 -> 3 -> 4
    HistoryBack(h, sc.Hooks());
    HistoryBack(h, sc.Hooks());
    EXPECT_EQ(sc.view, 2);
    EXPECT_TRUE(h.CanGoForward());

    sc.Jump(h, 7);
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.HistoryLast, 3);
    EXPECT_FALSE(HistoryForward(h, sc.Hooks()));
    // Back walks the new line: 7 -> 2 -> 1 -> 0, and Forward again to 7.
    std::vector<int> seen;
    while (HistoryBack(h, sc.Hooks()))
        seen.push_back(sc.view);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    while (HistoryForward(h, sc.Hooks()))
        seen.push_back(sc.view);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 1, 2, 7}));
}

TEST(HistoryStoreTest, ThePushThatReachesEntry500ForgetsTheOldest250)
{
    HistoryStore h;
    Screen sc;
    for (int v = 1; v <= 499; ++v)
        sc.Jump(h, v);
    EXPECT_EQ(h.HistoryLast, 499); // not compacted yet
    EXPECT_EQ(h.HistoryPos, 500);
    EXPECT_EQ(h.entries[1].Index, 0);

    sc.Jump(h, 500);
    EXPECT_EQ(h.HistoryLast, 250);
    EXPECT_EQ(h.HistoryPos, 251);
    EXPECT_EQ(h.entries[1].Index, 250);
    EXPECT_EQ(h.entries[250].Index, 499);
    EXPECT_EQ(h.BackTarget().Index, 499);

    EXPECT_TRUE(HistoryBack(h, sc.Hooks()));
    EXPECT_EQ(sc.view, 499); // the view before the jump
    int backs = 1;
    while (HistoryBack(h, sc.Hooks()))
        ++backs;
    EXPECT_EQ(backs, 250);
    EXPECT_EQ(sc.view, 250); // the oldest view kept
    int forwards = 0;
    while (HistoryForward(h, sc.Hooks()))
        ++forwards;
    EXPECT_EQ(forwards, 250);
    EXPECT_EQ(sc.view, 500);

    // The store keeps working: the next compaction comes 250 jumps later.
    for (int v = 501; v <= 749; ++v)
        sc.Jump(h, v);
    EXPECT_EQ(h.HistoryLast, 499);
    sc.Jump(h, 750);
    EXPECT_EQ(h.HistoryLast, 250);
    EXPECT_EQ(h.BackTarget().Index, 749);
}

namespace {

std::unique_ptr<DataStore> LabelStore()
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        ds->names[s] = "MON" + std::to_string(s);
        ds->sort[1][s] = static_cast<Byte>(s);
        ds->sort[2][s] = static_cast<Byte>(kSpeciesCount + 1 - s);
        ds->sort[3][s] = static_cast<Byte>(s % 100 + 1);
    }
    for (int m = 1; m <= kMoveCount; ++m) {
        ds->moves[m].name = "MOVE" + std::to_string(m);
        ds->movesort[m] = static_cast<Byte>(kMoveCount + 1 - m);
    }
    for (int k = 1; k <= kItemListCount; ++k)
        ds->objsort[k] = static_cast<Byte>(k + 10);
    ds->objsort[5] = 0; // a byte naming no item
    for (int i = 1; i <= kItemCount; ++i)
        ds->objnames[i] = "ITEM" + std::to_string(i);
    for (int p = 1; p <= kMapPosCount; ++p)
        ds->maporder[p] = static_cast<Byte>(p + 2);
    ds->maporder[9] = 104; // past the place table
    for (int p = 1; p <= kPlaceCount; ++p)
        ds->places[p] = "PLACE " + std::to_string(p);
    ds->places[3] = "NEW BARK TOWN     Rest of the line";
    return ds;
}

// A TM mode with count numbers, TM/HM n teaching move 100 + n.
MoveOfTmHmLookup TmMode(int count)
{
    return [count](int n) { return n <= count ? 100 + n : 0; };
}

} // namespace

TEST(HistoryLabelTest, NamesTheTargetOrUnknownForAnyLookupOutsideItsTable)
{
    auto ds = LabelStore();
    const auto rby = TmMode(55), gsc = TmMode(57);
    struct Case {
        HistoryEntry e;
        const MoveOfTmHmLookup* mode;
        const char* label;
    };
    const Case cases[] = {
        // Pokemon page: the unfiltered order of sort.bin.
        {{0, 1, 0, 4, 2}, &gsc, "MON1"},
        {{0, 2, 0, 0, 0}, &gsc, "MON251"},
        {{0, 3, 150, 0, 0}, &gsc, "MON52"},
        {{0, 1, 250, 0, 0}, &gsc, "MON251"},
        {{0, 1, 251, 0, 0}, &gsc, "Unknown ?!?"},
        {{0, 1, -1, 0, 0}, &gsc, "Unknown ?!?"},
        {{0, 0, 3, 0, 0}, &gsc, "Unknown ?!?"},
        // Moves page: movesort.bin, the TM mode in force, or the move number itself.
        {{1, 1, 0, 2, 0}, &gsc, "MOVE251"},
        {{1, 2, 56, 0, 0}, &gsc, "MOVE157"},
        {{1, 2, 56, 0, 0}, &rby, "Unknown ?!?"}, // HM07 after a switch to RBY
        {{1, 2, 54, 0, 0}, &rby, "MOVE155"},
        {{1, 2, -1, 0, 0}, &rby, "Unknown ?!?"},
        {{1, 0, 6, 0, 0}, &gsc, "MOVE7"},
        {{1, 7, 6, 0, 0}, &gsc, "MOVE7"},
        {{1, 0, 251, 0, 0}, &gsc, "Unknown ?!?"},
        {{1, 1, -1, 0, 0}, &gsc, "Unknown ?!?"},
        // Items page: objsort.bin.
        {{2, 0, 0, 0, 3}, &gsc, "ITEM11"},
        {{2, 0, 221, 0, 0}, &gsc, "ITEM232"},
        {{2, 0, 4, 0, 0}, &gsc, "Unknown ?!?"},
        {{2, 0, 222, 0, 0}, &gsc, "Unknown ?!?"},
        {{2, 0, -1, 0, 0}, &gsc, "Unknown ?!?"},
        // Map page: maporder.txt, the first 18 characters without trailing blanks.
        {{3, 0, 0, 0, 0}, &gsc, "NEW BARK TOWN"},
        {{3, 0, 1, 0, 0}, &gsc, "PLACE 4"},
        {{3, 0, 8, 0, 0}, &gsc, "Unknown ?!?"},
        {{3, 0, 95, 0, 0}, &gsc, "Unknown ?!?"},
        {{3, 0, -1, 0, 0}, &gsc, "Unknown ?!?"},
        // Another page.
        {{4, 1, 0, 0, 0}, &gsc, "Unknown ?!?"},
        {{-1, 1, 0, 0, 0}, &gsc, "Unknown ?!?"},
        {{0, 1, 2147483647, 0, 0}, &gsc, "Unknown ?!?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryLabel(*ds, c.e, *c.mode), c.label)
            << c.e.Page << "/" << c.e.Order << "/" << c.e.Index;
}

TEST(HistoryTabNumberTest, CountsVisibleTabsBothWays)
{
    // Eleven information tabs, the tenth (index 9) hidden as it is for most species.
    std::vector<bool> tabs(11, true);
    tabs[9] = false;
    EXPECT_EQ(VisibleTabNumber(tabs, 4), 4);
    EXPECT_EQ(VisibleTabNumber(tabs, 10), 9);
    EXPECT_EQ(VisibleTabNumber(tabs, 9), -1); // a hidden tab cannot be the active one
    EXPECT_EQ(TabIndexOfVisibleNumber(tabs, 9), 10);
    EXPECT_EQ(TabIndexOfVisibleNumber(tabs, 10), -1);
    EXPECT_EQ(TabIndexOfVisibleNumber(tabs, -1), -1);
    tabs[9] = true; // the same number means the tenth tab once it shows
    EXPECT_EQ(TabIndexOfVisibleNumber(tabs, 9), 9);
    EXPECT_EQ(VisibleTabNumber(tabs, 10), 10);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(TabIndexOfVisibleNumber(tabs, VisibleTabNumber(tabs, i)), i);
    EXPECT_EQ(VisibleTabNumber({}, 0), -1);
    EXPECT_EQ(VisibleTabNumber(tabs, 11), -1);
}
