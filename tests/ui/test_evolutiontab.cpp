// The evolutions tab on the fixture data: the list and its first entry, following the
// user's choice on the next tick, the picture with its Silver fallback, the edition
// switch, and the two jumps with their history entries and the entry leading back.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/pokemon/EvolutionTab.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

constexpr unsigned kCrystal134 = 0x113355u;
constexpr unsigned kSilver152 = 0x00AA00u;
constexpr unsigned kCrystal152 = 0xAA0000u;

// Species 133 evolves three ways (by trade with an item, at level 20 if Attack is less
// than Defense, by happiness at night); species 1 into the second-generation 152.
DataSet EvolutionSet()
{
    DataSet set = test::MakeFixtureDataSet();
    set.objnames[82] = "KING ROCK";
    set.evol[133] = {{134, 3, 82, 0}, {135, 1, 20, 2}, {136, 6, 0, 0}};
    set.evol[134] = {};
    for (int t : {134, 135, 136})
        set.evolfrom[t] = 133;
    set.evol[1] = {{152, 1, 16, 0}};
    set.evolfrom[152] = 1;
    set.evolfrom[2] = 0;
    set.extraFiles["Crystal/~~~~0134.bmp"] = test::SolidBmp(56, 56, kCrystal134);
    set.extraFiles["Silver/~~~~0152.bmp"] = test::SolidBmp(56, 56, kSilver152);
    set.extraFiles["Crystal/~~~~0152.bmp"] = test::SolidBmp(56, 56, kCrystal152);
    return set;
}

QString Name(int s)
{
    return FromAnsi(test::FixtureSpeciesName(s));
}

class EvolutionTabTest : public test::PokemonTabTest {
  protected:
    EvolutionTabTest() : PokemonTabTest(&MainFormView::EvolutionTab, EvolutionSet()) {}

