// The egg-moves tab: which moves are listed and when a search runs, the result texts,
// the first-step sentences, paging and the popup menu.
#include <gtest/gtest.h>

#include <memory>

#include "moves/EggMoves.h"

using namespace qw;

namespace {

struct Tab {
    std::unique_ptr<DataStore> ds = std::make_unique<DataStore>();
    std::unique_ptr<Matrix251> crystal = std::make_unique<Matrix251>();
    std::unique_ptr<Matrix251> gs = std::make_unique<Matrix251>();
    std::unique_ptr<MoveFinder> finder = std::make_unique<MoveFinder>();
    EggMovesTabState st;

    Tab()
    {
        for (int s = 1; s <= kSpeciesCount; ++s)
            ds->names[s] = "MON" + std::to_string(s);
        for (int m = 1; m <= kMoveCount; ++m)
            ds->moves[m].name = "MOVE" + std::to_string(m);
        // Family 1 -> 2 with egg moves 4 and 9 (evolved 2 repeats 9 only); 3 has 9 in
        // Crystal only; 5 has none.
        ds->evolfrom[2] = 1;
        (*crystal)(1, 4) = 1;
        (*crystal)(1, 9) = 1;
        (*crystal)(2, 9) = 1;
        (*crystal)(3, 9) = 1;
        (*gs)(1, 9) = 1;
        finder->PrepareMoveFinder(*ds, *crystal);
    }
    EggListRefresh Refresh(const Matrix251& table, int s, bool force, int selected)
    {
        return RefreshEggMovesList(st, *ds, *finder, table, kTmModeGsc, s, force, selected);
    }
};

} // namespace

TEST(EggMovesTabTest, ListFillAndWhenToSearch)
{
    Tab t;
    EggListRefresh r = t.Refresh(*t.crystal, 1, false, 0);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(t.st.EggMoveRows, (std::vector<int>{4, 9}));
    EXPECT_EQ(r.selected, 1);
    EXPECT_TRUE(r.showList);
    EXPECT_TRUE(r.search); // first display

    EXPECT_FALSE(t.Refresh(*t.crystal, 1, false, 2).changed); // nothing new

    // The evolved form keeps the selected move and the chains of its family.
    r = t.Refresh(*t.crystal, 2, false, 2);
    EXPECT_EQ(t.st.EggMoveRows, (std::vector<int>{9}));
    EXPECT_EQ(r.selected, 1);
    EXPECT_TRUE(r.showList);
    EXPECT_FALSE(r.search);

    // Another family with egg moves searches again.
    r = t.Refresh(*t.crystal, 3, false, 1);
    EXPECT_TRUE(r.showList && r.search);

    // A family without egg moves hides the list and the chain area.
    r = t.Refresh(*t.crystal, 5, false, 1);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_FALSE(r.showList);
    EXPECT_FALSE(r.search);
}

TEST(EggMovesTabTest, EmptyListUnderGoldSilverAndBack)
{
    // 3 has egg moves only in Crystal: under Gold/Silver its list is empty and the chain
    // area hides although its family flag (from Crystal) is set; back in Crystal the same
    // species shows the area again with a fresh search.
    Tab t;
    t.Refresh(*t.crystal, 3, false, 0);
    EggListRefresh r = t.Refresh(*t.gs, 3, true, 1);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_FALSE(r.showList);
    r = t.Refresh(*t.crystal, 3, true, 0);
    EXPECT_TRUE(r.showList);
    EXPECT_EQ(r.selected, 1);
    EXPECT_TRUE(r.search);

    // A switch that keeps the list within the family does not search.
    t.Refresh(*t.crystal, 1, false, 0);
    r = t.Refresh(*t.gs, 1, true, 2); // move 9 was selected; Gold/Silver lists only 9
    EXPECT_EQ(r.selected, 1);
    EXPECT_TRUE(r.showList);
    EXPECT_FALSE(r.search);
}

