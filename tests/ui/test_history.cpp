// The navigation history in the main window on the fixture data: the jumps that record
// a view, Back and Forward by button and by Alt+arrow with their hints, what a restore
// brings back (order, selection, tab counted among the visible tabs), and a Back run
// inside the refresh's own event processing.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "data/Text.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "moves/Moves.h"
#include "pokemon/PokeListLogic.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapImage.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/moves/PokeMovesTab.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/widgets/GlyphButton.h"
#include "ui/widgets/ListBox.h"

#include "ProgramTest.h"

using namespace qw;

namespace {

class HistoryTest : public test::StartedProgramTest {
  protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        Start(test::MakeFixtureDataSet());
    }
    void Start(const DataSet& set)
    {
        ASSERT_NO_FATAL_FAILURE(StartOn(set));
        form->updateTimer()->stop(); // the tests tick themselves
        ASSERT_TRUE(ActivateForm());
    }
    PokemonPage& page() { return *form->pokemonPage(); }
    QString Name(int s) const { return FromAnsi(form->model().Store().SpeciesName(s)); }
    // The user's view: species s on tab t, made without a jump.
    void Show(int s, InfoTab t)
    {
        form->SelectSpecies(s, true);
        form->UpdateAll();
        form->ActivateInfoTab(t);
        form->UpdateAll();
    }
    QString BackHint() const { return form->view().BackButton->toolTip(); }
    QString ForwardHint() const { return form->view().ForwardButton->toolTip(); }
    void AltKey(Qt::Key key) { QTest::keyClick(page().PokemonList, key, Qt::AltModifier); }
};

} // namespace

TEST_F(HistoryTest, EvolutionJumpsWalkBackAndForwardWithHintsNamingTheTarget)
{
    GlyphButton* back = form->view().BackButton;
    GlyphButton* forward = form->view().ForwardButton;
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(BackHint().isEmpty());
    EXPECT_TRUE(ForwardHint().isEmpty());

    Show(1, InfoTab::Evolution);
    ClickLabel* into = form->pokemon()->evolutions.EvolPokeName;
    QTest::mouseClick(into, Qt::LeftButton); // 1 -> 2
    ASSERT_EQ(form->SelectedSpecies(), 2);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(BackHint(), "Back to " + Name(1));
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(ForwardHint().isEmpty());
    QTest::mouseClick(into, Qt::LeftButton); // 2 -> 3
    ASSERT_EQ(form->SelectedSpecies(), 3);
    EXPECT_EQ(BackHint(), "Back to " + Name(2));

    AltKey(Qt::Key_Left);
    EXPECT_EQ(form->SelectedSpecies(), 2);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Evolution);
    EXPECT_EQ(BackHint(), "Back to " + Name(1));
    EXPECT_EQ(ForwardHint(), "Forward to " + Name(3));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(form->SelectedSpecies(), 1);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(BackHint().isEmpty());
    EXPECT_EQ(ForwardHint(), "Forward to " + Name(2));
    AltKey(Qt::Key_Left); // nothing left to go back to
    EXPECT_EQ(form->SelectedSpecies(), 1);

    AltKey(Qt::Key_Right);
    EXPECT_EQ(form->SelectedSpecies(), 2);
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(form->SelectedSpecies(), 3);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(ForwardHint().isEmpty());
    AltKey(Qt::Key_Right);
    EXPECT_EQ(form->SelectedSpecies(), 3);

    // A jump after going back drops the way forward.
    AltKey(Qt::Key_Left);
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(form->pokemon()->evolutions.EvolvesFrom, Qt::LeftButton); // 2 -> 1
    EXPECT_EQ(form->SelectedSpecies(), 1);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(BackHint(), "Back to " + Name(2));
    AltKey(Qt::Key_Left);
    EXPECT_EQ(form->SelectedSpecies(), 2);
    EXPECT_EQ(ForwardHint(), "Forward to " + Name(1));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, RestoringBringsBackTheOrderTheSelectionAndTheTab)
{
    page().PokeSortBtnClick(kOrderAlphabetical);
    Show(40, InfoTab::Stats);
    const int row = page().PokemonList->currentRow();
    form->HistoryPush();
    page().PokeOffSortBtn->click();
    Show(7, InfoTab::Breeding);
    ASSERT_EQ(page().ListState().CurrentListOrder, kOrderOfficial);

    form->HistoryBack();
    EXPECT_EQ(page().ListState().CurrentListOrder, kOrderAlphabetical);
    EXPECT_TRUE(page().PokeAlphaSortBtn->isChecked());
    EXPECT_EQ(page().PokemonList->currentRow(), row);
    EXPECT_EQ(form->SelectedSpecies(), 40);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Stats);
    form->HistoryForward();
    EXPECT_TRUE(page().PokeOffSortBtn->isChecked());
    EXPECT_EQ(form->SelectedSpecies(), 7);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Breeding);
}

