// The main window on the fixture data: the refresh cycle, the program-wide keys, the
// banner, the logo and the picture unpacker up to shut-down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "map/Map.h"
#include "map/Obj.h"
#include "shell/ImgUnp.h"
#include "shell/MsgLine.h"
#include "shell/UnRAR.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapPage.h"
#include "ui/pokemon/AnimTimer.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonAssembly.h"

#include "ProgramTest.h"
#include "ui/pokemon/PokemonPage.h"
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "ui/widgets/NumericEdit.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class MainFormTest : public test::StartedProgramTest {
  protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        SetModalAnswerer([this](QDialog* d) {
            modals.push_back(d->objectName().toStdString());
            return 0;
        });
    }
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        SetModalAnswerer(nullptr);
    }
    void Start(bool pictures = false)
    {
        if (pictures)
            test::WriteFixturePictureArchives(".", 12);
        ASSERT_NO_FATAL_FAILURE(StartOn(test::MakeFixtureDataSet()));
    }
    // Starts the program with its window shown and active, as keys need.
    void StartActive()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(ActivateForm());
    }
    void WaitUnpacked()
    {
        for (int i = 0; i < 500 && !UnpackFinished; ++i)
            QTest::qWait(10);
        ASSERT_TRUE(UnpackFinished);
    }
    std::vector<std::string> modals;
};

} // namespace

TEST_F(MainFormTest, FunctionKeysSwitchPagesAndTabs)
{
    Start();
    struct Case {
        int vk;
        Page page;
        InfoTab tab;
    };
    const Case cases[] = {
        {kVkF1 + 1, Page::Moves, InfoTab::Quenwick},
        {kVkF1 + 7, Page::Moves, InfoTab::Quenwick},
        {kVkF1 + 2, Page::Items, InfoTab::Quenwick},
        {kVkF1 + 3, Page::Map, InfoTab::Quenwick},
        {kVkF1, Page::Pokemon, InfoTab::Quenwick},
        {kVkF1 + 7, Page::Pokemon, InfoTab::Stats},
        {kVkF1 + 11, Page::Pokemon, InfoTab::CatchRatio},
        {kVkF1 + 4, Page::Pokemon, InfoTab::Quenwick},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(form->HandleGlobalKeyCode(c.vk, false));
        EXPECT_EQ(form->ActivePage(), c.page) << c.vk;
        EXPECT_EQ(form->ActiveInfoTab(), c.tab) << c.vk;
    }
    EXPECT_TRUE(form->HandleGlobalKeyCode(kVkLeft, true)); // Back disabled: consumed, nothing
    EXPECT_FALSE(form->HandleGlobalKeyCode(kVkLeft, false));
    // A real key press that no control takes reaches the window.
    QTest::keyClick(form, Qt::Key_F3);
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormTest, EscEndsTheProgramAndTheDataFolderGoes)
{
    Start();
    EXPECT_TRUE(fs::exists("Data/names.txt"));
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
}

TEST_F(MainFormTest, RefreshCycleAgesTheMessageAndAdvancesTheLogo)
{
    Start();
    form->updateTimer()->stop();
    WaitUnpacked();
    int frame = form->logoFrameIndex();
    form->ShowMessageLine(form->MessageLine1(), "&gsearching for &yPIK");
    for (int i = 1; i <= 49; ++i)
        form->UpdateAll();
    EXPECT_EQ(form->banner().Line().MessageLine2, "&gsearching for &yPIK");
    form->UpdateAll();
    EXPECT_EQ(form->banner().Line().MessageLine2, kReadyText);
    EXPECT_EQ(form->logoFrameIndex(), (frame + 50) % 30);
    EXPECT_EQ(form->view().MsgLineImg->image(), form->banner().Line().picture);
}

TEST_F(MainFormTest, NestedUpdateAllRefreshesOnce)
{
    Start();
    form->updateTimer()->stop();
    int frame = form->logoFrameIndex();
    // A nested call made while the outer one processes events returns at once.
    QTimer::singleShot(0, form, [this] { form->UpdateAll(); });
    form->UpdateAll();
    EXPECT_EQ(form->logoFrameIndex(), (frame + 1) % 30);
    form->UpdateAll();
    EXPECT_EQ(form->logoFrameIndex(), (frame + 2) % 30);
}

TEST_F(MainFormTest, LogoClickOpensTheAboutBox)
{
    Start();
    QTest::mouseClick(form->view().OrqCurFrame, Qt::LeftButton);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0], "AboutForm");
}

