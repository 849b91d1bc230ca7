// The program's list box: no click takes its selection away, a selection made by code
// scrolls into view, and every list of the main window that must keep a selection is
// one.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "ui/Style.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

class ListBoxTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ApplyQuenwickStyle(test::EnsureApp()); }
    void SetUp() override
    {
        list.setGeometry(0, 0, 120, 200);
        list.SetItems({"ONE", "TWO", "THREE"});
        list.SelectPosition(2);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint Row(int r) const { return list.visualItemRect(list.item(r)).center(); }

    ListBox list{nullptr, 15};
};

TEST_F(ListBoxTest, NoClickClearsTheSelection)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers mods;
        Qt::MouseButton button;
        bool belowTheLastEntry;
        int row;      // the entry clicked (when not below the last one)
        int selected; // 1-based position selected afterwards
    };
    const Case cases[] = {
        {"Ctrl+click on the selected entry", Qt::ControlModifier, Qt::LeftButton, false, 1, 2},
        {"click below the last entry", Qt::NoModifier, Qt::LeftButton, true, 0, 2},
        {"Ctrl+click below the last entry", Qt::ControlModifier, Qt::LeftButton, true, 0, 2},
        {"right click below the last entry", Qt::NoModifier, Qt::RightButton, true, 0, 2},
        {"Ctrl+click on another entry", Qt::ControlModifier, Qt::LeftButton, false, 2, 3},
        {"Shift+click on another entry", Qt::ShiftModifier, Qt::LeftButton, false, 0, 1},
        {"click on another entry", Qt::NoModifier, Qt::LeftButton, false, 0, 1},
    };
    for (const Case& c : cases) {
        list.SelectPosition(2);
        const QPoint at = c.belowTheLastEntry ? QPoint(40, 150) : Row(c.row);
        QTest::mouseClick(list.viewport(), c.button, c.mods, at);
        EXPECT_EQ(list.SelectedPosition(), c.selected) << c.what;
        EXPECT_EQ(list.selectedItems().size(), 1) << c.what;
    }
    // Ctrl+Space, which toggles an entry in a plain list, keeps it too.
    list.SelectPosition(2);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.SelectedPosition(), 2);
}

TEST_F(ListBoxTest, SelectionByCodeScrollsIntoViewAndRunsNoSignal)
{
    std::vector<std::string> many;
    for (int i = 1; i <= 100; ++i)
        many.push_back("ENTRY " + std::to_string(i));
    list.SetItems(many);
    int signals = 0;
    QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++signals; });
    QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++signals; });
    for (int p : {90, 3, 100, 50}) {
        list.SelectPosition(p);
        EXPECT_EQ(list.SelectedPosition(), p);
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(p - 1)))) << p;
    }
    EXPECT_EQ(signals, 0);
    list.SelectPosition(0); // the program may clear it
    EXPECT_EQ(list.SelectedPosition(), 0);
}

TEST_F(ListBoxTest, SelectIfListedLeavesTheSelectionForAPositionTheListLacks)
{
    // Three entries, the second selected.
    const struct {
        int position;
        int selected;
    } cases[] = {{0, 2}, {-1, 2}, {4, 2}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        list.SelectPosition(2);
        list.SelectIfListed(c.position);
        EXPECT_EQ(list.SelectedPosition(), c.selected) << c.position;
    }
}

TEST_F(ListBoxTest, NewEntriesStartAtTheTop)
{
    // A list scrolled down and filled with other entries (another Pokemon's partners or
    // places) shows their first entry at the top, as a cleared list does; the delayed
    // layout would otherwise keep the old scrolling as far as the new entries allow.
    auto entries = [](int n, const char* prefix) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(prefix + std::to_string(i));
        return out;
    };
    for (int next : {30, 100}) {
        list.SetItems(entries(100, "OLD "));
        QCoreApplication::processEvents();
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
        ASSERT_GT(list.verticalScrollBar()->value(), 0);
        list.SetItems(entries(next, "NEW "));
        QCoreApplication::processEvents();
        EXPECT_EQ(list.verticalScrollBar()->value(), 0) << next;
        EXPECT_EQ(list.indexAt(QPoint(1, 1)).row(), 0) << next;
    }
}

TEST(ListBoxesOfTheWindow, EveryListThatKeepsASelectionIsAListBox)
{
    ApplyQuenwickStyle(test::EnsureApp());
    test::ScopedWorkDir dir;
    test::PokemonWindow w;
    TFilterTypeForm& filter = *w.assembly->filterForm;
    QList<QListWidget*> lists = w.client.findChildren<QListWidget*>();
    for (QListWidget* l : filter.findChildren<QListWidget*>())
        if (!lists.contains(l))
            lists.push_back(l);
    ASSERT_GE(lists.size(), 6u); // the Pokemon list, three tab lists, the type lists
    for (QListWidget* l : lists)
        EXPECT_NE(qobject_cast<ListBox*>(l), nullptr) << l->objectName().toStdString();
}

} // namespace
} // namespace qw
