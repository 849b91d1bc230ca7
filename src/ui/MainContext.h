#pragma once
// What the pages and tabs of the main window may ask of it. TMainForm implements it;
// each page or tab is a class of its own that gets a MainContext and the widget it
// fills, so the pages are built and tested apart from one another. A page owns its
// selection and hands its tabs what they show (ui/pokemon/PokemonView.h); nothing
// here hands the selection back.
#include <QKeyEvent>
#include <functional>
#include <string>

#include "data/DataStore.h"
#include "data/WorkingTables.h"
#include "shell/MainLogic.h"

namespace qw {

// The version choices in force, which the pages' refreshes depend on besides their
// selection. A handler that changes one calls RequestFullRefresh.
struct VersionsInForce {
    int learnsetVersion = 4; // GameVersion of the level-up learnsets: 4 = Crystal
    int tmMode = 2;          // TM/HM numbering: 1 = RBY, 2 = GSC
    int breedingVersion = 2; // egg-move table: 1 = Gold/Silver, 2 = Crystal
    bool operator==(const VersionsInForce&) const = default;
};

class MainContext {
  public:
    virtual ~MainContext() = default;

    virtual const DataStore& Store() const = 0;

    // Jumps: the Pokemon page selects species s (by its name), force as its list wants.
    virtual void SelectSpecies(int s, bool force) = 0;
    virtual void SelectSpeciesByName(const std::string& name, bool force) = 0;

    // The refresh cycle; a direct call shows the new state at once.
    virtual void UpdateAll() = 0;
    // Set by handlers that change what a page shows without changing its selection;
    // the next page refresh is then a full one.
    virtual bool ForceRefresh() const = 0;
    virtual VersionsInForce Versions() const = 0;
    // Records the current view before a jump (navigation history; may do nothing).
    virtual void HistoryPush() = 0;
    // For a handler that selects something in a list its page's refresh fills: runs
    // UpdateAll, which calls select right after its page refresh and then refreshes the
    // page once more. Inside UpdateAll (a handler run by its event processing, where a
    // nested UpdateAll returns at once) the running UpdateAll does so.
    virtual void SelectAfterRefresh(std::function<void()> select) = 0;

    virtual void ShowMessageLine(const std::string& text1, const std::string& text2) = 0;
    virtual const std::string& MessageLine1() const = 0;

    // The program-wide keys; true when the key was one of them.
    virtual bool HandleGlobalKey(QKeyEvent* e) = 0;
    // GenericKeyDown, for the event filter of a control: offers the key to
    // HandleGlobalKey. A key it handled is given to the control too and accepted there;
    // the filter then returns true, so the key does not climb to the window's own
    // handler and act a second time. False for a key it left to the control.
    bool GenericKeyDown(QObject* control, QKeyEvent* e)
    {
        if (!HandleGlobalKey(e))
            return false;
        control->event(e); // the control's own handling, past its event filters
        e->accept();
        return true;
    }

    // The information tab showing, and the Unown tab's visibility (a change by code:
    // InfoTabsChange does not run).
    virtual InfoTab ActiveInfoTab() const = 0;
    virtual void SetUnownTabVisible(bool visible) = 0;

    // The sprite animation of the encyclopedia picture.
    virtual void StopSpriteAnimation() = 0;
    // sender: the picture when it was clicked, nullptr for a start by code.
    virtual void PokemonAnim(QObject* sender) = 0;

    // Selects an item on the Items page (activating it): PokeHeldObjClick.
    virtual void ShowItemOnItemsPage(int item) = 0;
    // Opens the Moves page on a move (alphabetical order when the move is not listed).
    virtual void ShowMoveOnMovesPage(int move) { (void)move; }

    // For the moves subsystem: the working copies the TM-mode and breeding-version
    // switches replace, the version switch itself (it also sets ForceRefresh), and page
    // and tab changes made by code (neither PagesChange nor InfoTabsChange runs).
    virtual WorkingTables& Tables() = 0;
    virtual void SetVersions(const VersionsInForce& versions) = 0;
    virtual Page ActivePage() const = 0;
    virtual void ActivatePage(Page page) = 0;
    virtual void ActivateInfoTab(InfoTab tab) = 0;

    // The jumps of the map pages (the history entry is the caller's): the Map page on
    // map position pos with the extension window (ItemLocClick, PokeLocClick); species
    // s on its location tab, or item on the Items page, with the location at the place
    // whose list text is placeText chosen (the extension window's lists).
    virtual void ShowPlaceOnMap(int pos) { (void)pos; }
    virtual void JumpToPokemonLocation(int s, const std::string& placeText)
    {
        (void)s;
        (void)placeText;
    }
    virtual void JumpToItemLocation(int item, const std::string& placeText)
    {
        (void)item;
        (void)placeText;
    }
};

} // namespace qw