TEST_F(HistoryTest, TheTabNumberCountsOnlyTheTabsThatShow)
{
    // The Unown tab shows only for species 201, so "Battle chart" is the tenth visible
    // tab of every other species and the Unown tab the tenth of 201.
    Show(201, InfoTab::Unown);
    const HistoryEntry unown = form->CaptureView();
    EXPECT_EQ(unown, (HistoryEntry{0, kOrderOfficial, 200, 9, 0}));
    Show(1, InfoTab::TabSheet1);
    const HistoryEntry chart = form->CaptureView();
    EXPECT_EQ(chart, (HistoryEntry{0, kOrderOfficial, 0, 9, 0}));
    Show(5, InfoTab::Stats);
    EXPECT_EQ(form->CaptureView().Tab, 3);

    form->RestoreView(unown);
    EXPECT_EQ(form->SelectedSpecies(), 201);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Unown);
    form->RestoreView(chart);
    EXPECT_EQ(form->SelectedSpecies(), 1);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::TabSheet1);
    // A position the list no longer has selects nothing, and the rest goes on.
    form->RestoreView({0, kOrderOfficial, 251, 3, 0});
    EXPECT_EQ(form->SelectedSpecies(), 0);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Stats);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, BackDuringARefreshSelectsTheTabOnceTheRefreshHasShownThePokemon)
{
    // Alt+Left arrives while UpdateAll processes events: the restore's own refresh
    // returns at once, so the Unown tab is not showing yet when the restore wants it.
    Show(201, InfoTab::Unown);
    form->HistoryPush();
    Show(5, InfoTab::Stats);
    ASSERT_FALSE(form->view().InfoTabs->isTabVisible(static_cast<int>(InfoTab::Unown)));

    QApplication::postEvent(page().PokemonList,
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier));
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), 201);
    EXPECT_TRUE(form->view().InfoTabs->isTabVisible(static_cast<int>(InfoTab::Unown)));
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Unown);
    EXPECT_EQ(ForwardHint(), "Forward to " + Name(5));

    // The same through a queued Back, and the way forward.
    QTimer::singleShot(0, form, [this] { form->HistoryForward(); });
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), 5);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Stats);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, TheHeldItemLinkAndTheQuickSearchRecordNothing)
{
    Show(5, InfoTab::Misc); // the fixture gives every fifth species a held item
    QTest::mouseClick(form->pokemon()->misc.ObjHeld[0], Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Items);
    form->ActivatePage(Page::Pokemon);
    QTest::keyClicks(page().PokemonList, "MON");
    form->UpdateAll();
    EXPECT_FALSE(form->view().BackButton->isEnabled());
    EXPECT_EQ(form->History().HistoryLast, 0);
}