    void Show(int s) { w.Show(s); }
    void ClickRow(int row)
    {
        QListWidget* list = tab.EvolPokeList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    QRgb Picture() const { return tab.EvolPokemonImage->image().pixel(0, 0) & 0xFFFFFFu; }
    bool PictureEmpty() const
    {
        return tab.EvolPokemonImage->image().isNull() && !tab.EvolPokemonImage->isHidden();
    }

    EvolutionTab& tab = w.assembly->evolutions;
};

TEST_F(EvolutionTabTest, ControlsHaveTheirNamesAndCaptions)
{
    EXPECT_EQ(w.view.EvolutionTab->findChild<QLabel*>("EvolvesFromLbl")->text(), "Evolves from:");
    EXPECT_EQ(w.view.EvolutionTab->findChild<QLabel*>("EvolvesIntoLbl")->text(), "Evolves into:");
    EXPECT_EQ(w.view.EvolutionTab->findChild<QLabel*>("NoEvolveLbl")->text(),
              "This Pokemon does not evolve.");
    EXPECT_TRUE(tab.NoEvolveLbl->isHidden());
    EXPECT_EQ(w.view.EvolutionTab->findChild<QLabel*>("EvolImagePanelCaption")->text(),
              "Image not available...");
    EXPECT_EQ(tab.EvolPokeList->geometry(), QRect(24, 80, 112, 89));
    EXPECT_EQ(tab.EvolImagePanel->geometry(), QRect(342, 30, 174, 174));
    EXPECT_EQ(tab.EvolPokemonImage->geometry(), QRect(3, 3, 168, 168));
}

TEST_F(EvolutionTabTest, ListsTheTargetsAndFollowsTheChosenEntryOnTheNextTick)
{
    Show(133);
    ASSERT_EQ(tab.EvolPokeList->count(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(tab.EvolPokeList->item(r)->text(), Name(134 + r));
    EXPECT_EQ(tab.EvolPokeList->SelectedPosition(), 1);
    EXPECT_EQ(tab.EvolPokeName->text(), Name(134));
    EXPECT_EQ(tab.EvolCond->text(), "by trade with KING ROCK attached");
    EXPECT_EQ(Picture(), kCrystal134);
    EXPECT_TRUE(tab.EvolvesFrom->isHidden());
    EXPECT_TRUE(tab.EvolvesFromLbl->isHidden());

    ClickRow(2);
    EXPECT_EQ(tab.EvolCond->text(), "by trade with KING ROCK attached"); // not before the tick
    w.Tick();
    EXPECT_EQ(tab.EvolPokeName->text(), Name(136));
    EXPECT_EQ(tab.EvolCond->text(), "by happiness, during Night");
    EXPECT_TRUE(PictureEmpty()); // no picture in any edition: the caption shows

    ClickRow(1);
    w.Tick();
    EXPECT_EQ(tab.EvolCond->text(), "at level 20, if its ATTACK < DEFENSE");
    // A selection made by code or the rebuild runs no jump.
    EXPECT_EQ(ctx.historyPushes, 0);
    EXPECT_TRUE(ctx.selectCalls.empty());
}

TEST_F(EvolutionTabTest, AnIdleTickRedrawsNothing)
{
    Show(133);
    tab.EvolCond->setText("X");
    w.Tick();
    w.Tick();
    EXPECT_EQ(tab.EvolCond->text(), "X");
}

TEST_F(EvolutionTabTest, ASpeciesThatDoesNotEvolveShowsOnlyItsPreEvolution)
{
    Show(135);
    EXPECT_FALSE(tab.NoEvolveLbl->isHidden());
    for (QWidget* w :
         std::initializer_list<QWidget*>{tab.EvolvesIntoLbl, tab.EvolPokeName, tab.EvolPokeList,
                                         tab.EvolCond, tab.EvolImagePanel})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(tab.EvolvesFrom->isHidden());
    EXPECT_FALSE(tab.EvolvesFromLbl->isHidden());
    EXPECT_EQ(tab.EvolvesFrom->text(), Name(133));

    Show(133); // and back: the five show again
    EXPECT_TRUE(tab.NoEvolveLbl->isHidden());
    EXPECT_FALSE(tab.EvolPokeList->isHidden());
}

TEST_F(EvolutionTabTest, SecondGenerationTargetUnderRedShowsTheSilverPictureAndEditionsRedraw)
{
    w.ShowEdition(1); // Red
    Show(1);
    EXPECT_EQ(tab.EvolCond->text(), "at level 16");
    EXPECT_EQ(Picture(), kSilver152);
    w.ShowEdition(5);
    EXPECT_EQ(Picture(), kCrystal152);
    // The page's follow-up alone redraws on an edition change too.
    PokemonView red = w.page().LastView();
    red.edition = 1;
    red.fullRefresh = false;
    tab.Refresh(red);
    EXPECT_EQ(Picture(), kSilver152);
}

TEST_F(EvolutionTabTest, JumpBackAndForthIsRecordedAndReturnsToTheStart)
{
    Show(135);
    w.view.EvolutionTab->setFocus();
    QTest::mouseClick(tab.EvolvesFrom, Qt::LeftButton);
    EXPECT_EQ(ctx.historyPushes, 1);
    ASSERT_EQ(ctx.selectCalls.size(), 1u);
    EXPECT_EQ(ctx.selectCalls[0], std::make_pair(133, true));
    EXPECT_TRUE(w.page().PokemonList->hasFocus());
    // The entry leading back to the species left is chosen and drawn.
    EXPECT_EQ(tab.EvolPokeList->SelectedPosition(), 2);
    EXPECT_EQ(tab.EvolPokeName->text(), Name(135));
    EXPECT_EQ(tab.EvolCond->text(), "at level 20, if its ATTACK < DEFENSE");

    tab.EvolPokeList->setFocus();
    QTest::mouseClick(tab.EvolPokeName, Qt::LeftButton);
    EXPECT_EQ(ctx.historyPushes, 2);
    ASSERT_EQ(ctx.selectCalls.size(), 2u);
    EXPECT_EQ(ctx.selectCalls[1], std::make_pair(135, true)); // forced: the filter gives way
    EXPECT_EQ(ctx.selected, 135);
    EXPECT_TRUE(w.page().PokemonList->hasFocus());
    EXPECT_FALSE(tab.NoEvolveLbl->isHidden());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EvolutionTabTest, DoubleClickInTheListJumpsToThatEntry)
{
    Show(133);
    QListWidget* list = tab.EvolPokeList;
    // A double-click is a click followed by the double-click event.
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ctx.historyPushes, 1);
    ASSERT_FALSE(ctx.selectCalls.empty());
    EXPECT_EQ(ctx.selectCalls.back(), std::make_pair(136, true));
}

TEST_F(EvolutionTabTest, AnUnknownLevelConditionKeepsThePreviousText)
{
    ctx.MutableStore().evol[133][2] = {135, 1, 20, 4};
    Show(133);
    ClickRow(1);
    w.Tick();
    EXPECT_EQ(tab.EvolPokeName->text(), Name(135));
    EXPECT_EQ(tab.EvolCond->text(), "by trade with KING ROCK attached");
}

} // namespace
} // namespace qw
