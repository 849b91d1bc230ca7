// A species of the "&TM/HM" cross-reference that is taught the move only in the other
// generation's numbering: the jump switches the TM mode, so the moves tab lists the
// move and its row is selected.
#include <gtest/gtest.h>

#include <QToolButton>

#include "FakeWindow.h"
#include "UiTestApp.h"
#include "moves/PokeMoves.h"
#include "pokemon/PokeListLogic.h"
#include "ui/moves/MovesAssembly.h"

namespace qw {
namespace {

TEST(CrossRefJumpTest, TheTmHmJumpSwitchesToTheNumberingThatTeachesTheMove)
{
    test::EnsureApp();
    test::ScopedWorkDir dir;
    test::FakeWindow ctx;
    QWidget movesSheet, movesTabSheet, eggSheet;
    MovesAssembly moves{ctx, ctx, ctx, ctx, &movesSheet, &movesTabSheet, &eggSheet};
    moves.FillMoveListAtStart();
    moves.PrepareMoveFinder();
    MovesPage* page = moves.page();
    PokeMovesTab* tab = moves.movesTab();
    const DataStore& ds = ctx.Store();
    page->SetCrossRefTab(kCrossRefTmHm);

    // Each way round: a move one numbering teaches and the other does not.
    struct Case {
        int from, to;
        QToolButton* pressed;
    };
    for (const Case c : {Case{kTmModeGsc, kTmModeRby, page->MoveRBYBtn},
                         Case{kTmModeRby, kTmModeGsc, page->MoveGSCBtn}}) {
        SCOPED_TRACE(c.from);
        moves.TmHmRomBtnClick(c.from);
        int move = 1;
        while (TmHmNumberOfMove(ds, move, c.to) == 0 || TmHmNumberOfMove(ds, move, c.from) != 0)
            ++move;
        page->MoveAlphaSortBtn->click();
        page->SelectPosition(ListPositionOfMove(ds, moves.state(), move));
        page->RefreshMovesPage();
        ASSERT_GT(page->MoveXRef->count(), 0);
        page->MoveXRef->SelectPosition(1);
        const int s = SpeciesByName(ds, page->MoveXRef->SelectedText());
        tab->RefreshFor(s);
        ASSERT_EQ(RowWithText(tab->LearnableMoves->Texts(), MoveListText(ds, c.from, move)), 0);

        moves.MoveXRefClick();
        EXPECT_EQ(ctx.versions.TmMode, c.to);
        EXPECT_TRUE(c.pressed->isChecked());
        EXPECT_EQ(page->SelectedMove(), move); // the list renumbered, the move kept
        ASSERT_EQ(ctx.jumps.size(), 1u);
        tab->RefreshFor(s);
        ctx.afterRefreshes.back()();
        const int row = tab->LearnableMoves->SelectedPosition();
        ASSERT_GT(row, 0);
        EXPECT_EQ(LearnableMoveAt(ds, ctx.Tables().currentTmHmLists, c.to, s, row), move);
        ctx.jumps.clear();
        ctx.afterRefreshes.clear();
    }
}

} // namespace
} // namespace qw
