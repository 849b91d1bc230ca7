// The Moves page and the moves tabs alone, over a fake window: the jumps they ask of
// the navigator, the one version switch behind every version button, and the TM/HM
// label.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QToolButton>

#include "FakeWindow.h"
#include "WidgetTest.h"
#include "moves/PokeMoves.h"
#include "pokemon/PokeListLogic.h"
#include "ui/Dialogs.h"
#include "ui/moves/EggMovesTab.h"
#include "ui/moves/MovesAssembly.h"

namespace qw {
namespace {

class MovesPageAloneTest : public test::WidgetTest {
  protected:
    void SetUp() override
    {
        for (QWidget* w : {&movesSheet, &movesTabSheet, &eggSheet})
            w->resize(680, 390);
        moves.FillMoveListAtStart();
        moves.PrepareMoveFinder();
    }
    const DataStore& ds() const { return ctx.Store(); }

    test::FakeWindow ctx;
    QWidget movesSheet, movesTabSheet, eggSheet;
    MovesAssembly moves{ctx, ctx, ctx, ctx, &movesSheet, &movesTabSheet, &eggSheet};
    MovesPage* page = moves.page();
    PokeMovesTab* tab = moves.movesTab();
};

TEST_F(MovesPageAloneTest, ASpeciesOfTheCrossReferencesJumpsToItsTabAndSelectsTheMove)
{
    struct Case {
        int crossRefTab;
        InfoTab infoTab;
        MoveListBox* list; // where the jump selects the move
    };
    EggMovesTab* egg = moves.eggMovesTab();
    for (const Case c : {Case{kCrossRefLearn, InfoTab::PokeMoves, tab->LearnedMoves},
                         Case{kCrossRefTmHm, InfoTab::PokeMoves, tab->LearnableMoves},
                         Case{kCrossRefBreed, InfoTab::EggMoves, egg->BreedingMoves}}) {
        SCOPED_TRACE(c.crossRefTab);
        page->SetCrossRefTab(c.crossRefTab);
        // In TM/HM order every move listed has a number.
        if (c.crossRefTab == kCrossRefTmHm)
            page->SetListOrder(kMoveOrderTmHm);
        // The first move of the list that some species gets this way.
        int position = 1;
        for (; position <= page->MoveList->count(); ++position) {
            page->SelectPosition(position);
            page->RefreshMovesPage();
            if (page->MoveXRef->count() > 0)
                break;
        }
        ASSERT_GT(page->MoveXRef->count(), 0);
        const int move = page->SelectedMove();
        page->MoveXRef->SelectPosition(1);
        const int s = SpeciesByName(ds(), page->MoveXRef->SelectedText());
        moves.MoveXRefClick();
        ASSERT_EQ(ctx.jumps.size(), 1u);
        EXPECT_EQ(ctx.jumps[0],
                  (test::RecordedJump{test::RecordedJump::Species, s, {}, c.infoTab}));
        EXPECT_EQ(page->MoveXRef->SelectedPosition(), 0);
        // Once the tab shows the species, the jump selects the move's row there.
        if (c.crossRefTab == kCrossRefBreed)
            egg->Refresh(PokemonView{s, kEditionCrystal, ctx.versions, true, false});
        else
            tab->RefreshFor(s);
        ASSERT_TRUE(ctx.afterRefreshes[0]);
        c.list->SelectPosition(0); // whatever the refresh selected (the egg tab: its first row)
        ctx.afterRefreshes[0]();
        const int row = c.crossRefTab == kCrossRefLearn
                            ? LearnedMovesRowOf(ds(), kVersionCrystal, s, move)
                            : RowWithText(c.list->Texts(), MoveListText(ds(), kTmModeGsc, move));
        EXPECT_GT(row, 0);
        EXPECT_EQ(c.list->SelectedPosition(), row);
        ctx.jumps.clear();
        ctx.afterRefreshes.clear();
    }
}

TEST_F(MovesPageAloneTest, ARowOfTheMovesTabJumpsToItsMoveAndAnEmptyListNowhere)
{
    int s = 1;
    while (PokeMovesListsOf(ds(), ctx.Tables().currentTmHmLists, MoveState{}, s).learned.empty())
        ++s;
    tab->RefreshFor(s);
    moves.MovesTabJump(tab->LearnedMoves); // nothing selected: no jump
    EXPECT_TRUE(ctx.jumps.empty());
    tab->LearnedMoves->SelectPosition(1);
    moves.MovesTabJump(tab->LearnedMoves);
    ASSERT_EQ(ctx.jumps.size(), 1u);
    EXPECT_EQ(ctx.jumps[0].kind, test::RecordedJump::Move);
    EXPECT_EQ(ctx.jumps[0].number, LearnedMoveAt(ds(), kVersionCrystal, s, 1));
    EXPECT_EQ(tab->LearnedMoves->SelectedPosition(), 0); // a later click jumps again
    EXPECT_EQ(ctx.historyPushes, 1);
}

TEST_F(MovesPageAloneTest, EveryVersionButtonSwitchesTheModelAndPressesItsTwin)
{
    struct Case {
        QToolButton* button;
        QToolButton* twin;
        VersionsInForce after;
    };
    const Case cases[] = {
        {page->MoveRBYBtn, tab->PokeMoveRBYBtn, {kTmModeRby, kVersionCrystal, kBreedingCrystal}},
        {tab->PokeMoveYBtn, page->MoveYBtn, {kTmModeRby, kVersionYellow, kBreedingCrystal}},
        {page->MoveBreedGSBtn,
         moves.eggMovesTab()->PokeBreedGSBtn,
         {kTmModeRby, kVersionYellow, kBreedingGoldSilver}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        ctx.forceRefresh = false;
        const int updates = ctx.updateAllCalls;
        c.button->click();
        EXPECT_EQ(ctx.versions, c.after);
        EXPECT_TRUE(ctx.forceRefresh);
        EXPECT_TRUE(c.twin->isChecked());
        EXPECT_EQ(ctx.updateAllCalls, updates + 1);
    }
    // The working tables follow the versions.
    EXPECT_EQ(ctx.Tables().currentTmHmLists, ds().rbyTmHmLists);
    EXPECT_EQ(ctx.Tables().currentEggMoveTable, ds().brdmvsGs);
    // The version in force again: nothing changes, nothing refreshes.
    ctx.forceRefresh = false;
    const int updates = ctx.updateAllCalls;
    page->MoveRBYBtn->click();
    EXPECT_FALSE(ctx.forceRefresh);
    EXPECT_EQ(ctx.updateAllCalls, updates);
    EXPECT_TRUE(ctx.jumps.empty());
}

TEST_F(MovesPageAloneTest, TheTmHmLabelJumpsToTheItemOrSaysThereIsNoMapData)
{
    page->TMHMClick("RBY TM05   GSC TM12");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption.toStdString(), "Error");
    EXPECT_TRUE(ctx.jumps.empty());
    page->TMHMClick("GSC TM12");
    page->TMHMClick("HM01");
    EXPECT_EQ(ctx.jumps,
              (std::vector<test::RecordedJump>{{test::RecordedJump::Item, 0, "TM12", {}},
                                               {test::RecordedJump::Item, 0, "HM01", {}}}));
    EXPECT_EQ(boxes.size(), 1u);
}

} // namespace
} // namespace qw
