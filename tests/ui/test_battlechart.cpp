// The games' own figures in the real main window on fixture data: the Battle chart tab
// following the learnset version in force, the Moves page's first-generation figures,
// the catch tab's two game lines, and an archive without the optional files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "ProgramTest.h"
#include "catch/GSC_CatchRatio.h"
#include "datawriter/BattleFiles.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/moves/PokeMovesTab.h"
#include "ui/pokemon/BattleChartTab.h"
#include "ui/pokemon/CatchRatioTab.h"
#include "ui/pokemon/PokemonAssembly.h"

using namespace qw;

namespace {

constexpr int kFireGhost = 16; // twelve resistances, three weaknesses, two immunities
constexpr int kPsychic = 20;   // Ghost does nothing to it in the first generation only
constexpr int kChanged = 2;    // a move whose first-generation figures differ
constexpr int kRate45 = 4;     // catch rate 45, base HP 45: 293 max HP

DataSet MakeBattleSet(bool withFiles)
{
    DataSet d = test::MakeFixtureDataSet();
    d.types[kFireGhost] = {2, 14};
    d.types[kPsychic] = {11, 0};
    d.moves[kChanged].type = 16; // Dark
    d.moves[kChanged].power = 60;
    d.stats[kRate45][0] = 45;
    if (withFiles) {
        BattleTables t = test::MakeFixtureBattleTables(d);
        t.rbyMoveFigures[kChanged].type = 1; // Normal
        t.rbyMoveFigures[kChanged].power = 35;
        t.rbySpecies[kRate45].catchYellow = 3;
        AddBattleFiles(d, t);
    }
    return d;
}

class BattleChartUiTest : public test::StartedProgramTest {
  protected:
    void Start(bool withFiles)
    {
        ASSERT_NO_FATAL_FAILURE(StartOn(MakeBattleSet(withFiles)));
        form->updateTimer()->stop();
        chart = &form->pokemon()->battleChart;
        catchTab = &form->pokemon()->catchRatio;
        movesTab = form->moves()->movesTab();
    }
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    }
    // The visible entries of a group, top down.
    std::vector<std::string> Group(int g) const
    {
        std::vector<std::string> out;
        for (QLabel* e : chart->Entries[static_cast<std::size_t>(g)])
            if (e->isVisibleTo(form))
                out.push_back(e->text().toStdString());
        return out;
    }
    void Ball(BallKind b)
    {
        QTest::mouseClick(catchTab->PokeBallGroup->button(static_cast<int>(b)), Qt::LeftButton, {},
                          QPoint(7, 8));
    }
    void Version(QToolButton* b)
    {
        b->click();
        form->UpdateAll();
    }

    BattleChartTab* chart = nullptr;
    CatchRatioTab* catchTab = nullptr;
    PokeMovesTab* movesTab = nullptr;
};

} // namespace

TEST_F(BattleChartUiTest, TheChartFollowsTheLearnsetVersionInForce)
{
    Start(true);
    ShowSpecies(kFireGhost, InfoTab::TabSheet1);
    EXPECT_EQ(chart->BattleChartTitle->text(), "Gold/Silver/Crystal type chart");
    EXPECT_EQ(Group(0), (std::vector<std::string>{"Rock     ×2", "Ghost    ×2", "Dragon   ×2"}));
    ASSERT_EQ(Group(1).size(), 12u);
    EXPECT_EQ(Group(1).front(), "Normal   ×¼");
    EXPECT_EQ(Group(1).back(), "Bug      ×¼");
    EXPECT_EQ(Group(2), (std::vector<std::string>{"Dark     ×0", "Steel    ×0"}));
    // Each entry in its type's colour; the Foresight immunities say so.
    QLabel* ghost = chart->Entries[0][1];
    EXPECT_EQ(ghost->palette().color(QPalette::Window).rgb(), TypeColour(14));
    EXPECT_TRUE(ghost->autoFillBackground());
    EXPECT_EQ(chart->Entries[2][0]->toolTip(), "Foresight removes this immunity");
    EXPECT_FALSE(ghost->toolTip().isEmpty());

    ShowSpecies(kPsychic, InfoTab::TabSheet1);
    EXPECT_EQ(Group(0), std::vector<std::string>{"None"});
    EXPECT_EQ(Group(2), std::vector<std::string>{"None"});

    // The moves tab's Red/Blue button switches the chart to the first generation's.
    ShowSpecies(kPsychic, InfoTab::PokeMoves);
    Version(movesTab->PokeMoveRBBtn);
    form->ActivateInfoTab(InfoTab::TabSheet1);
    form->UpdateAll();
    EXPECT_EQ(chart->BattleChartTitle->text(), "Red/Blue/Yellow type chart");
    EXPECT_EQ(Group(2), std::vector<std::string>{"Ghost    ×0"});
    EXPECT_EQ(Group(0), std::vector<std::string>{"None"});

    // Back to Crystal from the Moves page's own buttons.
    QTest::keyClick(form, Qt::Key_F2);
    form->UpdateAll();
    Version(form->moves()->page()->MoveCBtn);
    ShowSpecies(kPsychic, InfoTab::TabSheet1);
    EXPECT_EQ(chart->BattleChartTitle->text(), "Gold/Silver/Crystal type chart");
    EXPECT_EQ(Group(2), std::vector<std::string>{"None"});
}

