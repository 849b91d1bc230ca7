// The wrapping tab bar: every caption visible on its rows, the current row next to
// the page, hidden tabs, and which changes are reported as user clicks.
#include <QApplication>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "UiTestApp.h"
#include "ui/Style.h"
#include "ui/widgets/WrapTabBar.h"

namespace qw {
namespace {

const char* const kCaptions[] = {"Quen&wick", "&Evolutions", "Mo&ves",      "&Stats",
                                 "&Location", "&Breeding",   "E&gg moves",  "&Catch ratio",
                                 "Misc",      "&Unowns",     "Battle chart"};
constexpr int kUnown = 9;

class WrapTabBarTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureStyledApp(); }

    void SetUp() override
    {
        for (const char* c : kCaptions)
            bar.addTab(QString::fromLatin1(c));
        bar.resize(544, bar.heightForWidth(544));
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    void setWidth(int w) { bar.resize(w, bar.heightForWidth(w)); }

    // Every visible tab lies inside the bar, is wide enough for its caption, overlaps
    // no other tab, and every row holds at least one tab.
    void expectAllCaptionsShown()
    {
        const QFontMetrics fm(bar.font());
        QVector<bool> rowUsed(bar.rowCount(), false);
        EXPECT_EQ(bar.height(), bar.rowCount() * bar.rowHeight());
        for (int i = 0; i < bar.count(); ++i) {
            const QRect r = bar.tabRect(i);
            if (!bar.isTabVisible(i)) {
                EXPECT_TRUE(r.isEmpty()) << i;
                continue;
            }
            SCOPED_TRACE(bar.tabText(i).toStdString());
            EXPECT_TRUE(bar.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width();
            EXPECT_GE(r.width(), fm.size(Qt::TextShowMnemonic, bar.tabText(i)).width() + 4);
            EXPECT_GE(r.height(), fm.height());
            for (int j = i + 1; j < bar.count(); ++j)
                EXPECT_FALSE(r.intersects(bar.tabRect(j))) << "overlaps tab " << j;
            const int row = bar.visualRow(i);
            ASSERT_GE(row, 0);
            ASSERT_LT(row, bar.rowCount());
            rowUsed[row] = true;
        }
        EXPECT_EQ(rowUsed.count(false), 0);
    }

    WrapTabBar bar;
};

TEST_F(WrapTabBarTest, CaptionsWrapOntoRowsAndAllStayVisible)
{
    struct Case {
        int width;
        int minRows, maxRows;
    } cases[] = {
        {544, 2, 3},  // the information tabs' width
        {2000, 1, 1}, // everything on one row
        {130, 5, 11}, // many short rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setWidth(c.width);
        EXPECT_GE(bar.rowCount(), c.minRows);
        EXPECT_LE(bar.rowCount(), c.maxRows);
        expectAllCaptionsShown();
        bar.setTabVisible(kUnown, false);
        setWidth(c.width);
        expectAllCaptionsShown();
        bar.setTabVisible(kUnown, true);
    }
}

TEST_F(WrapTabBarTest, RowsOfSeveralAreStretchedToTheFullWidth)
{
    setWidth(544);
    ASSERT_GT(bar.rowCount(), 1);
    for (int row = 0; row < bar.rowCount(); ++row) {
        int right = 0;
        for (int i = 0; i < bar.count(); ++i)
            if (bar.visualRow(i) == row)
                right = std::max(right, bar.tabRect(i).right());
        EXPECT_EQ(right, 543) << "row " << row;
    }
    // A single row keeps its natural widths.
    setWidth(2000);
    EXPECT_LT(bar.tabRect(bar.count() - 1).right(), 1000);
}

TEST_F(WrapTabBarTest, CurrentTabsRowMovesNextToThePage)
{
    setWidth(130);
    const int rows = bar.rowCount();
    ASSERT_GE(rows, 3);
    for (int i : {10, 4, 0, 7}) {
        SCOPED_TRACE(i);
        bar.setCurrentIndex(i);
        EXPECT_EQ(bar.visualRow(i), 0);
        EXPECT_EQ(bar.tabRect(i).bottom(), bar.height() - 1);
        expectAllCaptionsShown();
    }
    // Moving rows keeps each row's tabs together and in their order.
    auto rowMates = [this] {
        std::vector<std::vector<int>> mates(bar.rowCount());
        for (int i = 0; i < bar.count(); ++i)
            mates[bar.visualRow(i)].push_back(i);
        std::sort(mates.begin(), mates.end());
        return mates;
    };
    bar.setCurrentIndex(0);
    const auto before = rowMates();
    bar.setCurrentIndex(10);
    EXPECT_EQ(rowMates(), before);
    for (int i = 0; i + 1 < bar.count(); ++i)
        if (bar.visualRow(i) == bar.visualRow(i + 1)) {
            EXPECT_LT(bar.tabRect(i).left(), bar.tabRect(i + 1).left());
        }
}

TEST_F(WrapTabBarTest, HiddenTabTakesNoSpace)
{
    setWidth(2000);
    const int gapBefore = bar.tabRect(10).left() - bar.tabRect(8).right();
    bar.setTabVisible(kUnown, false);
    EXPECT_FALSE(bar.isTabVisible(kUnown));
    EXPECT_EQ(bar.tabRect(10).left(), bar.tabRect(8).right() + 1);
    EXPECT_GT(gapBefore, 1);
    EXPECT_EQ(bar.tabAt(bar.tabRect(10).center()), 10);
}

TEST_F(WrapTabBarTest, HidingTheCurrentTabMakesTheFirstTabCurrent)
{
    QSignalSpy changed(&bar, &WrapTabBar::currentChanged);
    QSignalSpy clicked(&bar, &WrapTabBar::tabClicked);
    bar.setCurrentIndex(kUnown);
    bar.setTabVisible(kUnown, false);
    EXPECT_EQ(bar.currentIndex(), 0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 0);
    EXPECT_EQ(clicked.count(), 0);

    // Hiding another tab leaves the current one alone; a hidden tab cannot be made
    // current from code.
    changed.clear();
    bar.setTabVisible(5, false);
    bar.setCurrentIndex(kUnown);
    EXPECT_EQ(bar.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);

    // With the first tab hidden as well, the next visible tab takes over.
    bar.setTabVisible(0, false);
    EXPECT_EQ(bar.currentIndex(), 1);
}

TEST_F(WrapTabBarTest, OnlyUserClicksEmitTabClicked)
{
    QSignalSpy changed(&bar, &WrapTabBar::currentChanged);
    QSignalSpy clicked(&bar, &WrapTabBar::tabClicked);

    bar.setCurrentIndex(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    bar.setCurrentIndex(3); // no change, no signal
    EXPECT_EQ(changed.count(), 1);

    // A click: the tab is already current when tabClicked arrives.
    int currentSeenByClick = -1;
    QObject::connect(&bar, &WrapTabBar::tabClicked, &bar,
                     [&](int) { currentSeenByClick = bar.currentIndex(); });
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(10).center());
    EXPECT_EQ(bar.currentIndex(), 10);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 10);
    EXPECT_EQ(currentSeenByClick, 10);
    EXPECT_EQ(changed.count(), 2);

    // A click on the current tab is still a click, but no change.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(10).center());
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(changed.count(), 2);

    // The right button and clicks beside the tabs do nothing.
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.tabRect(2).center());
    setWidth(2000);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(1990, bar.height() / 2));
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(bar.currentIndex(), 10);
}

