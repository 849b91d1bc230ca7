// The misc and Unown tabs on the fixture data: the Japanese name, the held items with
// their links to the Items page, the Unown form list with its pictures, and the Unown
// list's keys.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/pokemon/MiscTab.h"
#include "ui/pokemon/UnownTab.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

class MiscTabTest : public test::PokemonTabTest {
  protected:
    MiscTabTest() : PokemonTabTest(&MainFormView::MiscTab) {}

    MiscTab& tab = w.assembly->misc;
};

TEST_F(MiscTabTest, CaptionsAndTheJapaneseName)
{
    const std::pair<const char*, const char*> captions[] = {
        {"Label3", "Japanese name:"},
        {"ObjHeldLbl", "Objects held when caught:"},
        {"ObjHeld1Lbl", "Seldom (8%):"},
        {"ObjHeld2Lbl", "Often (25%):"},
        {"ObjHeld3Lbl", "Always:"}};
    for (auto [name, text] : captions)
        EXPECT_EQ(w.view.MiscTab->findChild<QLabel*>(name)->text(), text) << name;
    w.Show(25);
    EXPECT_EQ(tab.PokeJapName->text(), FromAnsi(ctx.Store().JapaneseName(25)));
    EXPECT_EQ(tab.PokeJapName->pos(), QPoint(172, 24));
}

TEST_F(MiscTabTest, HeldItemsWithDashesAndLinks)
{
    // Fixture: slot 0 when s % 5 == 0, slot 1 when s % 7 == 0, slot 2 (item 30) when
    // s % 11 == 0.
    struct Case {
        int s;
        const char* texts[3];
    };
    const Case cases[] = {
        {1, {"-", "-", "-"}},
        {11, {"-", "-", "ITEM 030"}},
        {35, {"ITEM 036", "ITEM 037", "-"}},
    };
    for (const Case& c : cases) {
        w.Show(c.s);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(tab.ObjHeld[k]->text(), c.texts[k]) << c.s << " slot " << k;
            const bool link = std::string(c.texts[k]) != "-";
            EXPECT_EQ(tab.ObjHeld[k]->cursor().shape(),
                      link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    w.Show(11);
    QTest::mouseClick(tab.ObjHeld[0], Qt::LeftButton); // "-": nothing
    EXPECT_TRUE(ctx.itemsShown.empty());
    QTest::mouseClick(tab.ObjHeld[2], Qt::LeftButton);
    EXPECT_EQ(ctx.itemsShown, std::vector<int>{30});
    EXPECT_EQ(ctx.historyPushes, 0);
}

TEST_F(MiscTabTest, AnItemWithoutANameIsEmptyAndNoLink)
{
    ctx.MutableStore().objnames[30] = "";
    w.Show(11);
    EXPECT_EQ(tab.ObjHeld[2]->text(), "");
    tab.PokeHeldObjClick(2);
    EXPECT_TRUE(ctx.itemsShown.empty());
    EXPECT_TRUE(boxes.empty());
}

constexpr unsigned kFormQ = 0x336699u;

DataSet UnownSet()
{
    DataSet set = test::MakeFixtureDataSet();
    set.extraFiles["Unown/~~~~0017.bmp"] = test::SolidBmp(32, 32, kFormQ);
    set.extraFiles.erase("Unown/~~~~0026.bmp");
    return set;
}

class UnownTabTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureApp(); }
    void SetUp() override
    {
        w.page().SelectSpecies(201, false);
        w.view.InfoTabs->setTabVisible(static_cast<int>(InfoTab::Unown), true);
        w.ShowTab(w.view.UnownTab);
        ASSERT_TRUE(w.ShowActive());
    }
    void Click(int row)
    {
        QListWidget* list = tab.UnownList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    test::ScopedWorkDir dir;
    test::PokemonWindow w{UnownSet()};
    test::PokemonWindowContext& ctx = w.ctx;
    UnownTab& tab = w.assembly->unown;
};

TEST_F(UnownTabTest, FirstShowingChoosesALaterOnesFollowTheList)
{
    ASSERT_EQ(tab.UnownList->count(), 26);
    EXPECT_EQ(tab.UnownList->item(25)->text(), "Z");
    w.Tick();
    EXPECT_EQ(tab.UnownList->SelectedPosition(), 1);
    EXPECT_EQ(tab.UnownCapital->text(), "A");
    EXPECT_EQ(tab.UnownName->text(), "WORDA"); // the line "AWORDA" without its letter
    EXPECT_FALSE(tab.UnownImage->isHidden());

    Click(16);
    w.Tick();
    EXPECT_EQ(tab.UnownCapital->text(), "Q");
    EXPECT_EQ(tab.UnownImage->image().pixel(0, 0) & 0xFFFFFFu, kFormQ);

    Click(25); // no picture for "Z": the panel's caption shows
    w.Tick();
    EXPECT_EQ(tab.UnownCapital->text(), "Z");
    EXPECT_TRUE(tab.UnownImage->isHidden());
}

TEST_F(UnownTabTest, TheLetterChosenStaysWhileOtherSpeciesShow)
{
    w.Tick();
    Click(16);
    w.Show(25); // not the Unown species: nothing is drawn
    EXPECT_EQ(tab.UnownCapital->text(), "A");
    w.Show(201);
    EXPECT_EQ(tab.UnownList->SelectedPosition(), 17);
    EXPECT_EQ(tab.UnownCapital->text(), "Q");
    // Unchanged: an idle tick draws nothing.
    tab.UnownName->setText("X");
    w.Tick();
    EXPECT_EQ(tab.UnownName->text(), "X");
}

TEST_F(UnownTabTest, ProgramKeysAreSwallowedOthersMoveTheList)
{
    w.Tick();
    tab.UnownList->setFocus();
    QTest::keyClick(tab.UnownList, Qt::Key_Down);
    EXPECT_EQ(tab.UnownList->SelectedPosition(), 2);
    w.Tick();
    EXPECT_EQ(tab.UnownCapital->text(), "B");
    // Every key is offered to the program keys first; the list still has the others.
    QTest::keyClick(tab.UnownList, Qt::Key_F2);
    QTest::keyClick(tab.UnownList, Qt::Key_End);
    EXPECT_EQ(tab.UnownList->SelectedPosition(), 26);
    EXPECT_EQ(ctx.globalKeys, (std::vector<int>{40, 113, 0}));
    // A program key is swallowed, any other left to the list.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent altLeft(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(tab.UnownListKeyDown(&f5));
    EXPECT_FALSE(tab.UnownListKeyDown(&up));
    EXPECT_TRUE(tab.UnownListKeyDown(&altLeft));
}

} // namespace
} // namespace qw