TEST_F(BattleChartUiTest, TheMovesPageShowsTheFirstGenerationsFigures)
{
    Start(true);
    form->JumpToMove(kChanged);
    MovesPage* page = form->moves()->page();
    auto shown = [&] {
        return page->MoveType->text().toStdString() + " " +
               page->DamageBox.label->text().toStdString();
    };
    EXPECT_EQ(shown(), "Dark 60");
    Version(page->MoveRBBtn);
    EXPECT_EQ(shown(), "Normal 35");
    Version(page->MoveYBtn);
    EXPECT_EQ(shown(), "Normal 35");
    Version(page->MoveGSBtn);
    EXPECT_EQ(shown(), "Dark 60");
}

TEST_F(BattleChartUiTest, TheCatchTabShowsBothGamesLines)
{
    Start(true);
    ShowSpecies(kRate45, InfoTab::CatchRatio);
    Ball(BallKind::UltraBall);
    EXPECT_EQ(catchTab->CatchRatioL->text(), "18%"); // the calculator's own, unchanged
    EXPECT_EQ(catchTab->PokeGscChance->text(), "Gold/Silver/Crystal: 12.1%");
    EXPECT_FALSE(catchTab->PokeGscChance->toolTip().isEmpty());
    Ball(BallKind::PokeBall);
    EXPECT_EQ(catchTab->PokeRbyChance->text(), "Red/Blue: 6.0%");
    Ball(BallKind::LevelBall);
    EXPECT_EQ(catchTab->PokeRbyChance->text(), "Red/Blue: —");
    EXPECT_TRUE(catchTab->PokeLevelPanel->isVisibleTo(form));
    EXPECT_TRUE(catchTab->PokeGamePanel->isVisibleTo(form));
    EXPECT_FALSE(
        catchTab->PokeLevelPanel->geometry().intersects(catchTab->PokeGamePanel->geometry()));

    // Yellow's own catch rate for this species, named in the line.
    ShowSpecies(kRate45, InfoTab::PokeMoves);
    Version(movesTab->PokeMoveYBtn);
    ShowSpecies(kRate45, InfoTab::CatchRatio);
    Ball(BallKind::PokeBall);
    EXPECT_TRUE(catchTab->PokeRbyChance->text().startsWith("Yellow: "));
    EXPECT_NE(catchTab->PokeRbyChance->text(), "Yellow: 6.0%");
}

TEST_F(BattleChartUiTest, WithoutTheOptionalFilesTheNewFiguresStayHidden)
{
    Start(false);
    ShowSpecies(kFireGhost, InfoTab::TabSheet1);
    EXPECT_FALSE(chart->BattleChartTitle->isVisibleTo(form));
    for (int g = 0; g < BattleChartTab::kGroups; ++g) {
        EXPECT_FALSE(chart->GroupLbl[static_cast<std::size_t>(g)]->isVisibleTo(form));
        EXPECT_TRUE(Group(g).empty());
    }
    ShowSpecies(kRate45, InfoTab::CatchRatio);
    EXPECT_TRUE(catchTab->PokeGscChance->isVisibleTo(form));
    EXPECT_FALSE(catchTab->PokeRbyChance->isVisibleTo(form));
    form->JumpToMove(kChanged);
    Version(form->moves()->page()->MoveRBBtn);
    EXPECT_EQ(form->moves()->page()->MoveType->text(), "Dark");
}
