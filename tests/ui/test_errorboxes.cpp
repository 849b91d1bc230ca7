// One failing refresh gives one error box, on the running program: the species whose
// tables are damaged are selected with the keyboard while the refresh timer runs, and
// each box is held open for a while, as a user reading it would, with the timer
// ticking under it. Then Esc ends the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "ProgramTest.h"
#include "fixtures/Fixture.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/pokemon/PokemonPage.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

class ErrorBoxTest : public test::ProgramTest {};

TEST_F(ErrorBoxTest, OneFailingRefreshGivesOneBoxAndEscStillEndsTheProgram)
{
    struct Case {
        const char* what;
        std::function<void(DataSet&)> damage;
        InfoTab tab;     // the information tab showing
        int downs;       // species stepped through with Down from the first
        int boxesWanted; // one per species whose refresh fails
    };
    const Case cases[] = {
        {"the second species evolves into species 252",
         [](DataSet& d) {
             d.evol[2] = {{252, 1, 32, 0}};
         },
         InfoTab::Quenwick, 1, 1},
        {"every species evolves from species 252", [](DataSet& d) { d.evolfrom.items.fill(252); },
         InfoTab::Quenwick, 10, 10},
        {"every species evolves from species 252, on the Evolutions tab",
         [](DataSet& d) { d.evolfrom.items.fill(252); }, InfoTab::Evolution, 4, 4},
        {"every species evolves from species 252, on the Moves tab",
         [](DataSet& d) { d.evolfrom.items.fill(252); }, InfoTab::PokeMoves, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet set = test::MakeFixtureDataSet();
        c.damage(set);
        test::WriteFixtureArchive(set);
        auto w = StartProgram();
        ASSERT_TRUE(w->started);
        TMainForm* form = w->MainForm.get();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->ActivateInfoTab(c.tab);
        QTest::qWait(200);
        boxes.clear();

        // A box is modal: while it is open the refresh timer keeps ticking.
        int open = 0, stacked = 0;
        SetMessageBoxRecorder([&](const MessageBoxCall& call) {
            boxes.push_back(call);
            stacked += open > 0;
            ++open;
            QTest::qWait(300);
            --open;
        });
        QListWidget* list = form->pokemonPage()->PokemonList;
        for (int i = 0; i < c.downs; ++i) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::qWait(400);
        }
        QTest::qWait(300);
        EXPECT_EQ(static_cast<int>(boxes.size()), c.boxesWanted);
        EXPECT_EQ(stacked, 0);
        for (const MessageBoxCall& b : boxes)
            EXPECT_EQ(b.text, "Range check error.");
        EXPECT_EQ(form->SelectedSpecies(), 1 + c.downs);

        // No box open: Esc ends the program.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        SetMessageBoxRecorder([this](const MessageBoxCall& call) { boxes.push_back(call); });
        StopProgram(std::move(w));
    }
}

} // namespace
} // namespace qw