TEST_F(MainFormTest, PictureArchivesAreUnpackedWithProgressAndNamedOnTheBanner)
{
    Start(true);
    WaitUnpacked();
    QTest::qWait(60);
    // The label follows each archive's start; the banner names the program again at
    // the end.
    EXPECT_EQ(form->view().UnpackProgressLbl->text(), "Unpacking animations...");
    EXPECT_EQ(form->MessageLine1(), "quenwick");
    EXPECT_EQ(UnpackArchiveNumber, 2);
    EXPECT_TRUE(fs::exists("Data/Crystal/~~~~0012.bmp"));
    EXPECT_TRUE(fs::exists("Data/Anim/012-02.bmp"));
    EXPECT_FALSE(form->view().ImgUnpPanel->isVisible());
    EXPECT_TRUE(form->view().Banner->isVisible());
}

TEST_F(MainFormTest, ClosingWhileUnpackingSkipsTheSecondArchive)
{
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    test::WriteFixturePictureArchives(".", 251);
    // Stop the unpacker at once: the current entry finishes, the second archive is not
    // started, and the final callback runs while the shut-down processes events.
    w = StartProgram();
    ASSERT_TRUE(w->started);
    StopProgram(std::move(w));
    EXPECT_TRUE(UnpackFinished);
    EXPECT_FALSE(fs::exists("Data/Anim"));
}

TEST_F(MainFormTest, WithoutTheAnimationArchiveTheSpeciesShowWithoutAnError)
{
    Start();
    WaitUnpacked();
    for (int i = 0; i < 5; ++i)
        form->UpdateAll();
    form->SelectSpecies(25, false);
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), 25);
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    EXPECT_FALSE(form->anim()->TimerActive());
}

TEST_F(MainFormTest, OnCrystalTheAnimationPlaysOnSelectionOnceUnpacked)
{
    Start(true);
    WaitUnpacked();
    QTest::qWait(60);
    form->SelectSpecies(3, false);
    form->UpdateAll();
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    EXPECT_TRUE(form->anim()->TimerActive());
    EXPECT_EQ(form->anim()->Anim().AnimEntryCount(), 3);
    // Enter starts it again.
    form->anim()->StopAnimTimer();
    EXPECT_TRUE(form->HandleGlobalKeyCode(kVkReturn, false));
    EXPECT_TRUE(form->anim()->TimerActive());
    // 3 entries up to tick 10, started at -4: about 0.4 s.
    for (int i = 0; i < 100 && form->anim()->TimerActive(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(form->anim()->TimerActive()); // played to its last entry
}

TEST_F(MainFormTest, AHeldItemLinkOpensTheItemsPageOnThatItem)
{
    Start();
    ASSERT_EQ(form->itemsPage()->ItemList->count(), kItemListCount);
    EXPECT_EQ(form->itemsPage()->ItemList->currentRow(), 0);
    EXPECT_EQ(form->itemsPage()->ItemList->item(0)->text().toStdString(),
              form->model().Store().NameOfItem(form->model().Store().ItemAtListPosition(1)));
    // Species 5 of the fixture holds item 6 in its first slot.
    form->SelectSpecies(5, false);
    form->UpdateAll();
    auto* link = form->pokemon()->misc.ObjHeld[0];
    ASSERT_EQ(link->text().toStdString(), form->model().Store().NameOfItem(6));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Items);
    ASSERT_GE(form->itemsPage()->ItemList->currentRow(), 0);
    EXPECT_EQ(form->itemsPage()->ItemList->currentItem()->text().toStdString(),
              form->model().Store().NameOfItem(6));
    EXPECT_TRUE(boxes.empty());
}

// The Items and Map pages are built when first shown. Shown for the first time after the
// game changed, each shows its controls (those made hidden stay hidden), lists the game
// in force and selects what a page made at start would after the switch: the start's
// first entry where the new game lists it, else the new game's first entry.
TEST_F(MainFormTest, PagesBuiltWhenFirstShownActAsIfMadeAtStart)
{
    Start();
    const DataStore& ds = form->model().Store();
    form->SetGameInForce(Game::Red);
    auto kept = [](const std::vector<std::string>& before, const std::vector<std::string>& now) {
        for (std::size_t k = 0; k < now.size(); ++k)
            if (!before.empty() && now[k] == before[0])
                return now[k];
        return now.empty() ? std::string() : now[0];
    };
    form->ActivatePage(Page::Items);
    form->UpdateAll();
    ItemsPage* items = form->itemsPage();
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->ItemList->isVisibleTo(form));
    EXPECT_FALSE(items->ItemMoveName->isVisibleTo(form)); // made hidden, stays hidden
    const std::vector<std::string> redItems = ItemListEntries(ds, Game::Red);
    ASSERT_EQ(items->ItemList->count(), static_cast<int>(redItems.size()));
    EXPECT_EQ(items->ItemList->currentItem()->text().toStdString(),
              kept(ItemListEntries(ds, Game::Crystal), redItems));

    form->ActivatePage(Page::Map);
    form->UpdateAll();
    MapPage* map = form->mapPage();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->MapPlaces->isVisibleTo(form));
    const std::vector<std::string> redPlaces = MapPlacesEntries(ds, Game::Red);
    ASSERT_EQ(map->MapPlaces->count(), static_cast<int>(redPlaces.size()));
    EXPECT_EQ(map->MapPlaces->currentItem()->text().toStdString(),
              kept(MapPlacesEntries(ds, Game::Crystal), redPlaces));
    EXPECT_TRUE(boxes.empty());
}

