#pragma once
// The Items page without its controls: the item's title, description lines and taught
// move, its locations, the chosen location with the small map of crosses, the quick
// search and the TM/HM label of the Moves page that leads here.
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "map/Map.h"
#include "pokemon/PokeListLogic.h"

namespace qw {

// The move a TM or HM number teaches in the Gold/Silver/Crystal numbering: the last
// move whose record holds that number; 0 when none does.
int GscMoveOfTmHm(const DataStore& store, int number);

// The location records of an item (kind 2) or a species (kind 1), in file order.
// More than 100: "Range check error".
std::vector<int> LocationRecords(const DataStore& store, int kind, int object);
// The list texts of those records (PlaceListText of each record's place).
std::vector<std::string> LocationEntries(const DataStore& store, const std::vector<int>& records);
// The same over the records and places of game g.
std::vector<int> LocationRecords(const DataStore& store, Game g, int kind, int object);
std::vector<std::string> LocationEntries(const DataStore& store, Game g,
                                         const std::vector<int>& records);

// Entry k of ItemList: the name of the item at position k of the item order; empty for
// a position whose value names no item (choosing that entry raises the range error).
std::string ItemListText(const DataStore& store, int k);
// The entries of ItemList in game g, parallel to ItemListOfGame(store, g) (Crystal: the
// 222 of ItemListText).
std::vector<std::string> ItemListEntries(const DataStore& store, Game g);
// The item at list position k (1-based) of game g's list; outside it "Range check error".
int ItemAtListPositionInGame(const DataStore& store, Game g, int k);

struct ItemsPageState {
    int shownItem = 0;
    std::vector<int> ItemLocations; // parallel to ItemLocList
    bool locationsShown = false;    // ItemLocList shows the shown item's locations
    int shownLocation = 0;          // 0: the next ShowItemLocation draws
    int ItemMove = 0;               // the move the shown TM/HM teaches, else 0
    Game shownGame = Game::Crystal; // the game whose item is shown
};

struct ItemView {
    bool changed = false; // false: the item is the one shown, nothing to redraw
    std::string name;
    std::string desc1, desc2;
    bool moveNameVisible = false;
    std::string moveName;
    std::vector<std::string> locations; // entries of ItemLocList
    bool locationsVisible = false;      // the list, its labels and the map
};

// RefreshItemsPage for the item at list position listPos (0 = nothing selected, which
// shows nothing). A new item counts as shown before anything is read, so a bad record
// raises its error once.
ItemView RefreshItemsPage(ItemsPageState& state, const DataStore& store, int listPos);
// The same in game g, whose item list listPos counts in: a new game redraws too. A TM or
// HM of the first generation teaches the move of its number there.
ItemView RefreshItemsPage(ItemsPageState& state, const DataStore& store, Game g, int listPos);

// ShowItemLocation for the entry at locPos of ItemLocList (0 = none: nothing).
LocationView ShowItemLocation(ItemsPageState& state, const DataStore& store, const QImage& map,
                              int locPos);
LocationView ShowItemLocation(ItemsPageState& state, const DataStore& store, Game g,
                              const QImage& map, int locPos);

// The map position of the location at locPos of a location list; 0 when nothing is
// selected or the place is not on the map.
int LocationMapPos(const DataStore& store, const std::vector<int>& records, int locPos);
int LocationMapPos(const DataStore& store, Game g, const std::vector<int>& records, int locPos);

// The Items page's quick-search rule: an empty box shows the ready text; anything else
// searches by beginning.
QuickSearchOutcome ItemSearchChange(const std::vector<std::string>& entries,
                                    const std::string& text, int selected);

// ItemListKeyPress: a digit or letter (made a capital) starts a new search with that
// one character; any other key is left to the list.
std::optional<std::string> ItemListKeyPressText(char key);

// TMHMClick on the Moves page's TM/HM label: nothing when the label names the RBY
// numbering (the "Sorry" box), else the ItemList entry to select.
std::optional<std::string> TmHmLabelItem(const std::string& label);

// TMHMClick where the other games have their items: the game whose item page the label
// opens and the ItemList entry to select there. "RBY TM05" (and "RBY TM05   GSC TM12")
// opens the first generation's item in the game in force when that is Red, Blue or
// Yellow, else in Red; nothing (the "Sorry" box) when that game has no tables of its own
// or no such item. Any other label opens its item (TmHmLabelItem) in the game in force,
// or in Crystal for "GSC TM12" while a first-generation game is in force; a label of one
// number ("TM05") while a first-generation game is in force, only where it has the item.
struct ItemTarget {
    Game game = Game::Crystal;
    std::string item;
    bool operator==(const ItemTarget&) const = default;
};
std::optional<ItemTarget> TmHmLabelTarget(const DataStore& store, Game inForce,
                                          const std::string& label);

// PokeHeldObjClick: the game whose item page a held item (item numbered as Gold,
// Silver and Crystal number theirs) opens and the ItemList entry to select there. Held
// items are the second generation's: the game in force when its list has the item,
// else Crystal; never a first-generation game with tables of its own, which has no
// held items. Nothing when neither list has it.
std::optional<ItemTarget> HeldItemTarget(const DataStore& store, Game inForce, int item);

inline constexpr const char* kNoMapDataText =
    "Sorry, map data is available only for Crystal for now.";

} // namespace qw
