#pragma once
// The "&Items" page: the item list with its quick search, the selected item's title,
// description lines (for a TM or HM the taught move, a link to the Moves page) and
// where it lies: the list of its locations and, for the chosen one, the place (a link
// to the Map page), the sub-location, the day and a small map of crosses.
//
// Wiring by the window:
//   ItemsPage page(ctx, view.ItemsPage, mapPicture); // fills ItemList, entry 1 selected
// and runs page.Refresh() from UpdateAll while the Items page is active.
#include <QImage>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "map/Obj.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"

class QLabel;
class QLineEdit;

namespace qw {

enum class KeyOutcome;
class ListBox;
class QuickSearch;
class MapImage;
class ClickLabel;

// What the Items page's view is made of, for the navigation history: the 1-based
// positions selected in the item list and in the item's location list (0: none), and
// the game in force, in whose item list the position counts.
struct ItemsViewState {
    int position = 0;
    int locationPosition = 0;
    Game game = Game::Crystal;
    bool operator==(const ItemsViewState&) const = default;
};

class ItemsPage : public QObject {
    Q_OBJECT
  public:
    // The list shows the items of firstGame (the game in force when none is given);
    // the first refresh changes it to the game in force, as it does after a switch.
    ItemsPage(const PageModel& model, PageHost& host, Navigator& nav, QWidget* page,
              const QImage& mapPicture, std::optional<Game> firstGame = std::nullopt);

    void Refresh();
    void ShowItemLocation();

    // Handlers.
    KeyOutcome ItemQSearchBoxKeyDown(QKeyEvent* e);
    bool ItemListKeyPress(QKeyEvent* e);
    void ItemMoveNameClick();
    void ItemLocClick();
    void ItemMapMouseDown(QPoint position);

    // Selections, readable and settable from code (1-based, 0 = none; setting 0 or a
    // position past the list leaves it). Setting an item speaks the game in force: its
    // list is rebuilt first when it holds another game's items.
    int SelectedItemPosition() const;
    void SelectItemPosition(int k);
    bool SelectItemByName(const std::string& name);
    int SelectedLocationPosition() const;
    void SelectLocationPosition(int i);
    bool SelectLocationByText(const std::string& text);

    // The view on screen, and bringing one back: the item at once, its location once
    // the refresh has filled the location list.
    ItemsViewState CaptureView() const;
    void RestoreView(const ItemsViewState& v);
    const ItemsPageState& State() const { return state_; }
    // The game whose items the list holds.
    Game ListGame() const { return listGame_; }

    QLineEdit* ItemQSearchBox = nullptr;
    ListBox* ItemList = nullptr;
    QLabel* ItemName = nullptr;
    QLabel* ItemDesc1 = nullptr;
    QLabel* ItemDesc2 = nullptr;
    ClickLabel* ItemMoveName = nullptr;
    ListBox* ItemLocList = nullptr;
    QLabel* ItemLocLbl = nullptr;
    ClickLabel* ItemLoc = nullptr;
    QLabel* ItemSubLoc = nullptr;
    QLabel* ItemDayLbl = nullptr;
    QLabel* ItemDay = nullptr;
    MapImage* ItemMap = nullptr;

  private:
    void SetLocationControlsVisible(bool visible);
    // Rebuilds the item list for the game in force when it holds another game's, the
    // selected item kept by name where the new game has it (else the first entry).
    // Returns the chosen location's place text of the old list ("" when none or when
    // the list was the game's already).
    std::string ShowListOfGame();

    const PageModel& model_;
    PageHost& host_;
    Navigator& nav_;
    QImage map_;
    ItemsPageState state_;
    Game listGame_ = Game::Crystal;
    std::vector<std::string> entries_;    // ItemList texts
    std::vector<std::string> locEntries_; // ItemLocList texts
    QuickSearch* search_ = nullptr;
};

} // namespace qw