// A refresh that fails reports its error once: what it was for counts as shown, so the
// ticks after it do not raise the same error again, and another species shows again.
TEST_F(MainFormTest, AFailedRefreshShowsOneBoxAndTheWindowGoesOn)
{
    struct Case {
        const char* what;
        void (*damage)(DataSet&);
    };
    const Case cases[] = {
        {"evolution target 252",
         [](DataSet& set) {
             set.evol[25] = {{252, 1, 16, 0}};
         }},
        {"pre-evolution 255", [](DataSet& set) { set.evolfrom[25] = 255; }},
    };
    for (const Case& c : cases) {
        DataSet set = test::MakeFixtureDataSet();
        c.damage(set);
        test::WriteFixtureArchive(set);
        boxes.clear();
        w = StartProgram();
        ASSERT_TRUE(w->started) << c.what;
        form = w->MainForm.get();
        form->show();
        form->SelectSpecies(25, false);
        QTest::qWait(500); // about ten ticks of the window's timer
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text.toStdString(), "Range check error.") << c.what;
        form->SelectSpecies(4, false);
        QTest::qWait(200);
        EXPECT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(form->pokemonPage()->PokemonName->text().toStdString(),
                  test::FixtureSpeciesName(4))
            << c.what;
        StopProgram(std::move(w));
        form = nullptr;
    }
}

// A program-wide key acts once wherever it is typed: the control that handled it keeps
// it, so it never climbs to the window's own handler to run a second time.
TEST_F(MainFormTest, ProgramWideKeysActOnceFromTheSearchBoxTheListAndTheEdits)
{
    ASSERT_NO_FATAL_FAILURE(StartActive());
    form->updateTimer()->stop();
    form->UpdateAll();
    PokemonAssembly& p = *form->pokemon();
    struct Target {
        const char* name;
        InfoTab tab;
        QWidget* widget;
    };
    const Target targets[] = {
        {"search box", InfoTab::Quenwick, p.page.PokeQSearchBox},
        {"Pokemon list", InfoTab::Quenwick, p.page.PokemonList},
        {"stats level", InfoTab::Stats, p.stats.PokeStatsLevel},
        {"catch ratio level", InfoTab::CatchRatio, p.catchRatio.PokeYourLevel},
    };
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int back, forward; // the clicks it makes
    };
    const Key keys[] = {{Qt::Key_Left, Qt::AltModifier, 1, 0},
                        {Qt::Key_Right, Qt::AltModifier, 0, 1},
                        {Qt::Key_F5, Qt::NoModifier, 0, 0},
                        {Qt::Key_F9, Qt::NoModifier, 0, 0},
                        {Qt::Key_Return, Qt::NoModifier, 0, 0}};
    // Counts the key reaching the main window's own key handler.
    struct WindowKeys : QObject {
        Qt::Key key = Qt::Key_unknown;
        int reached = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o->objectName() == "MainForm" && e->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(e)->key() == key)
                ++reached;
            return false;
        }
    } window;
    form->installEventFilter(&window);
    int back = 0, forward = 0;
    QObject::connect(form->view().BackButton, &QToolButton::clicked, [&] { ++back; });
    QObject::connect(form->view().ForwardButton, &QToolButton::clicked, [&] { ++forward; });
    for (const Target& t : targets)
        for (const Key& k : keys) {
            form->ActivatePage(Page::Pokemon);
            form->ActivateInfoTab(t.tab);
            if (t.tab == InfoTab::Stats) // the level shows with the calculator
                QTest::mouseClick(p.stats.StatsPages, Qt::LeftButton, {},
                                  p.stats.StatsPages->tabRect(2).center());
            form->view().BackButton->setEnabled(true);
            form->view().ForwardButton->setEnabled(true);
            t.widget->setFocus();
            ASSERT_TRUE(t.widget->hasFocus()) << t.name;
            back = forward = 0;
            window.key = k.key;
            window.reached = 0;
            QTest::keyClick(t.widget, k.key, k.mods);
            EXPECT_EQ(back, k.back) << t.name << " key " << k.key;
            EXPECT_EQ(forward, k.forward) << t.name << " key " << k.key;
            EXPECT_EQ(window.reached, 0) << t.name << " key " << k.key;
        }
    form->removeEventFilter(&window);
    EXPECT_TRUE(boxes.empty());
}

