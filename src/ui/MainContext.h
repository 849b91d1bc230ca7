#pragma once
// What the pages and tabs of the main window may ask of it. TMainForm implements it;
// each page or tab is a class of its own that gets a MainContext and the widget it
// fills, so the pages are built and tested apart from one another.
#include <QKeyEvent>
#include <functional>
#include <string>

#include "data/DataStore.h"
#include "shell/MainLogic.h"
#include "shell/Startup.h"

class QLabel;
class QListWidget;

namespace qw {

class ImageLabel;

class MainContext {
  public:
    virtual ~MainContext() = default;

    virtual const DataStore& Store() const = 0;
    virtual WorkingTables& Tables() = 0;

    // The species selected in PokemonList (0 when none).
    virtual int SelectedSpecies() const = 0;
    virtual void SelectSpecies(int s, bool force) = 0;
    virtual void SelectSpeciesByName(const std::string& name, bool force) = 0;
    // The encyclopedia edition in force (1..5).
    virtual int CurrentEdition() const = 0;

    // The refresh cycle; a direct call shows the new state at once.
    virtual void UpdateAll() = 0;
    virtual bool& ForceRefresh() = 0;
    // Records the current view before a jump (navigation history; may do nothing).
    virtual void HistoryPush() = 0;

    virtual void ShowMessageLine(const std::string& text1, const std::string& text2) = 0;
    virtual const std::string& MessageLine1() const = 0;

    // The program-wide keys; true when the key was one of them.
    virtual bool HandleGlobalKey(QKeyEvent* e) = 0;
    // GenericKeyDown: offers the key to HandleGlobalKey and lets the control have it too.
    void GenericKeyDown(QKeyEvent* e) { HandleGlobalKey(e); }

    // Page and tab changes made by code: neither PagesChange nor InfoTabsChange runs.
    virtual Page ActivePage() const = 0;
    virtual void ActivatePage(Page page) = 0;
    virtual InfoTab ActiveInfoTab() const = 0;
    virtual void ActivateInfoTab(InfoTab tab) = 0;
    virtual void SetUnownTabVisible(bool visible) = 0;

    // The sprite animation of the encyclopedia picture.
    virtual void StopSpriteAnimation() = 0;
    // sender: the picture when it was clicked, nullptr for a start by code.
    virtual void PokemonAnim(QObject* sender) = 0;

    // Selects an item on the Items page (activating it): PokeHeldObjClick.
    virtual void ShowItemOnItemsPage(int item) = 0;

    // ---- The jumps of the map pages (the defaults do nothing)
    // Chooses map position pos on the Map page, activates it and shows the extension
    // window (ItemLocClick, PokeLocClick).
    virtual void ShowPlaceOnMap(int /*pos*/) {}
    // UpdateAll, then select. Inside a running UpdateAll (a handler run by its event
    // processing) the nested UpdateAll returns at once and the outer one would rebuild
    // the list after the selection: select is then recorded, and the outer UpdateAll
    // runs it after its page refresh and refreshes once more.
    virtual void UpdateAllThenSelect(std::function<void()> select)
    {
        UpdateAll();
        select();
    }
    // The list text of the place chosen on the Map page (empty when none).
    virtual std::string SelectedMapPlaceText() const { return {}; }
    // Selects the first entry of PokeLocList / ItemLocList with this text, if any.
    virtual void SelectPokemonLocationByText(const std::string& /*text*/) {}
    virtual void SelectItemLocationByText(const std::string& /*text*/) {}
    // The Moves page on a move (ItemMoveNameClick); the Items page on the item of the
    // Moves page's TM/HM label (TMHMClick).
    virtual void ShowMoveOnMovesPage(int /*move*/) {}
    virtual void TMHMClick(const std::string& /*label*/) {}
};

// The refresh hooks of one information tab, called by the Pokemon page refresh.
class InfoTabRefresher {
  public:
    virtual ~InfoTabRefresher() = default;
    // Full refresh for species s (the species or an edition or version changed).
    virtual void RefreshFor(int s) = 0;
    // Between changes (every tick while the Pokemon page shows): follow selections.
    virtual void BetweenChanges() {}
};

// The 1-based position of a list box's first selected entry; 0 when the list is
// empty or nothing is selected.
int SelectedPosition(const QListWidget* list);

// Virtual-key code of a Qt key (13 Enter, 27 Esc, 37 Left, 112 F1, ...; 0 for others).
int VirtualKeyOf(const QKeyEvent* e);

// Shows a picture file of the Data folder in an image control: hidden when the file
// does not exist, untouched while that very file is being extracted (compared without
// regard to case), else loaded and shown.
void LoadImageFile(const std::string& programPath, ImageLabel* image);

} // namespace qw