// Alt+letter of a caption's mnemonic picks that tab as a click does: current, then
// tabClicked. A hidden tab's letter and a letter no caption marks do nothing.
TEST_F(WrapTabBarTest, AltAndTheUnderlinedLetterPickTheTab)
{
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    bar.setTabVisible(kUnown, false);
    QSignalSpy clicked(&bar, &WrapTabBar::tabClicked);
    struct Case {
        Qt::Key key;
        int current; // afterwards
        int clicks;  // tabClicked so far
    };
    const Case cases[] = {
        {Qt::Key_S, 3, 1}, // &Stats
        {Qt::Key_G, 6, 2}, // E&gg moves
        {Qt::Key_W, 0, 3}, // Quen&wick
        {Qt::Key_U, 0, 3}, // &Unowns, hidden
        {Qt::Key_X, 0, 3}, // no caption marks it
        {Qt::Key_V, 2, 4}, // Mo&ves
    };
    for (const Case& c : cases) {
        QTest::keyClick(&bar, c.key, Qt::AltModifier);
        EXPECT_EQ(bar.currentIndex(), c.current) << c.key;
        EXPECT_EQ(clicked.count(), c.clicks) << c.key;
    }
    bar.setTabVisible(kUnown, true);
    QTest::keyClick(&bar, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(bar.currentIndex(), kUnown);
    bar.setTabText(kUnown, "Unowns"); // no mnemonic any more
    bar.setCurrentIndex(0);
    QTest::keyClick(&bar, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(bar.currentIndex(), 0);
}

TEST_F(WrapTabBarTest, HotTrackingFollowsTheMouse)
{
    QTest::mouseMove(&bar, bar.tabRect(4).center());
    EXPECT_EQ(bar.hoveredIndex(), 4);
    QTest::mouseMove(&bar, bar.tabRect(6).center());
    EXPECT_EQ(bar.hoveredIndex(), 6);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(bar.hoveredIndex(), -1);
}

TEST_F(WrapTabBarTest, NeverTakesTheFocus)
{
    EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
}

// ---------------------------------------------------------------------------------

class MultiRowTabWidgetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureStyledApp(); }

    void SetUp() override
    {
        for (const char* c : kCaptions) {
            auto* page = new QWidget;
            page->setObjectName(QString::fromLatin1(c));
            pages.push_back(page);
            tabs.addTab(page, QString::fromLatin1(c));
        }
        tabs.resize(544, 276);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    }

    QStackedWidget* stack() { return tabs.findChild<QStackedWidget*>(); }

    MultiRowTabWidget tabs;
    std::vector<QWidget*> pages;
};

