// The program's list box: no click takes its selection away, a selection made by code
// scrolls into view, and every list of the main window that must keep a selection is
// one.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <set>

#include "PokemonWindow.h"
#include "ProgramTest.h"
#include "UiTestApp.h"
#include "fixtures/Fixture.h"
#include "ui/App.h"
#include "ui/MainForm.h"
#include "ui/Style.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/map/MapExtForm.h"
#include "ui/pokemon/PokemonAssembly.h"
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
    TFilterTypeForm& filter = *w.assembly->filterForm();
    QList<QListWidget*> lists = w.client.findChildren<QListWidget*>();
    for (QListWidget* l : filter.findChildren<QListWidget*>())
        if (!lists.contains(l))
            lists.push_back(l);
    ASSERT_GE(lists.size(), 6u); // the Pokemon list, three tab lists, the type lists
    for (QListWidget* l : lists)
        EXPECT_NE(qobject_cast<ListBox*>(l), nullptr) << l->objectName().toStdString();
}

// Only the left button selects: a right or middle click, press, or double click on an
// entry of any list of the running program leaves its selection, the page, the species
// and the history as they were.
class ListsOfTheProgram : public test::ProgramTest {};

TEST_F(ListsOfTheProgram, OnlyTheLeftButtonSelects)
{
    // Two entries in the first species' evolutions and the first item's locations.
    DataSet set = test::MakeFixtureDataSet();
    set.evol[1].push_back({3, 1, 30, 0});
    set.mapdata[1000] = {50, "On the ground", set.objsort[1], 0, 2, 0};
    test::WriteFixtureArchive(set);
    auto w = StartProgram();
    ASSERT_TRUE(w->started);
    TMainForm* form = w->MainForm.get();
    form->updateTimer()->stop();
    form->show();
    form->UpdateAll();
    QWidget* ext = form->mapExtForm();
    QWidget* filter = form->pokemon()->filterForm();

    struct Press {
        const char* what;
        Qt::MouseButton button;
        bool doubleClick;
    };
    const Press presses[] = {{"right click", Qt::RightButton, false},
                             {"middle click", Qt::MiddleButton, false},
                             {"right double click", Qt::RightButton, true}};
    std::set<std::string> tried;
    auto tryVisibleLists = [&](const char* where) {
        QList<ListBox*> lists = form->findChildren<ListBox*>();
        lists += ext->findChildren<ListBox*>();
        lists += filter->findChildren<ListBox*>();
        for (ListBox* list : lists) {
            if (!list->isVisible() || list->count() == 0)
                continue;
            // An entry other than the selected one.
            const int selected = list->SelectedPosition();
            const int row = selected == 1 ? 1 : 0;
            if (row >= list->count())
                continue;
            const QPoint at = list->visualItemRect(list->item(row)).center();
            if (!list->viewport()->rect().contains(at))
                continue;
            tried.insert(list->objectName().toStdString());
            for (const Press& p : presses) {
                const int species = form->SelectedSpecies();
                const Page page = form->ActivePage();
                const bool back = form->view().BackButton->isEnabled();
                if (p.doubleClick)
                    QTest::mouseDClick(list->viewport(), p.button, {}, at);
                else
                    QTest::mouseClick(list->viewport(), p.button, {}, at);
                form->UpdateAll();
                const std::string trace =
                    std::string(where) + ", " + list->objectName().toStdString() + ", " + p.what;
                EXPECT_EQ(list->SelectedPosition(), selected) << trace;
                EXPECT_EQ(form->SelectedSpecies(), species) << trace;
                EXPECT_EQ(form->ActivePage(), page) << trace;
                EXPECT_EQ(form->view().BackButton->isEnabled(), back) << trace;
            }
        }
    };
    for (int t = 0; t <= static_cast<int>(InfoTab::Misc); ++t) {
        form->ActivateInfoTab(static_cast<InfoTab>(t));
        tryVisibleLists("Pokemon page");
    }
    for (int vk : {kVkF1 + 1, kVkF1 + 2, kVkF1 + 3}) { // F2 .. F4
        form->HandleGlobalKeyCode(vk, false);
        form->UpdateAll();
        tryVisibleLists("another page");
    }
    form->HandleGlobalKeyCode(kVkF1, false);
    form->UpdateAll();
    filter->show();
    tryVisibleLists("type filter");
    filter->hide();
    for (const char* name :
         {"PokemonList", "BreedingCompat", "PokeLocList", "EvolPokeList", "MapPokemonList",
          "MapItemList", "ItemList", "ItemLocList", "MapPlaces", "MoveList", "LearnedMoves"})
        EXPECT_TRUE(tried.count(name)) << name << " was not tried";
    EXPECT_TRUE(boxes.empty());
    StopProgram(std::move(w));
}

} // namespace
} // namespace qw