TEST(EggMovesTabTest, ResultTexts)
{
    Tab t;
    struct Case {
        int count;
        bool chains, paging, nothing;
        const char* text;
    };
    const Case cases[] = {
        {0, false, false, true, "0 chains found"},
        {1, true, false, false, "1 chain found"},
        {3, true, true, false, "3 chains found"},
        {1000, true, true, false, "1000 chains found"},
    };
    for (const Case& c : cases) {
        ChainAreaView v = ChainAreaAfterSearch(*t.ds, 2, 9, c.count);
        EXPECT_EQ(v.title, "MON1 - MOVE9");
        EXPECT_EQ(v.chainsVisible, c.chains) << c.count;
        EXPECT_EQ(v.pagingVisible, c.paging) << c.count;
        EXPECT_EQ(v.nothingVisible, c.nothing) << c.count;
        EXPECT_EQ(v.countText, c.text);
    }
}

TEST(EggMovesTabTest, FirstStepSentences)
{
    Tab t;
    DataStore& ds = *t.ds;
    ds.names[7] = "SEVEN";
    ds.moves[9].name = "BITE";
    ds.learnsets[4][7][1] = {3, 20};
    ds.learnsets[4][7][2] = {9, 13};
    ds.learnsets[4][7][3] = {9, 30};
    ds.learnsets[3][7][1] = {9, 1};
    ds.rbyTmHm[8] = 9;
    Chain c;
    c.species[0] = 7;
    c.species[1] = 2;
    c.length = 2;
    struct Case {
        int method, version;
        const char* sentence;
    };
    const Case cases[] = {
        {kStartLevelUp, 4, "SEVEN learns BITE at level 13"},
        {kStartLevelUp, 3, "SEVEN knows BITE from birth"},
        {kStartLevelUp, 2, "SEVEN knows BITE from birth"}, // no pair in that version
        {kStartSketch, 4, "SEVEN must learn BITE using SKETCH"},
        {kStartRbyTm, 4, "SEVEN must learn BITE using RBY TM08"},
    };
    for (const Case& k : cases) {
        c.startMethod = k.method;
        EXPECT_EQ(FirstStepSentence(ds, k.version, c, 9), k.sentence);
    }
    // An RBY HM is named as one.
    ds.rbyTmHm[8] = 0;
    ds.rbyTmHm[52] = 9;
    c.startMethod = kStartRbyTm;
    EXPECT_EQ(FirstStepSentence(ds, 4, c, 9), "SEVEN must learn BITE using RBY HM02");

    c.startMethod = kStartLevelUp;
    ChainView v = DescribeChain(ds, 4, c, 9, 3);
    EXPECT_EQ(v.names, (std::vector<std::string>{"SEVEN", "MON2"}));
    EXPECT_EQ(v.number, "Chain nr. 3");
    EXPECT_EQ(v.firstStep, "SEVEN learns BITE at level 13");
}

TEST(EggMovesTabTest, PagingAndPopup)
{
    EXPECT_EQ(NextChainIndex(3, 3), 1);
    EXPECT_EQ(NextChainIndex(1, 3), 2);
    EXPECT_EQ(PrevChainIndex(1, 3), 3);
    EXPECT_EQ(PrevChainIndex(3, 3), 2);
    EXPECT_EQ(NextChainIndex(1, 1), 1);
    EXPECT_EQ(PrevChainIndex(0, 0), 0);

    EXPECT_EQ(PopupRow(0, 0, 15, 3), 1);
    EXPECT_EQ(PopupRow(0, 44, 15, 3), 3);
    EXPECT_EQ(PopupRow(0, 45, 15, 3), 0); // below the last row
    EXPECT_EQ(PopupRow(2, 14, 15, 8), 3);
    EXPECT_EQ(PopupRow(0, 0, 15, 0), 0);

    Tab t;
    PopupCaptions c = PopupCaptionsOf(*t.ds, 9, 2);
    EXPECT_EQ(c.gotoMove, "Go to MOVE9");
    EXPECT_EQ(c.findChains, "Find how to get MOVE9 on MON1");
}
