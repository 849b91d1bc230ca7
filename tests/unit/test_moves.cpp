// Move naming and the two TM/HM numberings, the Moves page's list, search box and
// shown values, and the cross-reference rows.
#include <gtest/gtest.h>

#include <memory>

#include "moves/Moves.h"

using namespace qw;

namespace {

// Moves named M1..M251 (M1 to M9 as "MOVEn" to vary the length), the alphabetical
// order reversed, a few TMs and HMs in each numbering.
std::unique_ptr<DataStore> MakeStore()
{
    auto ds = std::make_unique<DataStore>();
    for (int m = 1; m <= kMoveCount; ++m) {
        ds->moves[m].name = "M" + std::to_string(m);
        ds->movesort[m] = static_cast<Byte>(kMoveCount + 1 - m);
    }
    for (int s = 1; s <= kSpeciesCount; ++s)
        ds->names[s] = "MON" + std::to_string(s);
    ds->moves[15].name = "CUT";
    ds->moves[15].gscTmHm = 51; // HM01 in GSC
    ds->rbyTmHm[51] = 15;       // HM01 in RBY
    ds->moves[20].name = "TWELVELETTER";
    ds->moves[20].gscTmHm = 12;
    ds->rbyTmHm[5] = 20;        // TM05 in RBY, TM12 in GSC
    ds->moves[30].gscTmHm = 33; // GSC only
    ds->rbyTmHm[30] = 40;       // RBY only: TM30
    ds->moves[41].gscTmHm = 53; // TM30 in RBY, HM03 in GSC
    ds->rbyTmHm[31] = 41;
    ds->rbyTmHm[32] = 41; // listed twice: the last number counts
    ds->moves[60].gscTmHm = 57;
    ds->moves[61].gscTmHm = 57; // two records with HM07: the last move counts
    // Every other number teaches a move of its own (101..157), so TM/HM lists are full.
    for (int n = 1; n <= 57; ++n) {
        bool taken = false;
        for (int m = 1; m <= 100; ++m)
            taken = taken || ds->moves[m].gscTmHm == n;
        if (!taken)
            ds->moves[100 + n].gscTmHm = static_cast<Byte>(n);
    }
    for (int n = 1; n <= 55; ++n)
        if (ds->rbyTmHm[n] == 0)
            ds->rbyTmHm[n] = static_cast<Byte>(100 + n);
    return ds;
}

} // namespace

TEST(MoveNamingTest, NumbersBothWays)
{
    auto ds = MakeStore();
    EXPECT_EQ(TmHmNumberOfMove(*ds, 20, kTmModeRby), 5);
    EXPECT_EQ(TmHmNumberOfMove(*ds, 20, kTmModeGsc), 12);
    EXPECT_EQ(TmHmNumberOfMove(*ds, 41, kTmModeRby), 32);
    EXPECT_EQ(TmHmNumberOfMove(*ds, 100, kTmModeRby), 0);
    EXPECT_EQ(TmHmNumberOfMove(*ds, 20, 3), 0);
    EXPECT_THROW(TmHmNumberOfMove(*ds, 0, kTmModeGsc), QuenwickError);
    EXPECT_THROW(TmHmNumberOfMove(*ds, 252, kTmModeGsc), QuenwickError);

    EXPECT_EQ(MoveOfTmHm(*ds, 51, kTmModeRby), 15);
    EXPECT_EQ(MoveOfTmHm(*ds, 56, kTmModeRby), 0);
    EXPECT_EQ(MoveOfTmHm(*ds, 57, kTmModeGsc), 61);
    EXPECT_EQ(MoveOfTmHm(*ds, 33, kTmModeGsc), 30);
    EXPECT_EQ(MoveOfTmHm(*ds, 58, kTmModeGsc), 0);
    EXPECT_EQ(MoveOfTmHm(*ds, 12, 0), 0);
    EXPECT_THROW(MoveOfTmHm(*ds, 0, kTmModeRby), QuenwickError);

    MoveLookups lk;
    BuildMoveLookups(*ds, lk);
    for (int e = 1; e <= 57; ++e) {
        EXPECT_EQ(lk.gscMoveOf[static_cast<std::size_t>(e)], MoveOfTmHm(*ds, e, kTmModeGsc)) << e;
        EXPECT_EQ(lk.rbyMoveOf[static_cast<std::size_t>(e)], MoveOfTmHm(*ds, e, kTmModeRby)) << e;
    }
}