TEST_F(HistoryTest, TheMapPagesJumpsComeBackWithTheirPlaceAndLocationChosen)
{
    // Species 1 is found at places 4 and 21; one item lies at place 34.
    LocationTab* loc = form->locationTab();
    ItemsPage* items = form->itemsPage();
    MapPage* map = form->mapPage();
    TMapExtForm* ext = form->mapExtForm();
    const DataStore& ds = form->model().Store();
    auto place = [&](int pos) { return FromAnsi(ds.PlaceTitle(ds.PlaceAtMapPos(pos))); };

    Show(1, InfoTab::Location);
    loc->SelectLocationPosition(2);
    form->UpdateAll();
    QTest::mouseClick(loc->PokeLoc, Qt::LeftButton); // the place link
    ASSERT_EQ(form->ActivePage(), Page::Map);
    EXPECT_EQ(BackHint(), "Back to " + Name(1));

    map->SelectPlace(ds.MapPosOfPlace(34)); // a map click: no record
    form->UpdateAll();
    ASSERT_EQ(ext->MapItemList->count(), 1);
    ext->MapItemList->setCurrentRow(0);
    ext->MapItemListClick(); // the extension window's item
    ASSERT_EQ(form->ActivePage(), Page::Items);
    const int itemRow = items->ItemList->currentRow();
    const int locRow = items->ItemLocList->currentRow();
    EXPECT_EQ(BackHint(), "Back to " + place(ds.MapPosOfPlace(34)));
    const QString itemName = items->ItemList->currentItem()->text();

    form->UpdateAll();
    QTest::mouseClick(items->ItemLoc, Qt::LeftButton); // the item's place link
    ASSERT_EQ(form->ActivePage(), Page::Map);
    EXPECT_EQ(BackHint(), "Back to " + itemName);

    // Back through all three, each on its page with both of its lists as they were.
    QTest::mouseClick(form->view().BackButton, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_FALSE(ext->isVisible());
    EXPECT_EQ(items->ItemList->currentRow(), itemRow);
    EXPECT_EQ(items->ItemLocList->currentRow(), locRow);
    EXPECT_EQ(ForwardHint(), "Forward to " + place(ds.MapPosOfPlace(34)));
    QTest::mouseClick(form->view().BackButton, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_TRUE(ext->isVisible());
    EXPECT_EQ(map->SelectedPlace(), ds.MapPosOfPlace(34));
    EXPECT_EQ(ForwardHint(), "Forward to " + itemName);
    QTest::mouseClick(form->view().BackButton, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(form->SelectedSpecies(), 1);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Location);
    EXPECT_EQ(loc->SelectedLocationPosition(), 2);
    form->UpdateAll();
    EXPECT_EQ(loc->PokeLoc->text().toStdString(), ds.PlaceListText(21));

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form->view().ForwardButton, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_EQ(map->SelectedPlace(), ds.MapPosOfPlace(34));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, AMapClickAndTheOtherPagesSearchBoxesRecordNothing)
{
    QTest::keyClick(form, Qt::Key_F4);
    MapPage* map = form->mapPage();
    const int before = map->SelectedPlace();
    QTest::mousePress(map->MapImg, Qt::LeftButton, {}, QPoint(400, 60));
    form->UpdateAll();
    EXPECT_NE(map->SelectedPlace(), before); // the click chose another place
    QTest::keyClick(form, Qt::Key_F3);
    QTest::keyClicks(form->itemsPage()->ItemQSearchBox, "TM");
    form->UpdateAll();
    QTest::keyClick(form, Qt::Key_F2);
    QTest::keyClicks(form->moves()->page()->MoveQSearchBox, "SU");
    form->UpdateAll();
    EXPECT_FALSE(form->view().BackButton->isEnabled());
    EXPECT_EQ(form->History().HistoryLast, 0);
    EXPECT_TRUE(boxes.empty());
}

namespace {

void ClickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

TEST_F(HistoryTest, TheMovesPageComesBackInItsOrderOnItsCrossReferenceTab)
{
    // The fixture's TM/HM numbers 1..57 teach moves 4, 8, ..., 228.
    MovesAssembly* moves = form->moves();
    MovesPage* page = moves->page();
    const DataStore& ds = form->model().Store();
    auto moveName = [&](int m) { return FromAnsi(ds.Move(m).name); };

    Show(4, InfoTab::PokeMoves);
    QListWidget* learnable = moves->movesTab()->LearnableMoves;
    ASSERT_GT(learnable->count(), 0);
    ClickRow(learnable, 0); // a TM/HM row of the moves tab
    ASSERT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(BackHint(), "Back to " + Name(4));
    const int taught = page->SelectedMove();

    page->MoveTmHmSortBtn->click(); // the user's own changes: no record
    page->SetCrossRefTab(kCrossRefTmHm);
    form->UpdateAll();
    ASSERT_EQ(page->SelectedMove(), taught);
    ASSERT_GT(page->MoveXRef->count(), 0);
    ClickRow(page->MoveXRef, 0); // a species of the cross references
    ASSERT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(BackHint(), "Back to " + moveName(taught)); // named in the TM/HM order

    AltKey(Qt::Key_Left);
    EXPECT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(moves->state().MoveListOrder, kMoveOrderTmHm);
    EXPECT_TRUE(page->MoveTmHmSortBtn->isChecked());
    EXPECT_EQ(page->CrossRefTab(), kCrossRefTmHm);
    EXPECT_EQ(page->SelectedMove(), taught);
    AltKey(Qt::Key_Left);
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(form->SelectedSpecies(), 4);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::PokeMoves);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, AViewLabelledOutsideItsTableReadsUnknownAndTheHistoryGoesOn)
{
    // HM07, the last row of the Moves page in the GSC numbering, has no row in RBY's.
    MovesPage* page = form->moves()->page();
    form->ActivatePage(Page::Moves);
    page->MoveTmHmSortBtn->click();
    page->SelectPosition(kGscTmHmCount);
    form->UpdateAll();
    const HistoryEntry hm07 = form->CaptureView();
    ASSERT_EQ(hm07, (HistoryEntry{1, kMoveOrderTmHm, kGscTmHmCount - 1, 0, 0}));
    form->HistoryPush();
    form->RestoreView({0, kOrderOfficial, 9, 0, 0});
    form->HistoryPush();
    form->RestoreView({0, kOrderOfficial, 19, 0, 0});

    form->ActivatePage(Page::Moves);
    page->MoveRBYBtn->click(); // the RBY numbering
    ASSERT_EQ(form->model().Versions().TmMode, kTmModeRby);
    form->RestoreView({0, kOrderOfficial, 19, 0, 0});
    form->HistoryBack(); // the hint of the view before is looked up in RBY
    EXPECT_EQ(form->SelectedSpecies(), 10);
    EXPECT_EQ(BackHint(), "Back to Unknown ?!?");
    EXPECT_TRUE(boxes.empty());
    // The walk goes on: that view restored selects no row of the shorter list.
    form->HistoryBack();
    EXPECT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(page->MoveList->count(), kRbyTmHmCount);
    EXPECT_EQ(page->SelectedMove(), 0);
    EXPECT_EQ(ForwardHint(), "Forward to " + Name(10));
    form->HistoryForward();
    EXPECT_EQ(form->SelectedSpecies(), 10);
    EXPECT_TRUE(boxes.empty());
}

namespace {

// The item at list position 151 lies at places 1 and 60.
class HistoryItemsTest : public HistoryTest {
  protected:
    static constexpr int kTwoPlaces = 151;
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        DataSet d = test::MakeFixtureDataSet();
        const Byte item = d.objsort[kTwoPlaces];
        d.mapdata[600] = {1, "Hidden", item, 0, 2, 0};
        d.mapdata[601] = {60, "Hidden", item, 3, 2, 0};
        Start(d);
    }
};

} // namespace

TEST_F(HistoryItemsTest, AnItemRestoredDuringARefreshGetsItsLocationOnceTheListIsFilled)
{
    ItemsPage* items = form->itemsPage();
    form->ActivatePage(Page::Items);
    const int k = kTwoPlaces;
    items->SelectItemPosition(k);
    form->UpdateAll();
    ASSERT_EQ(items->ItemLocList->count(), 2);
    items->SelectLocationPosition(2);
    const HistoryEntry second = form->CaptureView();
    ASSERT_EQ(second, (HistoryEntry{2, 0, k - 1, 0, 1}));
    items->SelectItemPosition(1); // the page shows another item
    form->UpdateAll();
    form->ActivatePage(Page::Pokemon);
    form->UpdateAll();

    // Restored inside UpdateAll's event processing: the refresh fills the location
    // list of the item after the restore has run.
    QTimer::singleShot(0, form, [&] { form->RestoreView(second); });
    form->UpdateAll();
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_EQ(items->SelectedItemPosition(), k);
    EXPECT_EQ(items->SelectedLocationPosition(), 2);
    EXPECT_TRUE(boxes.empty());
}

namespace {

// Species 133 evolves three ways, into 134, 135 and 136.
class HistoryEvolutionTest : public HistoryTest {
  protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        DataSet d = test::MakeFixtureDataSet();
        d.evol[133] = {{134, 3, 82, 0}, {135, 1, 20, 2}, {136, 6, 0, 0}};
        d.evol[134] = {};
        for (int t : {134, 135, 136})
            d.evolfrom[t] = 133;
        Start(d);
    }
};

} // namespace

