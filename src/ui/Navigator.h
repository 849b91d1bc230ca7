#pragma once
// The jumps between the pages. Each jump that the Back button can undo records the
// view on screen as a history entry itself, before it changes anything; the caller
// only names the target. The main window implements it over the real pages; page
// tests give one that records the jumps.
#include <functional>
#include <optional>
#include <string>

#include "data/GameTables.h"
#include "shell/MainLogic.h"

namespace qw {

class Navigator {
  public:
    virtual ~Navigator() = default;

    // The Pokemon page on species s (the list's order or filter giving way when s is
    // not listed), the list focused; tab, when given, becomes the information tab
    // shown. afterRefresh, when given, runs once the page shows s (to select a row of
    // a list the refresh fills).
    virtual void JumpToSpecies(int s, std::optional<InfoTab> tab,
                               std::function<void()> afterRefresh) = 0;
    // The Moves page on a move (the list switched to alphabetical order when its order
    // does not hold the move).
    virtual void JumpToMove(int move) = 0;
    // The Items page with the entry whose list text is itemText selected (nothing new
    // selected when there is none).
    virtual void JumpToItem(const std::string& itemText) = 0;
    // The same with game g made the game in force first (the entry records the game
    // that was in force).
    virtual void JumpToItemInGame(Game g, const std::string& itemText) = 0;
    // The Map page on map position pos, with the extension window.
    virtual void JumpToPlace(int pos) = 0;
    // Species s on its location tab, or item on the Items page, with the location at
    // the place whose list text is placeText chosen.
    virtual void JumpToPokemonLocation(int s, const std::string& placeText) = 0;
    virtual void JumpToItemLocation(int item, const std::string& placeText) = 0;

    // The held item's link: the Items page on item. Not a recorded jump (no entry).
    virtual void ShowHeldItem(int item) = 0;
};

} // namespace qw
