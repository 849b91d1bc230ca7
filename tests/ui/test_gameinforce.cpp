// The game in force in the real main window on fixture data with the other games'
// tables: the game buttons, the location tab, the Map page with its extension window
// and the Items page in each game, the Moves page's TM/HM label, and Back across a
// switch.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "data/Paths.h"
#include "data/Text.h"
#include "fixtures/Fixture.h"
#include "fixtures/GameFixture.h"
#include "fixtures/TestDir.h"
#include "map/Map.h"
#include "map/Obj.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapImage.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

#include "MapPagesProgramTest.h"

using namespace qw;

namespace {

std::vector<std::string> Texts(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(ToAnsi(list->item(i)->text()));
    return out;
}

std::string Pad18(const std::string& s)
{
    return s + std::string(18 - s.size(), ' ');
}

std::string Place(int p)
{
    return Pad18("PLACE " + ZeroPaddedNumber(p, 3));
}

class GameInForceTest : public test::MapPagesProgramTest {
  protected:
    GameInForceTest() : MapPagesProgramTest(test::MakeFixtureDataSetWithGames(), true) {}
    QToolButton* Button(Game g) const
    {
        return form->view().GameBtn[static_cast<std::size_t>(static_cast<int>(g) - 1)];
    }
    // A click on a game button, as the user makes it.
    void Click(Game g)
    {
        QTest::mouseClick(Button(g), Qt::LeftButton);
        form->UpdateAll();
    }
    void ShowPikachusLocations()
    {
        form->ActivatePage(Page::Pokemon);
        form->SelectSpecies(25, false);
        form->ActivateInfoTab(InfoTab::Location);
        form->UpdateAll();
    }
};

} // namespace

TEST_F(GameInForceTest, OneRowOfGameButtonsShowsWithTheViewsThatDependOnTheGame)
{
    Start();
    const char* const names[] = {"Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"};
    int lastRight = 0;
    for (int i = 1; i <= kGameCount; ++i) {
        QToolButton* b = form->view().GameBtn[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(names[i - 1]);
        EXPECT_EQ(b->text().toStdString(), names[i - 1]);
        EXPECT_EQ(b->objectName().toStdString(), std::string("Game") + names[i - 1] + "Btn");
        EXPECT_EQ(b->toolTip().toStdString(), std::string("Show ") + names[i - 1] + " locations");
        EXPECT_EQ(b->isChecked(), i == kGameCount);
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(form->view().GameGroup->id(b), i);
        // Left to right, each wide enough for its caption, all left of Back.
        EXPECT_GE(b->x(), lastRight);
        lastRight = b->geometry().right() + 1;
        EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text()) + 4);
    }
    EXPECT_LE(lastRight, form->view().BackButton->x());
    EXPECT_EQ(form->GameInForce(), Game::Crystal);

    struct Case {
        Page page;
        InfoTab tab;
        bool shown;
    } cases[] = {
        {Page::Pokemon, InfoTab::Quenwick, false}, {Page::Pokemon, InfoTab::Location, true},
        {Page::Pokemon, InfoTab::Stats, false},    {Page::Moves, InfoTab::Location, false},
        {Page::Items, InfoTab::Quenwick, true},    {Page::Map, InfoTab::Quenwick, true},
    };
    for (const Case& c : cases) {
        form->ActivatePage(c.page);
        form->ActivateInfoTab(c.tab);
        form->UpdateAll();
        EXPECT_EQ(Button(Game::Red)->isVisibleTo(form), c.shown)
            << static_cast<int>(c.page) << " " << static_cast<int>(c.tab);
        // The tabs of the page row stay clear of the buttons.
        if (c.shown) {
            EXPECT_LT(form->view().Pages->tabBar()->geometry().right(), Button(Game::Red)->x());
        }
    }
    // A page chosen by the user shows or hides them at once, before the next tick.
    form->view().Pages->setCurrentIndex(static_cast<int>(Page::Moves));
    EXPECT_FALSE(Button(Game::Red)->isVisibleTo(form));
    form->view().Pages->setCurrentIndex(static_cast<int>(Page::Items));
    EXPECT_TRUE(Button(Game::Red)->isVisibleTo(form));
}