TEST_F(HistoryEvolutionTest, TheLinkBackChoosesTheEntryLeadingBackAlsoInsideARefresh)
{
    EvolutionTab& tab = form->pokemon()->evolutions;
    Show(136, InfoTab::Evolution);
    tab.GoToFromEvolClick();
    EXPECT_EQ(form->SelectedSpecies(), 133);
    EXPECT_EQ(tab.EvolPokeList->SelectedPosition(), 3);

    Show(135, InfoTab::Evolution);
    QTimer::singleShot(0, form, [&] { tab.GoToFromEvolClick(); }); // run by UpdateAll
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), 133);
    EXPECT_EQ(tab.EvolPokeList->SelectedPosition(), 2);
    EXPECT_EQ(BackHint(), "Back to " + Name(135));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, ACrossReferenceClickInsideARefreshSelectsTheMoveInTheSpeciesOwnList)
{
    MovesAssembly* moves = form->moves();
    MovesPage* page = moves->page();
    const DataStore& ds = form->model().Store();
    QTest::keyClick(form, Qt::Key_F2);
    page->SetCrossRefTab(kCrossRefLearn);
    // A move and a learner of it whose learnset has the move below its first row.
    int row = 0, species = 0, expected = 0;
    for (int p = 1; p <= page->MoveList->count() && row == 0; ++p) {
        page->SelectPosition(p);
        form->UpdateAll();
        const std::vector<std::string> names = page->MoveXRef->Texts();
        for (int r = 1; r <= static_cast<int>(names.size()) && row == 0; ++r) {
            const int s = SpeciesByName(ds, names[static_cast<std::size_t>(r - 1)]);
            const int at = LearnedMovesRowOf(ds, kVersionCrystal, s, page->SelectedMove());
            if (s != 1 && at > 1) {
                row = r;
                species = s;
                expected = at;
            }
        }
    }
    ASSERT_NE(row, 0);
    const QString move = FromAnsi(ds.Move(page->SelectedMove()).name);
    page->MoveXRef->SelectPosition(row);
    QTimer::singleShot(0, form, [&] { moves->MoveXRefClick(); }); // run by UpdateAll
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), species);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::PokeMoves);
    EXPECT_EQ(moves->movesTab()->LearnedMoves->SelectedPosition(), expected);
    EXPECT_EQ(BackHint(), "Back to " + move);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, ABreedingPartnerClickInsideARefreshChoosesTheSpeciesLeft)
{
    BreedingTab& tab = form->pokemon()->breeding;
    // A partner in whose own list the species left is not the first entry, found by
    // clicks made outside a refresh.
    int s = 0, row = 0, expected = 0;
    for (int c = 1; c <= 40 && expected <= 1; ++c) {
        Show(c, InfoTab::Breeding);
        for (int r = tab.BreedingCompat->count(); r >= 1 && expected <= 1; --r) {
            tab.BreedingCompat->SelectPosition(r);
            tab.BreedingCompatClick();
            expected = tab.BreedingCompat->SelectedPosition();
            form->HistoryBack();
            s = c;
            row = r;
        }
    }
    ASSERT_GT(expected, 1);
    Show(s, InfoTab::Breeding);
    tab.BreedingCompat->SelectPosition(row);
    const int partner = SpeciesByName(form->model().Store(), tab.BreedingCompat->SelectedText());

    QTimer::singleShot(0, form, [&] { tab.BreedingCompatClick(); }); // run by UpdateAll
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), partner);
    EXPECT_EQ(tab.BreedingCompat->SelectedPosition(), expected);
    EXPECT_EQ(BackHint(), "Back to " + Name(s));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, AButtonThatItsOwnClickDisablesLeavesTheFocusAndTheViewAlone)
{
    // Text in the quick-search box that leads to another species: were the focus handed
    // on to the box when the clicked button is disabled, its entering would search it
    // again and undo the restore.
    const QString typed = Name(10).left(3);
    page().PokemonList->setFocus();
    QTest::keyClicks(page().PokemonList, typed.left(1)); // the list hands the key to the box
    QTest::keyClicks(page().PokeQSearchBox, typed.mid(1));
    ASSERT_EQ(page().PokeQSearchBox->text(), typed);
    ASSERT_EQ(form->SelectedSpecies(), 10);
    Show(1, InfoTab::Evolution);
    page().PokemonList->setFocus();
    QTest::mouseClick(form->pokemon()->evolutions.EvolPokeName, Qt::LeftButton); // 1 -> 2
    ASSERT_EQ(form->SelectedSpecies(), 2);

    struct Case {
        GlyphButton* button;
        int shown;
    };
    const Case cases[] = {{form->view().BackButton, 1}, {form->view().ForwardButton, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        ASSERT_TRUE(c.button->isEnabled());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_FALSE(c.button->isEnabled()); // the end of the history
        EXPECT_EQ(form->SelectedSpecies(), c.shown);
        EXPECT_TRUE(page().PokemonList->hasFocus());
        form->UpdateAll();
        EXPECT_EQ(form->SelectedSpecies(), c.shown);
        EXPECT_EQ(form->pokemon()->page.LastView().species, c.shown);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, ARestoreThatSelectsNothingShowsThePagesPlaceholders)
{
    // Each case shows an entry, then restores a view whose position the list no longer
    // has: nothing of the entry shown before may stay on screen.
    MovesPage* moves = form->moves()->page();
    struct Case {
        const char* what;
        std::function<void()> restore;
        std::function<void()> expectNothingShown;
    };
    const Case cases[] = {
        {"Pokemon page, a position past the list",
         [&] {
             Show(5, InfoTab::Evolution);
             form->RestoreView({0, kOrderOfficial, kSpeciesCount, 1, 0});
         },
         [&] {
             EXPECT_EQ(form->SelectedSpecies(), 0);
             EXPECT_EQ(page().PokemonName->text(), "NAME");
             EXPECT_TRUE(page().PokemonNr->text().isEmpty());
             EXPECT_TRUE(page().Diz->text().isEmpty());
             EXPECT_TRUE(page().Line[0]->text().isEmpty());
             EXPECT_FALSE(page().PokemonImage->isVisible());
             // The information tabs, which would show the species before, hide.
             EXPECT_FALSE(form->view().InfoTabs->isVisible());
             EXPECT_FALSE(form->pokemon()->evolutions.EvolPokeName->isVisible());
         }},
        {"Moves page, HM07 in the RBY numbering",
         [&] {
             form->ActivatePage(Page::Moves);
             moves->MoveTmHmSortBtn->click();
             moves->SelectPosition(kGscTmHmCount);
             form->UpdateAll();
             const HistoryEntry hm07 = form->CaptureView();
             moves->MoveRBYBtn->click();
             form->RestoreView(hm07);
         },
         [&] {
             EXPECT_EQ(moves->SelectedMove(), 0);
             EXPECT_TRUE(moves->CurMoveName->text().isEmpty());
             EXPECT_FALSE(moves->TMHM->isVisible());
             EXPECT_TRUE(moves->MoveDesc1->text().isEmpty());
             EXPECT_FALSE(moves->DamageBox.box->isVisible());
             EXPECT_FALSE(moves->MoveXRef->isVisible());
             EXPECT_TRUE(moves->MoveXRefLbl->text().isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.restore();
        form->UpdateAll();
        c.expectNothingShown();
    }
    // The next selection shows its entry whole again.
    form->ActivatePage(Page::Pokemon);
    form->SelectSpecies(5, true);
    form->UpdateAll();
    EXPECT_TRUE(form->view().InfoTabs->isVisible());
    EXPECT_EQ(page().PokemonName->text(), Name(5));
    form->ActivatePage(Page::Moves);
    moves->SelectPosition(1);
    form->UpdateAll();
    EXPECT_FALSE(moves->CurMoveName->text().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HistoryTest, BackAndForwardKeysMoveNoListLeftWithoutASelection)
{
    // After a restore that selected nothing, Alt+Left or Alt+Right in the page's list
    // walks the history only: the list does not also take the arrow and select its
    // first row.
    struct Case {
        Page page;
        ListBox* list;
    };
    const Case cases[] = {{Page::Moves, form->moves()->page()->MoveList},
                          {Page::Items, form->itemsPage()->ItemList},
                          {Page::Map, form->mapPage()->MapPlaces}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        form->ActivatePage(c.page);
        form->UpdateAll();
        c.list->SelectPosition(0);
        c.list->setFocus();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(c.list, key, Qt::AltModifier);
            EXPECT_EQ(c.list->SelectedPosition(), 0);
            EXPECT_EQ(form->ActivePage(), c.page);
        }
    }
    EXPECT_TRUE(boxes.empty());
}
