// The Misc tab's held-item link in the game in force, on the fixture data with the other
// games' tables: a second-generation game shows the item without a history entry; a
// first-generation game, which has no held items, opens it in Crystal as a recorded jump.
#include <gtest/gtest.h>

#include <QTest>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "fixtures/GameFixture.h"
#include "ui/pokemon/MiscTab.h"

namespace qw {
namespace {

class HeldItemLinkTest : public test::PokemonTabTest {
  protected:
    HeldItemLinkTest() : PokemonTabTest(&MainFormView::MiscTab, test::MakeFixtureDataSetWithGames())
    {
    }
    MiscTab& tab = w.assembly->misc;
};

TEST_F(HeldItemLinkTest, TheLinkOpensTheItemInAGameThatHasHeldItems)
{
    using test::RecordedJump;
    struct Case {
        Game inForce;
        RecordedJump jump;
        int historyPushes;
    };
    const Case cases[] = {
        {Game::Crystal, {RecordedJump::HeldItem, 30, {}, {}}, 0},
        {Game::Silver, {RecordedJump::HeldItem, 30, {}, {}}, 0},
        {Game::Red, {RecordedJump::ItemInGame, static_cast<int>(Game::Crystal), "ITEM 030", {}}, 1},
        {Game::Yellow,
         {RecordedJump::ItemInGame, static_cast<int>(Game::Crystal), "ITEM 030", {}},
         1},
    };
    w.Show(11); // holds ITEM 030 always
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.inForce));
        ctx.game = c.inForce;
        ctx.jumps.clear();
        ctx.historyPushes = 0;
        QTest::mouseClick(tab.ObjHeld[2], Qt::LeftButton);
        ASSERT_EQ(ctx.jumps.size(), 1u);
        EXPECT_EQ(ctx.jumps[0], c.jump);
        EXPECT_EQ(ctx.historyPushes, c.historyPushes);
    }
}

} // namespace
} // namespace qw
