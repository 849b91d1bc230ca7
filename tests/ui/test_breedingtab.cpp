// The breeding tab on the fixture data: the gender split in text, signs and gauge
// pixels, the list of partners or "This Pokemon does not breed.", and the jump by mouse
// and keyboard that selects the species just left, without a second jump.
#include <gtest/gtest.h>

#include <QTest>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "data/Text.h"
#include "pokemon/PokeBreed.h"
#include "shell/Gauge.h"
#include "ui/Dialogs.h"
#include "ui/pokemon/BreedingTab.h"
#include "ui/widgets/ImageLabel.h"

namespace qw {
namespace {

// In the fixture, species s and c can breed when neither is genderless (s % 8 != 0) and
// s % 10 == c % 10; the gender code of s is s % 8.
QString Name(int s)
{
    return FromAnsi(test::FixtureSpeciesName(s));
}

class BreedingTabTest : public test::PokemonTabTest {
  protected:
    BreedingTabTest() : PokemonTabTest(&MainFormView::BreedingTab) {}

    void Show(int s) { w.Show(s); }
    int Row(int s) const
    {
        const auto found = tab.BreedingCompat->findItems(Name(s), Qt::MatchExactly);
        return found.isEmpty() ? -1 : tab.BreedingCompat->row(found.first());
    }
    QRgb Gauge(int x) const { return tab.GenderGauge->image().pixel(x, 7) | 0xFF000000u; }

    BreedingTab& tab = w.assembly->breeding;
};

TEST_F(BreedingTabTest, ControlsHaveTheirNamesAndCaptions)
{
    EXPECT_EQ(w.view.BreedingTab->findChild<QLabel*>("BreedingCompatLbl")->text(),
              "Breeding compatibility:");
    EXPECT_EQ(w.view.BreedingTab->findChild<QLabel*>("NoBreedLbl")->text(),
              "This Pokemon does not breed.");
    EXPECT_EQ(w.view.BreedingTab->findChild<QLabel*>("GenderLbl")->text(), "Gender:");
    EXPECT_EQ(w.view.BreedingTab->findChild<QLabel*>("GenderlessLbl")->text(), "GENDERLESS");
    // Its place, or lower where the caption's descenders need it (the text-fit test);
    // its bottom stays.
    EXPECT_EQ(tab.BreedingCompat->x(), 56);
    EXPECT_GE(tab.BreedingCompat->y(), 32);
    EXPECT_EQ(tab.BreedingCompat->geometry().bottom(), 231);
    EXPECT_EQ(tab.BreedingCompat->width(), 129);
    EXPECT_EQ(tab.GenderBox->geometry(), QRect(304, 31, 161, 17));
    EXPECT_EQ(tab.GenderGauge->size(), QSize(159, 15));
}

TEST_F(BreedingTabTest, GenderSplitShowsInTextSignsAndGauge)
{
    struct Case {
        int s; // gender code s % 8
        bool male, female;
        const char* text;
        QRgb left, right;
    };
    const Case cases[] = {
        {4, true, true, "50%/50%", kMaleFrom, kFemaleTo},
        {1, false, true, "0%/100%", kFemaleFrom, kFemaleTo},
        {7, true, false, "100%/0%", kMaleFrom, kMaleTo},
        {2, true, true, "13%/88%", kMaleFrom, kFemaleTo},
        {6, true, true, "88%/13%", kMaleFrom, kFemaleTo},
    };
    for (const Case& c : cases) {
        Show(c.s);
        EXPECT_FALSE(tab.GenderBox->isHidden()) << c.s;
        EXPECT_EQ(!tab.MaleS->isHidden(), c.male) << c.s;
        EXPECT_EQ(!tab.FemaleS->isHidden(), c.female) << c.s;
        EXPECT_EQ(tab.GenderL->text(), c.text);
        EXPECT_EQ(Gauge(0), c.left) << c.s;
        EXPECT_EQ(Gauge(158), c.right) << c.s;
    }
    // An even split: blues up to the middle, reds from it.
    Show(4);
    EXPECT_EQ(Gauge(78), BlendColor(kMaleFrom, kMaleTo, 78 / 158.0));
    EXPECT_EQ(Gauge(79), BlendColor(kFemaleFrom, kFemaleTo, 79 / 158.0));
}

TEST_F(BreedingTabTest, AGenderlessSpeciesThatCannotBreedShowsBothNotices)
{
    Show(8); // gender code 0, an all-zero breeding row
    EXPECT_TRUE(tab.GenderBox->isHidden());
    EXPECT_TRUE(tab.MaleS->isHidden());
    EXPECT_TRUE(tab.FemaleS->isHidden());
    EXPECT_FALSE(tab.GenderlessLbl->isHidden());
    EXPECT_TRUE(tab.BreedingCompat->isHidden());
    EXPECT_TRUE(tab.BreedingCompatLbl->isHidden());
    EXPECT_FALSE(tab.NoBreedLbl->isHidden());

    Show(11);
    EXPECT_FALSE(tab.GenderBox->isHidden());
    EXPECT_FALSE(tab.BreedingCompat->isHidden());
    EXPECT_FALSE(tab.BreedingCompatLbl->isHidden());
    EXPECT_EQ(tab.BreedingCompat->item(0)->text(), Name(1)); // species order
    EXPECT_EQ(Row(11), 1);
}

TEST_F(BreedingTabTest, ClickJumpsAndSelectsTheSpeciesJustLeftWithoutASecondJump)
{
    Show(11);
    const int row = Row(21);
    ASSERT_GE(row, 0);
    QListWidget* list = tab.BreedingCompat;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(ctx.historyPushes, 1);
    ASSERT_EQ(ctx.selectCalls.size(), 1u); // the selection of 11 below ran no click
    EXPECT_EQ(ctx.selectCalls[0], std::make_pair(21, true));
    EXPECT_EQ(ctx.selected, 21);
    EXPECT_EQ(tab.BreedingCompat->SelectedText(), ToAnsi(Name(11)));
    EXPECT_TRUE(w.page().PokemonList->hasFocus());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BreedingTabTest, AKeyThatMovesTheSelectionJumpsTooCodeChangesDoNot)
{
    Show(11);
    tab.BreedingCompat->SelectPosition(1);
    w.Tick();
    EXPECT_EQ(ctx.historyPushes, 0);
    tab.BreedingCompat->setFocus();
    QTest::keyClick(tab.BreedingCompat, Qt::Key_Down); // from 1 to the second entry, 11
    EXPECT_EQ(ctx.historyPushes, 1);
    ASSERT_EQ(ctx.selectCalls.size(), 1u);
    EXPECT_EQ(ctx.selectCalls[0], std::make_pair(11, true));
    // A key that moves nothing jumps nowhere.
    tab.BreedingCompat->SelectPosition(1);
    tab.BreedingCompat->setFocus();
    QTest::keyClick(tab.BreedingCompat, Qt::Key_Up);
    EXPECT_EQ(ctx.historyPushes, 1);
}

} // namespace
} // namespace qw