TEST(MoveNamingTest, ListTexts)
{
    auto ds = MakeStore();
    EXPECT_EQ(MoveListText(*ds, kTmModeGsc, 15), "CUT          HM01");
    EXPECT_EQ(MoveListText(*ds, kTmModeGsc, 20), "TWELVELETTER TM12");
    EXPECT_EQ(MoveListText(*ds, kTmModeRby, 20), "TWELVELETTER TM05");
    EXPECT_EQ(MoveListText(*ds, kTmModeGsc, 100), "M100" + std::string(13, ' '));
    for (int m = 1; m <= kMoveCount; ++m)
        ASSERT_EQ(MoveListText(*ds, kTmModeRby, m).size(), 17u) << m;
    EXPECT_THROW(MoveListText(*ds, kTmModeGsc, 0), QuenwickError);

    // A text is found back only under the mode it was made in.
    EXPECT_EQ(MoveByListText(*ds, kTmModeGsc, "TWELVELETTER TM12"), 20);
    EXPECT_EQ(MoveByListText(*ds, kTmModeRby, "TWELVELETTER TM12"), 0);
    EXPECT_EQ(MoveByListText(*ds, kTmModeRby, "TWELVELETTER TM05"), 20);
    EXPECT_EQ(MoveByListText(*ds, kTmModeGsc, "TWELVELETTER"), 0);
}

TEST(MoveNamingTest, ListPositions)
{
    auto ds = MakeStore();
    MoveState st;
    EXPECT_EQ(MoveAtListPosition(*ds, st, 1), 251); // alphabetical: movesort.bin
    EXPECT_EQ(ListPositionOfMove(*ds, st, 1), 251);
    EXPECT_THROW(MoveAtListPosition(*ds, st, 0), QuenwickError);
    EXPECT_THROW(MoveAtListPosition(*ds, st, 252), QuenwickError);
    st.MoveListOrder = kMoveOrderInternal;
    EXPECT_EQ(MoveAtListPosition(*ds, st, 77), 77);
    st.MoveListOrder = kMoveOrderTmHm;
    st.TmMode = kTmModeRby;
    EXPECT_EQ(MoveAtListPosition(*ds, st, 5), 20);
    EXPECT_EQ(MoveAtListPosition(*ds, st, 56), 0);
    EXPECT_EQ(ListPositionOfMove(*ds, st, 30), 0); // no RBY TM
    EXPECT_EQ(ListPositionOfMove(*ds, st, 41), 32);
    st.TmMode = kTmModeGsc;
    EXPECT_EQ(ListPositionOfMove(*ds, st, 30), 33);
}