TEST_F(GameInForceTest, WithoutTheirTablesTheOtherGamesCannotBeChosen)
{
    set = test::MakeFixtureDataSet();
    Start();
    for (Game g : kAllGames)
        EXPECT_EQ(Button(g)->isEnabled(), g == Game::Crystal) << GameName(g);
    ShowPikachusLocations();
    const std::vector<std::string> crystal = Texts(loc->PokeLocList);
    QTest::mouseClick(Button(Game::Red), Qt::LeftButton);
    form->UpdateAll();
    EXPECT_EQ(form->GameInForce(), Game::Crystal);
    EXPECT_EQ(Texts(loc->PokeLocList), crystal);
    EXPECT_FALSE(form->view().BackButton->isEnabled());
}

TEST_F(GameInForceTest, TheLocationTabShowsTheGameInForceAndKeepsThePlaceChosen)
{
    Start();
    ShowPikachusLocations();
    const DataStore& ds = form->model().Store();
    std::vector<std::string> crystal;
    for (int r = 1; r <= kMapDataCount; ++r)
        if (ds.MapRecord(r).kind == 1 && ds.MapRecord(r).object == 25)
            crystal.push_back(ds.PlaceListText(ds.MapRecord(r).place));
    EXPECT_EQ(Texts(loc->PokeLocList), crystal);

    Click(Game::Red);
    EXPECT_EQ(form->GameInForce(), Game::Red);
    EXPECT_TRUE(Button(Game::Red)->isChecked());
    EXPECT_FALSE(Button(Game::Crystal)->isChecked());
    EXPECT_EQ(Texts(loc->PokeLocList), (std::vector<std::string>{Pad18("RED FOREST"), Place(50)}));
    EXPECT_EQ(ToAnsi(loc->PokeLoc->text()), Pad18("RED FOREST"));
    EXPECT_EQ(ToAnsi(loc->PokeSubLoc->text()), "Walking");
    // No clock in the first generation: no time pictures, no day.
    for (ImageLabel* t : loc->PokeTime)
        EXPECT_TRUE(t->image().isNull());
    EXPECT_FALSE(loc->PokeDay->isVisibleTo(form));
    EXPECT_FALSE(loc->PokeLocEvent->isVisibleTo(form));
    // The place off Crystal's map is on Red's: the map shows and the place is a link.
    EXPECT_TRUE(loc->PokeMapImg->isVisibleTo(form));
    loc->PokeLocClick();
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_EQ(map->SelectedPlaceText(), Pad18("RED FOREST"));
    EXPECT_EQ(map->SelectedPlace(), 96);
    form->HistoryBack();
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(form->GameInForce(), Game::Red);

    // The second place chosen stays chosen in Blue, which has PIKACHU there too; Yellow
    // has only its gift, Gold its grass by time and day.
    loc->SelectLocationPosition(2);
    form->UpdateAll();
    Click(Game::Blue);
    EXPECT_EQ(loc->SelectedLocationPosition(), 2);
    EXPECT_EQ(ToAnsi(loc->PokeLoc->text()), Place(50));
    Click(Game::Yellow);
    EXPECT_EQ(Texts(loc->PokeLocList), (std::vector<std::string>{Place(47)}));
    EXPECT_EQ(ToAnsi(loc->PokeLocEvent->text()), "Special event");
    for (ImageLabel* t : loc->PokeTime)
        EXPECT_TRUE(t->image().isNull());
    Click(Game::Gold);
    EXPECT_EQ(Texts(loc->PokeLocList), (std::vector<std::string>{Place(5), Place(47)}));
    EXPECT_EQ(loc->SelectedLocationPosition(), 2); // Yellow's PLACE 047 kept
    loc->SelectLocationPosition(1);
    form->UpdateAll();
    EXPECT_EQ(ToAnsi(loc->PokeDay->text()), "Friday");
    EXPECT_TRUE(loc->PokeDay->isVisibleTo(form));
    for (std::size_t i = 0; i < 3; ++i) // code 4: morning and day lit, night unlit
        EXPECT_EQ(loc->PokeTime[i]->image(), loc->TimeImages[i == 2 ? 5 : 2 * i]);
    // A species the first generation does not have is found nowhere there.
    form->SelectSpecies(152, false);
    form->UpdateAll();
    Click(Game::Red);
    EXPECT_TRUE(loc->NoLocLbl->isVisibleTo(form));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameInForceTest, BackAfterASwitchReturnsToTheOtherGameAndForwardComesBack)
{
    Start();
    ShowPikachusLocations();
    const std::vector<std::string> crystal = Texts(loc->PokeLocList);
    Click(Game::Red);
    EXPECT_TRUE(form->view().BackButton->isEnabled());
    EXPECT_EQ(form->view().BackButton->toolTip().toStdString(),
              "Back to " + form->model().Store().SpeciesName(25));
    // Clicking the game in force again records nothing.
    Click(Game::Red);
    EXPECT_EQ(form->History().HistoryLast, 1);

    form->HistoryBack();
    EXPECT_EQ(form->GameInForce(), Game::Crystal);
    EXPECT_TRUE(Button(Game::Crystal)->isChecked());
    EXPECT_EQ(Texts(loc->PokeLocList), crystal);
    form->HistoryForward();
    EXPECT_EQ(form->GameInForce(), Game::Red);
    EXPECT_TRUE(Button(Game::Red)->isChecked());
    EXPECT_EQ(Texts(loc->PokeLocList), (std::vector<std::string>{Pad18("RED FOREST"), Place(50)}));

    // An entry records the game with the page: the Items page's position counts in
    // Red's list, and its hint names Red's item.
    form->ActivatePage(Page::Items);
    ASSERT_TRUE(items->SelectItemByName("HELIX FOSSIL"));
    form->UpdateAll();
    Click(Game::Crystal);
    const HistoryEntry e = form->History().entries[form->History().HistoryLast];
    EXPECT_EQ(e.Game, static_cast<int>(Game::Red));
    EXPECT_EQ(e.Page, static_cast<int>(Page::Items));
    EXPECT_EQ(e.Index, 0);
    EXPECT_EQ(form->view().BackButton->toolTip().toStdString(), "Back to HELIX FOSSIL");
    form->HistoryBack();
    EXPECT_EQ(form->GameInForce(), Game::Red);
    EXPECT_EQ(ToAnsi(items->ItemName->text()), "HELIX FOSSIL");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameInForceTest, TheMapPageAndItsExtensionWindowListTheGamesPlacesAndFinds)
{
    Start();
    form->ActivatePage(Page::Map);
    map->SelectPlace(50);
    form->UpdateAll();
    Click(Game::Red);
    // Red's places: no Johto place, RED FOREST right after PLACE 050; PLACE 050 kept.
    const std::vector<std::string> places = Texts(map->MapPlaces);
    ASSERT_EQ(places.size(), 95u - 46u - 1u + 1u);
    EXPECT_EQ(places.front(), Place(47));
    EXPECT_EQ(places[3], Place(50));
    EXPECT_EQ(places[4], Pad18("RED FOREST"));
    EXPECT_EQ(std::count(places.begin(), places.end(), Place(94)), 0);
    EXPECT_EQ(map->SelectedPlaceText(), Place(50));
    EXPECT_EQ(ToAnsi(map->PlaceName->text()), "PLACE 050");
    // The extension window lists Red's finds there, without times of day.
    const DataStore& ds = form->model().Store();
    const std::string pikachu = PlacePokemonText(ds.SpeciesName(25), "");
    EXPECT_EQ(Texts(ext->MapPokemonList),
              (std::vector<std::string>{pikachu, PlacePokemonText(ds.SpeciesName(16), "")}));
    EXPECT_EQ(Texts(ext->MapItemList), (std::vector<std::string>{"TM05", "HELIX FOSSIL"}));

    // RED FOREST, chosen on the map, and its Pokemon leads to Red's location tab there.
    map->SelectPlace(96);
    form->UpdateAll();
    EXPECT_EQ(ToAnsi(map->PlaceName->text()), "RED FOREST");
    EXPECT_EQ(ToAnsi(map->PlaceDesc->text()), "Deep woods.");
    ASSERT_EQ(Texts(ext->MapPokemonList), (std::vector<std::string>{pikachu}));
    EXPECT_EQ(Texts(ext->MapItemList), (std::vector<std::string>{"ULTRA BALL"}));
    ext->MapPokemonList->SelectPosition(1);
    ext->MapPokemonListClick();
    EXPECT_EQ(form->SelectedSpecies(), 25);
    EXPECT_EQ(form->GameInForce(), Game::Red);
    EXPECT_EQ(ToAnsi(loc->PokeLoc->text()), Pad18("RED FOREST"));
    // Its item leads to Red's Items page on that item, at that place.
    form->HistoryBack();
    ASSERT_EQ(form->ActivePage(), Page::Map);
    ext->MapItemList->SelectPosition(1);
    ext->MapItemListClick();
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_EQ(ToAnsi(items->ItemName->text()), "ULTRA BALL");
    EXPECT_EQ(ToAnsi(items->ItemLoc->text()), Pad18("RED FOREST"));

    // Back on the map, Crystal: the place Crystal lacks gives way to the first entry.
    // The hint names the place as Red's list counts it.
    form->HistoryBack();
    Click(Game::Crystal);
    EXPECT_EQ(form->view().BackButton->toolTip().toStdString(), "Back to RED FOREST");
    EXPECT_EQ(map->SelectedPlace(), 1);
    EXPECT_EQ(Texts(map->MapPlaces).size(), 95u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameInForceTest, TheItemsPageListsTheGamesItemsWithTheFirstGenerationsTms)
{
    Start();
    form->ActivatePage(Page::Items);
    ASSERT_TRUE(items->SelectItemByName("TM05"));
    form->UpdateAll();
    const DataStore& ds = form->model().Store();
    EXPECT_EQ(ToAnsi(items->ItemMoveName->text()), ds.Move(20).name); // GSC TM05: move 20

    Click(Game::Red);
    std::vector<std::string> red = Texts(items->ItemList);
    ASSERT_EQ(red.size(), 3u + 50u + 5u);
    EXPECT_EQ(red[0], "HELIX FOSSIL");
    EXPECT_EQ(red.back(), "HM05");
    // TM05 stays chosen and teaches the first generation's TM05 (move 15 here).
    EXPECT_EQ(ToAnsi(items->ItemName->text()), "TM05");
    EXPECT_EQ(ToAnsi(items->ItemMoveName->text()), ds.Move(15).name);
    EXPECT_EQ(ToAnsi(items->ItemDesc1->text()), ds.Move(15).desc1);
    EXPECT_EQ(Texts(items->ItemLocList), (std::vector<std::string>{Place(50)}));
    EXPECT_FALSE(items->ItemDay->isVisibleTo(form));
    items->ItemMoveNameClick();
    EXPECT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(form->moves()->page()->ShownMove(), 15);
    form->HistoryBack();

    // An item only the first generation has, with its own description.
    ASSERT_TRUE(items->SelectItemByName("HELIX FOSSIL"));
    form->UpdateAll();
    EXPECT_EQ(ToAnsi(items->ItemDesc1->text()), "First gen item 8");
    EXPECT_FALSE(items->ItemMoveName->isVisibleTo(form));
    // Crystal has no such item: the list's first entry is chosen there.
    Click(Game::Crystal);
    EXPECT_EQ(items->SelectedItemPosition(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameInForceTest, TheMovesPagesRbyTmLabelOpensTheItemInTheFirstGeneration)
{
    Start();
    form->ActivatePage(Page::Moves);
    MovesPage* moves = form->moves()->page();
    struct Case {
        Game inForce;
        const char* label;
        Game opened;
        const char* item;
    } cases[] = {
        {Game::Crystal, "RBY TM05", Game::Red, "TM05"},
        {Game::Crystal, "RBY TM05   GSC TM12", Game::Red, "TM05"},
        {Game::Yellow, "RBY HM02", Game::Yellow, "HM02"},
        {Game::Blue, "TM07", Game::Blue, "TM07"},
        {Game::Red, "GSC TM12", Game::Crystal, "TM12"},
        {Game::Gold, "GSC TM12", Game::Gold, "TM12"},
        {Game::Crystal, "HM01", Game::Crystal, "HM01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form->SetGameInForce(c.inForce);
        form->ActivatePage(Page::Moves);
        form->UpdateAll();
        moves->TMHMClick(c.label);
        form->UpdateAll();
        EXPECT_EQ(form->ActivePage(), Page::Items);
        EXPECT_EQ(form->GameInForce(), c.opened);
        EXPECT_EQ(ToAnsi(items->ItemName->text()), c.item);
        EXPECT_EQ(form->History().HistoryPos, 2); // one entry recorded
        // Back returns to the Moves page in the game that was in force.
        form->HistoryBack();
        EXPECT_EQ(form->ActivePage(), Page::Moves);
        EXPECT_EQ(form->GameInForce(), c.inForce);
    }
    EXPECT_TRUE(boxes.empty());
    // The first generation has no HM06: the box remains.
    moves->TMHMClick("RBY HM06");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), kNoMapDataText);
    EXPECT_EQ(form->ActivePage(), Page::Moves);
}