TEST_F(MultiRowTabWidgetTest, PagesFollowTheTabs)
{
    EXPECT_EQ(tabs.count(), 11);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.currentWidget(), pages[0]);
    EXPECT_EQ(tabs.indexOf(pages[7]), 7);
    EXPECT_EQ(tabs.widget(7), pages[7]);
    EXPECT_EQ(tabs.tabText(6), QStringLiteral("E&gg moves"));

    QSignalSpy clicked(&tabs, &MultiRowTabWidget::tabClicked);
    QSignalSpy changed(&tabs, &MultiRowTabWidget::currentChanged);
    tabs.setCurrentWidget(pages[5]);
    EXPECT_EQ(tabs.currentIndex(), 5);
    EXPECT_EQ(stack()->currentWidget(), pages[5]);
    EXPECT_EQ(clicked.count(), 0);

    WrapTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(8).center());
    EXPECT_EQ(tabs.currentWidget(), pages[8]);
    EXPECT_EQ(stack()->currentWidget(), pages[8]);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(changed.count(), 2);

    tabs.setCurrentIndex(kUnown);
    tabs.setTabVisible(kUnown, false);
    EXPECT_EQ(tabs.currentWidget(), pages[0]);
    EXPECT_EQ(stack()->currentWidget(), pages[0]);
}

TEST_F(MultiRowTabWidgetTest, PageAreaSitsUnderTheRowsAndFollowsTheirCount)
{
    WrapTabBar* bar = tabs.tabBar();
    ASSERT_GT(bar->rowCount(), 1);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 544, bar->rowCount() * bar->rowHeight()));
    const QRect pane = tabs.paneRect();
    EXPECT_LE(pane.top(), bar->height());
    EXPECT_EQ(pane.bottom(), tabs.height() - 1);
    EXPECT_TRUE(pane.contains(stack()->geometry()));
    EXPECT_GE(stack()->geometry().top(), bar->height());

    // Fewer tabs, fewer rows: the page area grows upwards.
    const int rowsBefore = bar->rowCount();
    const int stackTop = stack()->geometry().top();
    for (int i = 1; i < tabs.count(); ++i)
        tabs.setTabVisible(i, false);
    EXPECT_EQ(bar->rowCount(), 1);
    EXPECT_EQ(stack()->geometry().top(), stackTop - (rowsBefore - 1) * bar->rowHeight());
}

} // namespace
} // namespace qw
