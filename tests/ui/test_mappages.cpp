// The Map page, the map extension window, the Items page and the location tab in the
// real main window on fixture data: refreshes, clicks, jumps, keys and bad records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "data/Text.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "map/Map.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/WindowHints.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapImage.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/PokeTabParts.h"

#include "MapPagesProgramTest.h"

using namespace qw;

namespace {

// The fixture places map position i at y = 5 + 7i mod 110 and x = 5 + 3i mod 130
// (i <= 46) or 145 + 3i mod 130.
QPoint MapPointOf(int pos)
{
    return {pos <= 46 ? 5 + (pos * 3) % 130 : 145 + (pos * 3) % 130, 5 + (pos * 7) % 110};
}
// A press on the 561 x 240 map page image that lands on map point p.
QPoint OnMapPage(QPoint p)
{
    return {2 * p.x() + 1, 2 * p.y() + 1};
}

std::string Text(const QListWidgetItem* item)
{
    return item ? ToAnsi(item->text()) : std::string("(none)");
}

class MapPagesTest : public test::MapPagesProgramTest {
  protected:
    void ToPage(int vk)
    {
        form->HandleGlobalKeyCode(vk, false);
        form->UpdateAll();
    }
};

} // namespace

TEST_F(MapPagesTest, TheExtensionWindowShowsExactlyWithTheMapPageAndShiftsTheMainWindow)
{
    Start();
    EXPECT_FALSE(ext->isVisible());
    EXPECT_EQ(ext->windowTitle().toStdString(), "Map extension");
    EXPECT_EQ(ext->size(), QSize(161, 374));
    EXPECT_EQ(ext->minimumSize(), ext->maximumSize()); // the user cannot resize it
    EXPECT_TRUE(ext->windowFlags() & Qt::Tool);
    EXPECT_FALSE(ext->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(ext->parentWidget(), form); // transient for the main window

    form->move(300, 200);
    const QPoint home = form->pos();
    ToPage(kVkF1 + 3); // F4
    ASSERT_TRUE(ext->isVisible());
    EXPECT_EQ(form->pos(), home - QPoint(80, 0));
    EXPECT_EQ(pointer, QPoint(320, 300));
    EXPECT_EQ(ext->pos(), ext->BesideMainPosition());
    EXPECT_EQ(ext->pos().x(), form->frameGeometry().right() + 2);

    // It follows the main window, and a move elsewhere is undone.
    form->move(form->pos() + QPoint(10, 20));
    EXPECT_EQ(ext->pos(), ext->BesideMainPosition());
    ext->move(ext->pos() + QPoint(30, 30));
    EXPECT_EQ(ext->pos(), ext->BesideMainPosition());

    // A request to close it is refused.
    EXPECT_FALSE(ext->close());
    EXPECT_TRUE(ext->isVisible());

    // F3 hides it and moves the main window back by exactly the shift.
    ToPage(kVkF1 + 2);
    EXPECT_FALSE(ext->isVisible());
    EXPECT_EQ(form->pos(), home + QPoint(10, 20));
    EXPECT_EQ(pointer, QPoint(400, 300));
    EXPECT_EQ(pointerMoves.size(), 2u);

    // Showing it twice in a row shifts once.
    ToPage(kVkF1 + 3);
    const QPoint shifted = form->pos();
    ToPage(kVkF1 + 3);
    ext->show();
    EXPECT_EQ(form->pos(), shifted);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, AMinimiseRequestOfTheExtensionWindowDoesNothing)
{
    // The window asks for a caption and a border only: no buttons, no functions.
    const MotifHints ext0 = CaptionAndBorderOnly();
    EXPECT_EQ(ext0.decorations, kMwmDecorBorder | kMwmDecorTitle);
    EXPECT_EQ(ext0.functions, 0u);
    EXPECT_EQ(ext0.flags, kMwmHintsFunctions | kMwmHintsDecorations);
    const MotifHints main0 = FixedMainWindow();
    EXPECT_EQ(main0.decorations & kMwmDecorMaximize, 0u);
    EXPECT_EQ(main0.functions & kMwmFuncMaximize, 0u);
    EXPECT_NE(main0.decorations & kMwmDecorMinimize, 0u);

    Start();
    form->show();
    ToPage(kVkF1 + 3);
    ASSERT_TRUE(ext->isVisible());
    // A toolbar to the window manager, which then offers neither minimise nor maximise.
    ASSERT_NE(ext->windowHandle(), nullptr);
    EXPECT_EQ(ext->windowHandle()->property("_q_xcb_wm_window_type").toInt(),
              kXcbWindowTypeToolbar);
    const QPoint mainAt = form->pos();
    auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // Minimised on its own (its button, a window manager's key): it comes back, and the
    // main window neither moves nor goes.
    ext->setWindowState(ext->windowState() | Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(ext->isMinimized());
    EXPECT_TRUE(ext->isVisible());
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(form->pos(), mainAt);
    EXPECT_EQ(ext->pos(), ext->BesideMainPosition());
    // The program minimised: it goes with the main window and comes back with it.
    form->setWindowState(form->windowState() | Qt::WindowMinimized);
    settle();
    EXPECT_TRUE(ext->isMinimized());
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(ext->isMinimized());
    EXPECT_EQ(ext->pos(), ext->BesideMainPosition());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, MapClicksChooseTheNearestPlaceAndFillTheExtensionWindow)
{
    Start();
    ToPage(kVkF1 + 3);
    EXPECT_EQ(map->SelectedPlace(), 1);
    EXPECT_EQ(map->PlaceName->text().toStdString(), "PLACE 001");
    EXPECT_EQ(map->PlaceDesc->text().toStdString(), "About place 1");

    QTest::mousePress(map->MapImg, Qt::LeftButton, {}, OnMapPage(MapPointOf(30)));
    EXPECT_EQ(map->SelectedPlace(), 30);
    EXPECT_EQ(map->PlaceName->text().toStdString(), "PLACE 030");
    // The frame layer lets presses through: a right press on it reaches the map.
    ASSERT_TRUE(form->windowHandle());
    QTest::mousePress(form->windowHandle(), Qt::RightButton, {},
                      map->CursorImg->mapTo(form, OnMapPage(MapPointOf(60))));
    EXPECT_EQ(map->SelectedPlace(), 60);

    // The extension window lists the place's records in file order.
    const PlaceContents expected = PlaceContentsOf(form->model().Store(), 60);
    ASSERT_FALSE(expected.pokemonTexts.empty());
    ASSERT_EQ(ext->MapPokemonList->count(), static_cast<int>(expected.pokemonTexts.size()));
    EXPECT_EQ(Text(ext->MapPokemonList->item(0)), expected.pokemonTexts[0]);
    EXPECT_EQ(ext->MapPokemonList->item(0)->text().size(), 14);
    EXPECT_EQ(ext->MapItemList->count(), static_cast<int>(expected.items.size()));
    EXPECT_EQ(ext->MapPokemonList->currentRow(), -1);

    // Keys from the place list: arrows choose, the next tick draws.
    map->MapPlaces->setFocus();
    QTest::keyClick(map->MapPlaces, Qt::Key_Down);
    form->UpdateAll();
    EXPECT_EQ(map->PlaceName->text().toStdString(), "PLACE 061");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, TheCompassTakesNoInputAndAPressOnItChoosesThePlaceBeneath)
{
    Start();
    ToPage(kVkF1 + 3);
    ASSERT_TRUE(form->windowHandle());
    const std::vector<std::string> entries = MapPlacesEntries(form->model().Store());
    struct Case {
        QPoint onCompass;
        Qt::MouseButton button;
    };
    const Case cases[] = {{{0, 0}, Qt::LeftButton},
                          {{12, 12}, Qt::LeftButton},
                          {{16, 16}, Qt::RightButton},
                          {{23, 23}, Qt::MiddleButton}};
    for (const Case& c : cases) {
        map->SelectPlace(60);
        form->UpdateAll();
        const QPoint onMap = map->MapImg->mapFrom(form, map->CompasImg->mapTo(form, c.onCompass));
        const auto [x, y] =
            ClickToMapPoint(onMap.x(), onMap.y(), map->MapImg->width(), map->MapImg->height());
        const int expected = NearestListEntry(form->model().Store(), x, y, entries);
        ASSERT_NE(expected, 60);
        QTest::mouseClick(form->windowHandle(), c.button, {},
                          map->CompasImg->mapTo(form, c.onCompass));
        EXPECT_EQ(map->SelectedPlace(), expected) << c.onCompass.x() << "," << c.onCompass.y();
    }
    EXPECT_FALSE(map->CompasImg->toolTip().isEmpty()); // its hint still shows
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, APokemonOfTheExtensionWindowOpensItsLocationTabOnThatPlace)
{
    // Species 1 is found at place 4 and, second, at place 21.
    Start();
    ToPage(kVkF1 + 3);
    map->SelectPlace(21);
    form->UpdateAll();
    const PlaceContents& c = ext->Contents();
    int row = -1;
    for (std::size_t i = 0; i < c.species.size(); ++i)
        if (c.species[i] == 1)
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    const QPoint home = form->pos() + QPoint(80, 0);
    QListWidget* list = ext->MapPokemonList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    EXPECT_FALSE(ext->isVisible());
    EXPECT_EQ(form->pos(), home);
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::Location);
    EXPECT_EQ(form->SelectedSpecies(), 1);
    ASSERT_EQ(loc->PokeLocList->count(), 2);
    EXPECT_EQ(loc->SelectedLocationPosition(), 2);
    form->UpdateAll();
    EXPECT_EQ(loc->PokeLoc->text().toStdString(), form->model().Store().PlaceListText(21));
    EXPECT_EQ(list->selectedItems().size(), 0); // clicking it again later works
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, APokemonListedTwiceAtAPlaceLeadsToItsFirstLocationThere)
{
    // Species 1 at place 21 a second time, at night.
    set.mapdata[800] = {21, "Night", 1, 0, 1, 3};
    Start();
    ToPage(kVkF1 + 3);
    map->SelectPlace(21);
    form->UpdateAll();
    std::vector<int> rows;
    for (std::size_t i = 0; i < ext->Contents().species.size(); ++i)
        if (ext->Contents().species[i] == 1)
            rows.push_back(static_cast<int>(i));
    ASSERT_EQ(rows.size(), 2u);
    for (int row : rows) {
        SCOPED_TRACE(row);
        ToPage(kVkF1 + 3);
        ext->MapPokemonList->SelectPosition(row + 1);
        ext->MapPokemonListClick();
        ASSERT_EQ(loc->PokeLocList->count(), 3);
        EXPECT_EQ(loc->SelectedLocationPosition(), 2);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, AJumpMadeInsideTheRefreshKeepsItsSelection)
{
    Start();
    ToPage(kVkF1 + 3);
    map->SelectPlace(21);
    form->UpdateAll();
    const PlaceContents& c = ext->Contents();
    int row = 0;
    while (c.species[static_cast<std::size_t>(row)] != 1)
        ++row;
    ext->MapPokemonList->setCurrentRow(row);
    // The click is handled by UpdateAll's own event processing.
    QTimer::singleShot(0, ext, [this] { ext->MapPokemonListClick(); });
    form->UpdateAll();
    EXPECT_EQ(form->SelectedSpecies(), 1);
    EXPECT_EQ(loc->SelectedLocationPosition(), 2);
    EXPECT_EQ(loc->PokeLoc->text().toStdString(), form->model().Store().PlaceListText(21));

    // The same for an item: one item record lies at place 34.
    ToPage(kVkF1 + 3);
    map->SelectPlace(34);
    form->UpdateAll();
    ASSERT_EQ(ext->MapItemList->count(), 1);
    ext->MapItemList->setCurrentRow(0);
    QTimer::singleShot(0, ext, [this] { ext->MapItemListClick(); });
    form->UpdateAll();
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_EQ(Text(items->ItemList->currentItem()), ext->Contents().items[0]);
    EXPECT_EQ(Text(items->ItemLocList->currentItem()), form->model().Store().PlaceListText(34));
    EXPECT_EQ(items->ItemLoc->text().toStdString(), form->model().Store().PlaceListText(34));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, ItemsPageShowsTheItemAndWhereItLies)
{
    // An item without fixture records, renamed, lies at places 1 and 60 and off the map
    // at place 99.
    const Byte item = set.objsort[150];
    set.objnames[item] = "POK\xE9 BALL";
    for (int r = 600; r < 603; ++r) {
        MapDataRecord& m = set.mapdata[r];
        m = {static_cast<Byte>(r == 600   ? 1
                               : r == 601 ? 60
                                          : 99),
             "Hidden",
             item,
             static_cast<Byte>(r == 601 ? 3 : 0),
             2,
             0};
    }
    Start();
    ToPage(kVkF1 + 2);
    QLineEdit* box = items->ItemQSearchBox;
    box->setFocus();
    QTest::keyClicks(box, "pok");
    QKeyEvent eAcute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(box, &eAcute);
    EXPECT_EQ(box->text(), QString::fromLatin1("POK\xC9"));
    form->UpdateAll();
    EXPECT_EQ(Text(items->ItemList->currentItem()), "POK\xE9 BALL");
    EXPECT_EQ(ToAnsi(items->ItemName->text()), "POK\xE9 BALL");
    ASSERT_TRUE(items->ItemLocList->isVisibleTo(form));
    ASSERT_EQ(items->ItemLocList->count(), 3);
    EXPECT_TRUE(items->ItemMap->isVisibleTo(form));
    EXPECT_FALSE(items->ItemDay->isVisibleTo(form));

    // A press on the small map near place 60 chooses that entry; the next tick shows it.
    const QPoint p = MapPointOf(60);
    QTest::mousePress(items->ItemMap, Qt::LeftButton, {}, p + QPoint(1, 1));
    EXPECT_EQ(items->SelectedLocationPosition(), 2);
    form->UpdateAll();
    EXPECT_EQ(items->ItemDay->text().toStdString(), "Wednesday");
    EXPECT_EQ(items->ItemMap->image().pixel(p.x() - 8, p.y() - 8) & 0xFFFFFFu, 0u);

    // The place off the map hides the map and its link does nothing.
    items->SelectLocationPosition(3);
    form->UpdateAll();
    EXPECT_FALSE(items->ItemMap->isVisibleTo(form));
    QTest::mouseClick(items->ItemLoc, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Items);

    // The place link opens the Map page on that place, with the extension window.
    items->SelectLocationPosition(2);
    form->UpdateAll();
    QTest::mouseClick(items->ItemLoc, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_TRUE(ext->isVisible());
    form->UpdateAll();
    EXPECT_EQ(map->SelectedPlace(), 60);
    EXPECT_EQ(map->PlaceName->text().toStdString(), "PLACE 060");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, ItemsPageKeysTmHmItemsAndTheMovesPageLabel)
{
    Start();
    ToPage(kVkF1 + 2);
    // HM03 shows the move that number 53 of the GSC numbering teaches.
    ASSERT_TRUE(items->SelectItemByName("HM03"));
    form->UpdateAll();
    EXPECT_TRUE(items->ItemMoveName->isVisibleTo(form));
    EXPECT_EQ(ToAnsi(items->ItemMoveName->text()), form->model().Store().Move(212).name);
    EXPECT_EQ(ToAnsi(items->ItemDesc1->text()), form->model().Store().Move(212).desc1);
    QTest::mouseClick(items->ItemMoveName, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Moves);

    // The arrows in the search box move the list's selection and keep it at the ends.
    ToPage(kVkF1 + 2);
    QLineEdit* box = items->ItemQSearchBox;
    items->SelectItemPosition(kItemListCount);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(items->SelectedItemPosition(), kItemListCount);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(items->SelectedItemPosition(), kItemListCount - 1);
    items->SelectItemPosition(1);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(items->SelectedItemPosition(), 1);

    // A blank is part of the search (item names hold blanks), though Space is a key
    // of the program.
    box->clear();
    QTest::keyClicks(box, "item 0");
    EXPECT_EQ(box->text().toStdString(), "ITEM 0");

    // A digit typed in the list starts a new search for it.
    box->setText("ITEM");
    QTest::keyClick(items->ItemList, Qt::Key_7);
    EXPECT_EQ(box->text().toStdString(), "7");
    EXPECT_EQ(box->cursorPosition(), 1);

    // The Moves page's TM/HM label: the RBY numbering has no map data.
    form->moves()->page()->TMHMClick("RBY TM05   GSC TM12");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption.toStdString(), "Error");
    EXPECT_EQ(boxes[0].text.toStdString(),
              "Sorry, map data is available only for Crystal for now.");
    form->ActivatePage(Page::Moves);
    form->moves()->page()->TMHMClick("GSC TM12");
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_EQ(Text(items->ItemList->currentItem()), "TM12");
    form->moves()->page()->TMHMClick("HM01");
    EXPECT_EQ(Text(items->ItemList->currentItem()), "HM01");
}

TEST_F(MapPagesTest, LocationTabShowsPlacesTimesAndTheSentenceWithoutRecords)
{
    // Species 2 has no records; species 3 is found at place 10 with code 5 and off the
    // map at place 99 with code 6 on Sundays.
    for (int r = 1; r <= kMapDataCount; ++r)
        if (set.mapdata[r].kind == 1 && (set.mapdata[r].object == 2 || set.mapdata[r].object == 3))
            set.mapdata[r].kind = 0;
    set.mapdata[700] = {10, "Grass", 3, 0, 1, 5};
    set.mapdata[701] = {99, "Cave", 3, 7, 1, 6};
    Start();
    form->ActivateInfoTab(InfoTab::Location);
    form->SelectSpecies(2, false);
    form->UpdateAll();
    EXPECT_TRUE(loc->NoLocLbl->isVisibleTo(form));
    EXPECT_EQ(loc->NoLocLbl->text().toStdString(), "This Pokemon's location is not available.");
    EXPECT_FALSE(loc->PokeLocList->isVisibleTo(form));
    EXPECT_FALSE(loc->PokeMapImg->isVisibleTo(form));

    form->SelectSpecies(3, false);
    form->UpdateAll();
    EXPECT_FALSE(loc->NoLocLbl->isVisibleTo(form));
    ASSERT_EQ(loc->PokeLocList->count(), 2);
    EXPECT_EQ(loc->PokeSubLoc->text().toStdString(), "Grass");
    EXPECT_FALSE(loc->PokeDay->isVisibleTo(form));
    EXPECT_FALSE(loc->PokeLocEvent->isVisibleTo(form));
    EXPECT_EQ(loc->PokeTime[0]->image(), loc->TimeImages[0]); // morning lit
    EXPECT_EQ(loc->PokeTime[1]->image(), loc->TimeImages[3]); // day unlit
    EXPECT_EQ(loc->PokeTime[2]->image(), loc->TimeImages[4]); // night lit

    // The arrow keys in the list choose a location; the next tick shows it.
    loc->PokeLocList->setFocus();
    QTest::keyClick(loc->PokeLocList, Qt::Key_Down);
    form->UpdateAll();
    EXPECT_EQ(loc->PokeSubLoc->text().toStdString(), "Cave");
    EXPECT_EQ(loc->PokeDay->text().toStdString(), "Sunday");
    EXPECT_FALSE(loc->PokeMapImg->isVisibleTo(form));
    EXPECT_EQ(loc->PokeTime[0]->image(), loc->TimeImages[1]);
    EXPECT_EQ(loc->PokeTime[1]->image(), loc->TimeImages[2]);
    QTest::mouseClick(loc->PokeLoc, Qt::LeftButton); // off the map: nothing
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);

    // The place link on the map opens the Map page there.
    loc->SelectLocationPosition(1);
    form->UpdateAll();
    QTest::mouseClick(loc->PokeLoc, Qt::LeftButton);
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_TRUE(ext->isVisible());
    EXPECT_EQ(map->SelectedPlace(), 10);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, BadRecordsReportOneErrorBox)
{
    // Species 4: 101 records; species 6: a code outside 1..11; place 50: 251 Pokemon;
    // maporder not the identity (position 2 shows place 50, place 2 nowhere).
    for (int r = 1; r <= kMapDataCount; ++r)
        set.mapdata[r].kind = 0;
    for (int r = 1; r <= 101; ++r)
        set.mapdata[r] = {7, "", 4, 0, 1, 1};
    set.mapdata[200] = {8, "", 6, 0, 1, 12};
    for (int r = 300; r < 300 + kMaxPlacePokemon; ++r)
        set.mapdata[r] = {50, "", static_cast<Byte>((r - 300) % 251 + 1),
                          0,  1,  static_cast<Byte>((r - 300) % 11 + 1)};
    set.maporder[2] = 50;
    set.objsort[5] = 0; // names no item
    Start();
    form->ActivateInfoTab(InfoTab::Location);
    form->SelectSpecies(4, false);
    for (int i = 0; i < 3; ++i)
        Guarded([this] { form->UpdateAll(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), "Range check error.");
    EXPECT_EQ(boxes[0].caption.toStdString(), "Quenwick");

    form->SelectSpecies(6, false);
    for (int i = 0; i < 3; ++i)
        Guarded([this] { form->UpdateAll(); });
    EXPECT_EQ(boxes.size(), 2u);

    // A place of 251 Pokemon fills the extension window; position 50 (also place 50)
    // is its last position, so position 2 shows nothing.
    ToPage(kVkF1 + 3);
    map->SelectPlace(50);
    Guarded([this] { form->UpdateAll(); });
    EXPECT_EQ(ext->MapPokemonList->count(), 251);
    map->SelectPlace(2);
    Guarded([this] { form->UpdateAll(); });
    EXPECT_EQ(map->PlaceName->text().toStdString(), "PLACE 050");
    EXPECT_EQ(ext->MapPokemonList->count(), 0);
    EXPECT_EQ(boxes.size(), 2u);

    // The item list shows an empty entry for it; choosing it reports once.
    ToPage(kVkF1 + 2);
    EXPECT_EQ(items->ItemList->item(4)->text().toStdString(), "");
    items->SelectItemPosition(5);
    for (int i = 0; i < 3; ++i)
        Guarded([this] { form->UpdateAll(); });
    EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(MapPagesTest, AProgramWideKeyInALocationListActsOnce)
{
    // Two views recorded before two jumps: Items page -> Map page -> location tab.
    Start();
    form->show();
    ToPage(kVkF1 + 2);
    form->JumpToPlace(4);
    form->UpdateAll();
    form->JumpToPokemonLocation(1, map->SelectedPlaceText());
    ASSERT_EQ(form->ActivePage(), Page::Pokemon);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    loc->PokeLocList->setFocus();
    // Alt+Left goes back one step, to the Map page, not two.
    QTest::keyClick(loc->PokeLocList, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form->ActivePage(), Page::Map);
    EXPECT_EQ(map->SelectedPlace(), 4);
    // And from the place list, one more step: the Items page.
    map->MapPlaces->setFocus();
    QTest::keyClick(map->MapPlaces, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form->ActivePage(), Page::Items);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapPagesTest, EscFromTheExtensionWindowEndsTheProgram)
{
    Start();
    form->show();
    ToPage(kVkF1 + 3);
    ASSERT_TRUE(ext->isVisible());
    QTest::keyClick(ext->MapPokemonList, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // The extension window goes with it, or it would keep the program running.
    EXPECT_FALSE(ext->isVisible());
}

TEST(PlatformTest, AWaylandSessionWithAnXDisplayAsksForXcb)
{
    struct Case {
        const char *qpa, *display, *wayland, *session;
        const char* expected;
    } cases[] = {
        {nullptr, ":0", "wayland-0", "wayland", "xcb"},
        {nullptr, ":0", nullptr, "wayland", "xcb"},
        {"", ":0", "wayland-0", nullptr, "xcb"},
        {"wayland", ":0", "wayland-0", "wayland", ""},  // the user's choice stands
        {nullptr, nullptr, "wayland-0", "wayland", ""}, // no X display
        {nullptr, "", "wayland-0", "wayland", ""},
        {nullptr, ":0", nullptr, "x11", ""}, // X11 itself: Qt chooses xcb anyway
    };
    for (const Case& c : cases)
        EXPECT_STREQ(PlatformToAskFor(c.qpa, c.display, c.wayland, c.session), c.expected)
            << (c.qpa ? c.qpa : "-") << " " << (c.display ? c.display : "-");
}

TEST_F(MapPagesTest, LabelsKeepEveryGlyphAtEveryDesktopScale)
{
    // At a desktop scale the controls grow by the factor, but the scaled font's metrics
    // are rounded on their own: a label as high as its font's nominal size loses the
    // tails of "g" and "y" at 1.5 and 2. Each label is measured, at each scale, as it is
    // drawn there: the line of the font at the scaled pixel size, centred (or at the top)
    // in the scaled height. Data texts are tried with the deepest glyphs, fixed captions
    // as they stand.
    Start();
    const QString deep = QStringLiteral("\u00C9Qgjpqy,");
    struct Case {
        QLabel* label;
        QString text;
    };
    const std::vector<Case> cases = {
        {items->ItemName, deep},     {items->ItemDesc1, deep},  {items->ItemDesc2, deep},
        {items->ItemMoveName, deep}, {items->ItemLocLbl, {}},   {items->ItemLoc, deep},
        {items->ItemDayLbl, {}},     {items->ItemDay, deep},    {loc->PokeLocLbl, {}},
        {loc->PokeLoc, deep},        {loc->PokeSubLoc, deep},   {loc->PokeDayLbl, {}},
        {loc->PokeDay, deep},        {loc->PokeLocEvent, deep}, {loc->NoLocLbl, {}},
        {map->PlaceName, deep},      {ext->MoveType, {}},       {ext->Label1, {}},
    };
    std::string clipped;
    for (const double scale : {1.0, 1.5, 2.0}) {
        for (const Case& c : cases) {
            const QString text = c.text.isEmpty() ? c.label->text() : c.text;
            QFont f = c.label->font();
            f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * scale)));
            const QFontMetrics fm(f);
            const int height =
                static_cast<int>(std::lround(c.label->contentsRect().height() * scale));
            int top = (height - fm.height()) / 2;
            if (c.label->alignment() & Qt::AlignTop)
                top = 0;
            const QRect glyphs = fm.tightBoundingRect(text);
            const int baseline = top + fm.ascent();
            if (baseline + glyphs.top() < 0 || baseline + glyphs.bottom() > height - 1)
                clipped += c.label->objectName().toStdString() + " at " +
                           QString::number(scale).toStdString() + "\n";
        }
    }
    EXPECT_EQ(clipped, "");
}
