// The stats tab on a fixture: the three views through clicks, the calculator's
// controls and level edit, the bar style, the markers, and writes made by code that
// must not run the user handlers.
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "shell/Gauge.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/pokemon/StatsTab.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/WrapTabBar.h"

namespace qw {
namespace {

DataSet StatsSet()
{
    DataSet set = test::MakeFixtureDataSet();
    set.stats[1] = {45, 49, 49, 45, 65, 65};
    set.rbyspc[1] = 1;
    set.stats[4] = {255, 0, 230, 56, 154, 0};
    set.rbyspc[4] = 2;
    set.rbyspc[7] = 3; // changes neither marker
    set.stats[152] = {45, 49, 65, 45, 49, 65};
    return set;
}

class StatsTabTest : public test::PokemonTabTest {
  protected:
    static void SetUpTestSuite() { ApplyQuenwickStyle(test::EnsureApp()); }
    StatsTabTest() : PokemonTabTest(&MainFormView::StatsTab, StatsSet()) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PokemonTabTest::SetUp());
        w.FullRefresh(1);
    }

    std::vector<std::string> Values() const
    {
        std::vector<std::string> v;
        for (const StatsTab::Row& r : tab->rows)
            v.push_back(r.value->text().toStdString());
        return v;
    }

    void ClickView(int view)
    {
        QTest::mouseClick(tab->StatsPages, Qt::LeftButton, {},
                          tab->StatsPages->tabRect(view).center());
    }

    void SetLevelText(const char* text)
    {
        tab->PokeStatsLevel->setFocus();
        tab->PokeStatsLevel->selectAll();
        QTest::keyClick(tab->PokeStatsLevel, Qt::Key_Backspace);
        QTest::keyClicks(tab->PokeStatsLevel, QString::fromLatin1(text));
    }

    bool CalculatorShown() const
    {
        const QWidget* calc[] = {tab->PokeStatsLevelLbl, tab->PokeStatsLevel, tab->StatsEL0,
                                 tab->StatsEL1,          tab->StatsIV0,       tab->StatsIV1};
        int shown = 0;
        for (const QWidget* w : calc)
            shown += w->isVisible() ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 6) << shown;
        return shown == 6;
    }

    StatsTab* tab = &w.assembly->stats;
};

using Texts = std::vector<std::string>;

TEST_F(StatsTabTest, StartsOnBaseValuesWithEqualBarsAndCalculatorDefaults)
{
    EXPECT_EQ(tab->StatsPages->currentIndex(), 0);
    const char* tabs[] = {"Base values", "Max stats (L100)", "Stat calculator"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tab->StatsPages->tabText(i).toStdString(), tabs[i]);
    const char* names[] = {
        "HP:", "Attack:", "Defense:", "Speed:", "Special attack:", "Special defense:"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(tab->rows[r].name->text().toStdString(), names[r]);
        EXPECT_EQ(tab->rows[r].box->width(), 313);
        EXPECT_TRUE(tab->rows[r].value->alignment() & Qt::AlignHCenter);
    }
    EXPECT_EQ(Values(), (Texts{"45", "49", "49", "45", "65", "65"}));
    EXPECT_TRUE(tab->BarStyleButton->isChecked());
    EXPECT_EQ(tab->BarStyleButton->toolTip().toStdString(), "Show bars of proportional width");
    EXPECT_EQ(tab->PokeStatsLevel->text().toStdString(), "100");
    EXPECT_TRUE(tab->StatsEL1->isChecked());
    EXPECT_TRUE(tab->StatsIV1->isChecked());
    EXPECT_FALSE(CalculatorShown());
    EXPECT_EQ(w.view.StatsTab->findChild<QWidget*>("SpecialDefenseGauge"), tab->rows[5].gauge);
    EXPECT_EQ(tab->RBYSpecialAtk->toolTip().toStdString(),
              "The GSC \"special attack\" stat is equivalent to the RBY \"Special\" stat");
    EXPECT_EQ(tab->RBYSpecialDef->toolTip().toStdString(),
              "The GSC \"special defense\" stat is equivalent to the RBY \"Special\" stat");
}