TEST(MoveNamingTest, EscapeAmpersandsAndTmHmLabel)
{
    EXPECT_EQ(EscapeAmpersands("A&B"), "A&&B");
    EXPECT_EQ(EscapeAmpersands("&"), "&&");
    EXPECT_EQ(EscapeAmpersands(""), "");
    EXPECT_EQ(EscapeAmpersands("&&x&"), "&&&&x&&");

    auto ds = MakeStore();
    struct Case {
        int move;
        const char* text;
    };
    const Case cases[] = {
        {20, "RBY TM05   GSC TM12"},
        {15, "HM01"},
        {30, "GSC TM33"},
        {40, "RBY TM30"},
        {100, ""},
        {41, "RBY TM32   GSC HM03"},
        {61, "GSC HM07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TmHmLabelText(*ds, c.move), c.text) << c.move;
    // Equal numbers in both generations read once, without the generation.
    ds->moves[40].gscTmHm = 30;
    EXPECT_EQ(TmHmLabelText(*ds, 40), "TM30");
}

TEST(MovesPageTest, FillKeepsTheSelectedMove)
{
    auto ds = MakeStore();
    MoveState st;
    MoveListFill f = FillMoveList(*ds, st, 20);
    ASSERT_EQ(f.texts.size(), 251u);
    EXPECT_EQ(f.texts[0], MoveListText(*ds, kTmModeGsc, 251));
    EXPECT_EQ(f.selected, 232); // movesort reversed: move 20 at position 232

    st.MoveListOrder = kMoveOrderTmHm;
    f = FillMoveList(*ds, st, 20);
    EXPECT_EQ(f.texts.size(), 57u);
    EXPECT_EQ(f.selected, 12);
    // 55 rows under RBY; the move stays selected when it is an RBY TM/HM, else row 1.
    st.TmMode = kTmModeRby;
    f = FillMoveList(*ds, st, 20);
    EXPECT_EQ(f.texts.size(), 55u);
    EXPECT_EQ(f.selected, 5);
    f = FillMoveList(*ds, st, 30);
    EXPECT_EQ(f.selected, 1);
    st.MoveListOrder = kMoveOrderInternal;
    EXPECT_EQ(FillMoveList(*ds, st, 251).selected, 251);
}

TEST(MovesPageTest, ShownValues)
{
    auto ds = MakeStore();
    MoveRecord& r = ds->moves[20];
    r.desc1 = "Hits & runs";
    r.desc2 = "";
    r.type = 10;
    r.pp = 15;
    r.power = 250;
    r.accuracy = 100;
    r.effectChance = 30;
    ds->moveEffectText[20] = "May burn.";
    ds->rbymoves[20] = 1;
    MovePageView v = DescribeMove(*ds, 20);
    EXPECT_EQ(v.name, "TWELVELETTER");
    EXPECT_EQ(v.tmHmLabel, "RBY TM05   GSC TM12");
    EXPECT_EQ(v.desc1, "Hits & runs"); // shown as it stands
    EXPECT_TRUE(v.typeVisible);
    EXPECT_EQ(v.typeName, TypeName(10));
    EXPECT_TRUE(v.ppVisible);
    EXPECT_EQ(v.pp, "15");
    EXPECT_TRUE(v.power.visible);
    EXPECT_EQ(v.power.text, "250");
    EXPECT_DOUBLE_EQ(v.power.fraction, 1.0);
    EXPECT_EQ(v.accuracy.text, "99.6%");
    EXPECT_DOUBLE_EQ(v.accuracy.fraction, 1.0);
    EXPECT_EQ(v.effectChance.text, "30%");
    EXPECT_DOUBLE_EQ(v.effectChance.fraction, 0.3);
    EXPECT_TRUE(v.effectVisible);
    EXPECT_EQ(v.effect, "May burn.");
    EXPECT_TRUE(v.availableInRby);

    r.accuracy = 50;
    EXPECT_EQ(DescribeMove(*ds, 20).accuracy.text, "49.6%");
    EXPECT_DOUBLE_EQ(DescribeMove(*ds, 20).accuracy.fraction, 0.5);
    v = DescribeMove(*ds, 100); // all zero
    EXPECT_FALSE(v.typeVisible || v.ppVisible || v.power.visible || v.accuracy.visible ||
                 v.effectChance.visible || v.effectVisible || v.availableInRby);
    EXPECT_EQ(v.tmHmLabel, "");
}

TEST(MovesPageTest, SearchBox)
{
    auto ds = MakeStore();
    MoveState st;
    st.MoveListOrder = kMoveOrderInternal;
    st.TmMode = kTmModeRby; // RBY has no HM06
    ds->rbyTmHm[7] = 7;
    ds->rbyTmHm[52] = 8; // HM02
    const std::vector<std::string> rows = FillMoveList(*ds, st, 1).texts;
    struct Case {
        const char* text;
        int selected;
        int expected;
        const char* message;
    };
    const Case cases[] = {
        {"", 3, 3, "&Gready&t28&rorq corporation"},
        {"TM7", 3, 7, "&gsearching for &yTM&b07"},
        {"7", 3, 7, "&gsearching for &yTM&b07"},
        {"TM12", 3, 112, "&gsearching for &yTM&b12"},
        {"HM2", 3, 8, "&gsearching for &yHM&b02"},
        {"HM06", 3, 3, "&gsearching for &yHM&b06"}, // no HM06: selection stays
        // Out of range: the name search, whose longest beginning is "T" of TWELVELETTER.
        {"TM0", 3, 20, "&gsearching for &rTM0"},
        {"TM51", 3, 20, "&gsearching for &rTM51"},
        {"TM9999999999", 3, 20, "&gsearching for &rTM9999999999"},
        {"HM8", 3, 3, "&gsearching for &rHM8"}, // no name begins with H
        {"51", 3, 3, "&gsearching for &r51"},
        {"CU", 3, 15, "&gsearching for &yCU"},
        {"CUX", 3, 15, "&gsearching for &rCUX"},
        {"M10", 3, 10, "&gsearching for &yM10"},
    };
    for (const Case& c : cases) {
        QuickSearchOutcome o = MoveSearchBoxChange(rows, c.text, c.selected);
        EXPECT_EQ(o.position, c.expected) << c.text;
        EXPECT_EQ(o.message, c.message) << c.text;
    }
    EXPECT_TRUE(MoveListKeyStartsSearch('a'));
    EXPECT_TRUE(MoveListKeyStartsSearch('Z'));
    EXPECT_TRUE(MoveListKeyStartsSearch('0'));
    EXPECT_FALSE(MoveListKeyStartsSearch(' '));
    EXPECT_FALSE(MoveListKeyStartsSearch('-'));
}

TEST(CrossRefTest, RowsOfEachWay)
{
    auto ds = MakeStore();
    auto egg = std::make_unique<Matrix251>();
    MoveLookups lk;
    const int m = 40; // an RBY-only TM (TM30)
    ds->evolfrom[2] = 1;
    ds->evolfrom[3] = 2;
    // Learn: 1 at level 5; 2 (evolved) only at level 0; 3 at level 0 then at level 1.
    ds->learnsets[4][1][1] = {m, 5};
    ds->learnsets[4][2][1] = {m, 0};
    ds->learnsets[4][3][1] = {m, 0};
    ds->learnsets[4][3][2] = {m, 1};
    ds->learnsets[3][4][1] = {m, 9}; // another version
    // TM/HM: RBY row of 10 lists TM30; GSC row of 11 lists a number no move holds.
    ds->rbyTmHmLists[10][3] = 30;
    ds->gscTmHmLists[11][1] = 44;
    ds->moves[m].gscTmHm = 44;
    ds->moves[144].gscTmHm = 0;    // the filler of number 44
    ds->gscTmHmLists[12][57] = 44; // the last byte counts
    // Breed: 1 and 2 have it (only 1 listed); 3 without its pre-evolution 2... has it
    // through 2, so not; 5 (evolved from 4, which lacks it) is listed.
    (*egg)(1, m) = 1;
    (*egg)(2, m) = 1;
    (*egg)(3, m) = 1;
    ds->evolfrom[5] = 4;
    (*egg)(5, m) = 1;
    BuildMoveLookups(*ds, lk);
    CrossRefRows rows;
    ComputeCrossRefRows(*ds, lk, *egg, 4, m, rows);
    auto names = [&](int tab) { return ShowCrossRefTab(*ds, rows, tab).names; };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(0), (Names{"MON1", "MON3"}));
    EXPECT_EQ(names(1), (Names{"MON10", "MON11", "MON12"}));
    EXPECT_EQ(names(2), (Names{"MON1", "MON5"}));
    EXPECT_EQ(rows.counts, (std::array<int, 3>{2, 3, 2}));
    ComputeCrossRefRows(*ds, lk, *egg, 3, m, rows);
    EXPECT_EQ(names(0), (Names{"MON4"}));

    // Nobody: the list hides and the label shows the tab's word.
    ComputeCrossRefRows(*ds, lk, *egg, 4, 200, rows);
    struct Tab {
        int tab;
        const char* caption;
        const char* nobody;
        bool learnButtons, breedButtons;
        int height;
    };
    const Tab tabs[] = {
        {0, "Naturally learned by:", "Nobody", true, false, 225},
        {1, "Can be taught to:", "Not a TM/HM", false, false, 245},
        {2, "Learned by breeding by:", "Nobody", false, true, 225},
    };
    for (const Tab& t : tabs) {
        CrossRefTabView v = ShowCrossRefTab(*ds, rows, t.tab);
        EXPECT_FALSE(v.listVisible);
        EXPECT_TRUE(v.names.empty());
        EXPECT_EQ(v.caption, t.caption);
        EXPECT_EQ(v.nobodyCaption, t.nobody);
        EXPECT_EQ(v.learnsetButtons, t.learnButtons);
        EXPECT_EQ(v.breedingButtons, t.breedButtons);
        EXPECT_EQ(v.listHeight, t.height);
    }
    EXPECT_THROW(ShowCrossRefTab(*ds, rows, 3), QuenwickError);
}

TEST(CrossRefTest, JumpRows)
{
    auto ds = MakeStore();
    ds->learnsets[4][9][1] = {3, 1};
    ds->learnsets[4][9][2] = {7, 0};
    ds->learnsets[4][9][3] = {7, 12};
    EXPECT_EQ(LearnedMovesRowOf(*ds, 4, 9, 7), 2);
    EXPECT_EQ(LearnedMovesRowOf(*ds, 4, 9, 8), 0);
    const std::vector<std::string> rows = {"A", "B", "B"};
    EXPECT_EQ(RowWithText(rows, "B"), 2);
    EXPECT_EQ(RowWithText(rows, "C"), 0);
}