// Alt and an information tab's underlined letter pick that tab in the window, as the
// pages' letters pick the pages.
TEST_F(MainFormTest, AltLettersPickTheInformationTabs)
{
    ASSERT_NO_FATAL_FAILURE(StartActive());
    const std::pair<Qt::Key, InfoTab> cases[] = {{Qt::Key_S, InfoTab::Stats},
                                                 {Qt::Key_B, InfoTab::Breeding},
                                                 {Qt::Key_C, InfoTab::CatchRatio},
                                                 {Qt::Key_W, InfoTab::Quenwick}};
    for (auto [key, tab] : cases) {
        QTest::keyClick(form, key, Qt::AltModifier);
        EXPECT_EQ(form->ActiveInfoTab(), tab) << key;
    }
    QTest::keyClick(form, Qt::Key_M, Qt::AltModifier); // &Moves, the page
    EXPECT_EQ(form->ActivePage(), Page::Moves);
}

// The Tab key walks each tab sheet's controls in the order of the layout: by rows
// from the top, left to right within a row (a group or panel stands for the controls
// in it).
TEST_F(MainFormTest, TabKeyFollowsTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(StartActive());
    form->updateTimer()->stop();
    form->SelectSpecies(1, false);
    form->UpdateAll();
    PokemonAssembly& p = *form->pokemon();
    const std::pair<InfoTab, QWidget*> sheets[] = {
        {InfoTab::Evolution, form->view().EvolutionTab},
        {InfoTab::Stats, form->view().StatsTab},
        {InfoTab::Breeding, form->view().BreedingTab},
        {InfoTab::CatchRatio, form->view().CatchRatioTab},
        {InfoTab::Misc, form->view().MiscTab}};
    for (auto [tab, sheet] : sheets) {
        form->ActivateInfoTab(tab);
        if (tab == InfoTab::Stats) // the calculator's controls too
            QTest::mouseClick(p.stats.StatsPages, Qt::LeftButton, {},
                              p.stats.StatsPages->tabRect(2).center());
        QWidget* first = sheet->nextInFocusChain();
        while (first != sheet && !(sheet->isAncestorOf(first) && first->isVisible() &&
                                   (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        if (first == sheet)
            continue; // nothing on it takes the focus
        first->setFocus();
        std::vector<QWidget*> units;
        for (int i = 0; i < 40; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!f || !sheet->isAncestorOf(f))
                break;
            QWidget* unit = f;
            while (unit->parentWidget() != sheet)
                unit = unit->parentWidget();
            if (std::find(units.begin(), units.end(), unit) != units.end())
                break; // round once
            units.push_back(unit);
            QTest::keyClick(f, Qt::Key_Tab);
        }
        std::string shown;
        for (QWidget* u : units)
            shown += u->objectName().toStdString() + " ";
        for (std::size_t i = 1; i < units.size(); ++i) {
            const QPoint a = units[i - 1]->pos(), b = units[i]->pos();
            const bool sameRow = std::abs(a.y() - b.y()) < 8;
            EXPECT_TRUE(sameRow ? b.x() > a.x() : b.y() > a.y()) << shown;
        }
    }
}

TEST_F(MainFormTest, LettersTypedIntoTheListBuildOneSearchAcrossTicks)
{
    ASSERT_NO_FATAL_FAILURE(StartActive());
    form->updateTimer()->stop();
    form->UpdateAll();
    PokemonAssembly& p = *form->pokemon();
    p.page.PokemonList->setFocus();
    form->UpdateAll();
    for (const char c : std::string("pik")) {
        QTest::keyClick(QApplication::focusWidget(), c);
        form->UpdateAll(); // a refresh tick between two keys
    }
    EXPECT_EQ(p.page.PokeQSearchBox->text(), "PIK");
    EXPECT_EQ(QApplication::focusWidget(), p.page.PokeQSearchBox);
}