// The fallback fonts are wider than the layout's: once the tab has shown, the names,
// the level's label and the flat buttons' captions are narrowed into their room.
TEST_F(StatsTabTest, OnceShownEveryNameAndCaptionFitsItsRoom)
{
    auto advance = [](const QWidget* w, const QString& text) {
        return QFontMetrics(w->font()).horizontalAdvance(QString(text).remove('&'));
    };
    for (const StatsTab::Row& r : tab->rows)
        EXPECT_LE(advance(r.name, r.name->text()), r.name->contentsRect().width())
            << r.name->text().toStdString();
    EXPECT_LE(advance(tab->PokeStatsLevelLbl, tab->PokeStatsLevelLbl->text()), 31);
    EXPECT_EQ(tab->PokeStatsLevelLbl->size(), tab->PokeStatsLevelLbl->sizeHint());
    for (const QToolButton* b : {tab->StatsEL0, tab->StatsEL1, tab->StatsIV0, tab->StatsIV1}) {
        EXPECT_LE(advance(b, b->text()), 59) << b->text().toStdString();
        EXPECT_EQ(b->font(), tab->StatsEL0->font());
    }
}

TEST_F(StatsTabTest, ViewTabsShowMaxStatsAndTheCalculator)
{
    ClickView(1);
    EXPECT_EQ(Values(), (Texts{"293", "196", "196", "188", "228", "228"}));
    EXPECT_FALSE(CalculatorShown());
    ClickView(2);
    EXPECT_TRUE(CalculatorShown());
    // Level 100, max genes, fully trained: the level-100 maxima.
    EXPECT_EQ(Values(), (Texts{"293", "196", "196", "188", "228", "228"}));
    ClickView(0);
    EXPECT_FALSE(CalculatorShown());
    EXPECT_EQ(Values(), (Texts{"45", "49", "49", "45", "65", "65"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StatsTabTest, CalculatorFollowsLevelAndButtons)
{
    w.Show(4); // base Speed 56
    ClickView(2);
    SetLevelText("12");
    QTest::mouseClick(tab->StatsIV0, Qt::LeftButton);
    EXPECT_TRUE(tab->StatsIV0->isChecked());
    EXPECT_FALSE(tab->StatsIV1->isChecked());
    // floor((112 + 63) * 12 / 100) + 5
    EXPECT_EQ(Values()[3], "26");
    QTest::mouseClick(tab->StatsEL0, Qt::LeftButton);
    // floor(112 * 12 / 100) + 5
    EXPECT_EQ(Values()[3], "18");

    // An empty level counts as 0.
    tab->PokeStatsLevel->selectAll();
    QTest::keyClick(tab->PokeStatsLevel, Qt::Key_Backspace);
    EXPECT_EQ(tab->PokeStatsLevel->text().toStdString(), "");
    EXPECT_EQ(Values(), (Texts{"10", "5", "5", "5", "5", "5"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StatsTabTest, RejectedLevelsReturnToTheLastAcceptedText)
{
    ClickView(2);
    SetLevelText("10");
    const Texts atTen = Values();
    struct Case {
        const char* typed; // typed at the end of "10", or pasted over it
        bool paste;
    };
    for (const Case c : {Case{"1", false}, Case{"a", false}, Case{"12a", true}, Case{"-1", true},
                         Case{"101", true}}) {
        if (c.paste)
            tab->PokeStatsLevel->selectAll();
        else
            tab->PokeStatsLevel->end(false);
        if (c.paste)
            tab->PokeStatsLevel->insert(QString::fromLatin1(c.typed));
        else
            QTest::keyClicks(tab->PokeStatsLevel, QString::fromLatin1(c.typed));
        EXPECT_EQ(tab->PokeStatsLevel->text().toStdString(), "10") << c.typed;
        EXPECT_EQ(Values(), atTen) << c.typed;
    }
    SetLevelText("50");
    EXPECT_EQ(Values()[0], "151"); // floor(183 * 50 / 100) + 50 + 10
}

TEST_F(StatsTabTest, LevelKeysGoToTheGlobalKeysAndTheEdit)
{
    ClickView(2);
    tab->PokeStatsLevel->setFocus();
    tab->PokeStatsLevel->selectAll();
    QTest::keyClick(tab->PokeStatsLevel, Qt::Key_7);
    QTest::keyClick(tab->PokeStatsLevel, Qt::Key_F8);
    EXPECT_EQ(tab->PokeStatsLevel->text().toStdString(), "7");
    ASSERT_FALSE(ctx.globalKeys.empty());
    EXPECT_EQ(ctx.globalKeys.back(), 119);
}

TEST_F(StatsTabTest, ProportionalBarsAndGaugeEnds)
{
    w.Show(4); // HP 255 = the base view's maximum, Attack 0
    QTest::mouseClick(tab->BarStyleButton, Qt::LeftButton);
    EXPECT_FALSE(tab->BarStyleButton->isChecked());
    EXPECT_EQ(tab->BarStyleButton->toolTip().toStdString(), "Stretch bars to same width");
    const int widths[] = {313, 182, 313, 191, 210, 313};
    for (int r = 0; r < 6; ++r) {
        const StatsTab::Row& row = tab->rows[r];
        EXPECT_EQ(row.box->width(), widths[r]) << r;
        EXPECT_EQ(row.gauge->width(), widths[r] - 2) << r;
        EXPECT_EQ(row.gauge->image().width(), widths[r] - 2) << r;
        EXPECT_TRUE(row.value->alignment() & Qt::AlignLeft) << r;
    }

    const QImage& full = tab->rows[0].gauge->image();
    EXPECT_EQ(full.pixel(0, 0), qRgb(192, 255, 192));
    EXPECT_EQ(full.pixel(full.width() - 1, full.height() - 1), qRgb(0, 255, 0));
    const QImage& empty = tab->rows[1].gauge->image();
    EXPECT_EQ(empty.pixel(0, 5), qRgb(255, 192, 192));
    EXPECT_EQ(empty.pixel(1, 5), kButtonFace);

    QTest::mouseClick(tab->BarStyleButton, Qt::LeftButton);
    for (const StatsTab::Row& row : tab->rows)
        EXPECT_EQ(row.box->width(), 313);
}

TEST_F(StatsTabTest, MarkersFollowTheRbySpecialTable)
{
    struct Case {
        int species;
        bool atk, def;
    };
    // Species 1: the special attack; 4: the special defense; 7 (value 3) leaves them;
    // 152 (second generation) hides both; 7 then keeps them hidden.
    for (const Case c : {Case{1, true, false}, Case{4, false, true}, Case{7, false, true},
                         Case{152, false, false}, Case{7, false, false}, Case{1, true, false}}) {
        w.FullRefresh(c.species);
        EXPECT_EQ(tab->RBYSpecialAtk->isVisible(), c.atk) << c.species;
        EXPECT_EQ(tab->RBYSpecialDef->isVisible(), c.def) << c.species;
    }
}

TEST_F(StatsTabTest, WritesByCodeRunNoHandler)
{
    tab->StatsPages->setCurrentIndex(2);
    tab->BarStyleButton->setChecked(false);
    tab->StatsIV0->setChecked(true);
    EXPECT_EQ(Values(), (Texts{"45", "49", "49", "45", "65", "65"}));
    EXPECT_FALSE(CalculatorShown());
    EXPECT_EQ(tab->rows[1].box->width(), 313);
    EXPECT_EQ(tab->BarStyleButton->toolTip().toStdString(), "Show bars of proportional width");
    // The next refresh reads the controls as they are now.
    w.FullRefresh(1);
    EXPECT_TRUE(CalculatorShown());
    EXPECT_EQ(tab->rows[1].box->width(), 205);
    EXPECT_EQ(Values()[1], "166"); // floor((98 + 63) * 100 / 100) + 5
}

TEST_F(StatsTabTest, ABadSpeciesShowsTheErrorBoxOnce)
{
    // The tab handed a species outside the tables, as a refresh could be.
    PokemonView bad = w.page().LastView();
    bad.species = 0;
    bad.fullRefresh = false;
    tab->Refresh(bad);
    ClickView(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption.toStdString(), "Quenwick");
    EXPECT_EQ(boxes[0].text.toStdString(), "Range check error.");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
}

} // namespace
} // namespace qw
