#pragma once
// The moves subsystem put together: the Moves page, the moves tab and the egg-moves tab
// over one shared move state, with the handlers that reach across them (the version,
// TM-mode and breeding-version buttons and their twins, the jumps between the pages).
// The main window, the benchmarks and the widget tests all build it this way:
//   MovesAssembly moves(model, versions, host, nav, view);
//   moves.FillMoveListAtStart();   // the start sequence, after the tables are read
//   moves.PrepareMoveFinder();     // after the working copies are made
//   moves.RegisterTabs(pokemonPage); // the moves and egg-moves slots, the chain keys
// then Refresh() from the page refresh.
#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "ui/MainFormView.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/moves/EggMovesTab.h"
#include "ui/moves/MovesPage.h"
#include "ui/moves/PokeMovesTab.h"

namespace qw {

class PokemonPage;

class MovesAssembly : public QObject {
    Q_OBJECT
  public:
    MovesAssembly(const PageModel& model, VersionSetter& versions, PageHost& host, Navigator& nav,
                  const MainFormView& view);
    MovesAssembly(const PageModel& model, VersionSetter& versions, PageHost& host, Navigator& nav,
                  QWidget* movesPage, QWidget* pokeMovesTab, QWidget* eggMovesTab,
                  const BreedingMovesMenuParts& menu = {});
    ~MovesAssembly() override;

    MovesPage* page() const { return page_.get(); }
    PokeMovesTab* movesTab() const { return movesTab_.get(); }
    EggMovesTab* eggMovesTab() const { return eggTab_.get(); }
    MovesShared& shared() { return shared_; }
    MoveState state() const { return shared_.state(); }

    // PageRefresh of the Moves page.
    void Refresh() { page_->RefreshMovesPage(); }
    // Puts the two tabs into the Pokemon page's slots and gives its list's Left and
    // Right to the chain paging.
    void RegisterTabs(PokemonPage& pokemonPage);

    // ---- The start sequence
    // The lookups of the TM/HM numbers, the list in alphabetical order, first row.
    void FillMoveListAtStart();
    // SameBreedingRow and FamilyHasEggMoves, from the working egg-move table.
    void PrepareMoveFinder();

    // ---- Handlers shared by the twins on both pages: the learnset version, TM mode
    // and breeding version buttons.
    void MoveRomBtnClick(int tag);
    void TmHmRomBtnClick(int tag);
    void BreedRomBtnClick(int tag);

    // ---- Jumps
    void MoveXRefClick();
    // A click in one of the moves tab's lists.
    void MovesTabJump(MoveListBox* list);
    void BreedingMovesClick();
    // The Moves page's side of a jump to a move, once the page is active: the list
    // switched to alphabetical order when the move is not listed, the move selected,
    // the refresh run.
    void ShowMoveOnMovesPage(int move);

    // While a search runs: user input is held back, timers and paints go on, no
    // refresh runs. One pass of those events.
    void SearchPump();
    // What the search calls after every step (a step takes well under a microsecond):
    // a SearchPump once kSearchEventsMs have passed since the last, the clock read
    // every kStepsPerClockRead steps after it.
    void SearchStep();
    static constexpr int kSearchEventsMs = 10;
    static constexpr unsigned kStepsPerClockRead = 64;

  private:
    void PressVersionButtons();
    // One version button of any group: field is the choice it sets, last its largest tag.
    void VersionButtonClick(int VersionsInForce::*field, int tag, int last);
    // The alphabetical order switch of the sort button, when move is not listed.
    void ListMoveOrSwitchOrder(int move);

    const PageModel& model_;
    VersionSetter& versions_;
    PageHost& host_;
    Navigator& nav_;
    MovesShared shared_;
    std::unique_ptr<MovesPage> page_;
    std::unique_ptr<PokeMovesTab> movesTab_;
    std::unique_ptr<EggMovesTab> eggTab_;
    unsigned searchSteps_ = 0;
    QElapsedTimer sinceSearchEvents_; // invalid until the first pass
};

} // namespace qw
