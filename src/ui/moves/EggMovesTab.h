#pragma once
// The "E&gg moves" tab of the Pokemon page: the egg moves of the selected Pokemon in the
// breeding version in force, the breeding-chain search for the selected one and the
// chains found, page by page. Its version buttons and the jump to the Moves page are
// wired by the moves assembly.
#include <QObject>
#include <functional>

#include "moves/EggMoves.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/moves/MoveWidgets.h"
#include "ui/pokemon/PokemonView.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace qw {

struct MovesShared;

// The popup menu of the egg-move list; with null members the tab makes its own.
struct BreedingMovesMenuParts {
    QMenu* menu = nullptr;
    QAction* gotoMove = nullptr;
    QAction* goToMoveFinder = nullptr;
};

class EggMovesTab : public QObject, public InfoTabRefresher {
    Q_OBJECT
  public:
    EggMovesTab(const PageModel& model, PageHost& host, MovesShared& shared, QWidget* sheet,
                const BreedingMovesMenuParts& menu = {});

    // The page's full refresh runs RefreshEggMovesTab for the view's species; between
    // changes, a version or TM mode switched elsewhere since the list was filled
    // redraws it.
    void Refresh(const PokemonView& view) override;
    // The species the tab was handed last (0 before the first refresh).
    int Species() const { return species_; }
    // RefreshEggMovesTab: fills the list for the selected Pokemon; searches when the
    // family changed (or force is set and the list is new to the area).
    void RefreshEggMovesTab(bool force);
    void SearchAndShowChains();
    void ShowChain();
    void NextChainClick();
    void PrevChainClick();
    bool OnMFListKeyDown(QKeyEvent* e);
    bool OnMFListKeyPress(QKeyEvent* e);
    void GoToMoveFinderClick();
    // Shows the menu for a pointer position in the list's viewport; false when no row is
    // under it (no menu).
    bool BreedingMovesContextPopup(const QPoint& pos);

    // BreedingMovesClick, wired by the assembly (it opens the Moves page).
    std::function<void()> breedingMovesClick;
    // Runs while a search lets the window breathe (set by the assembly).
    std::function<void()> pump;

    const EggMovesTabState& State() const { return state_; }
    const QPoint& LastPopupPosition() const { return popupPos_; }
    // The popup menu is shown through this seam (tests record it instead).
    std::function<void(QMenu*, const QPoint& globalPos)> popupMenu;

    QLabel* BreedingMovesLbl = nullptr;
    QButtonGroup* BreedGroup = nullptr;
    QToolButton* PokeBreedGSBtn = nullptr;
    QToolButton* PokeBreedCBtn = nullptr;
    QLabel* Label14 = nullptr;
    MoveListBox* BreedingMoves = nullptr;
    QCheckBox* MFSearchTM = nullptr;
    QCheckBox* MFSearchSketch = nullptr;
    QLabel* ChainNameLbl = nullptr;
    QLabel* CurChainNr = nullptr;
    MoveListBox* MFChainList = nullptr;
    QLabel* FirstMoveLevel = nullptr;
    QLabel* MFNoResults = nullptr;
    QLabel* ChainNr = nullptr;
    QPushButton* PrevChain = nullptr;
    QPushButton* NextChain = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel3 = nullptr;
    QMenu* BreedingMovesMenu = nullptr;
    QAction* GotoMove = nullptr;
    QAction* GoToMoveFinder = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void HideChainArea();

    const PageModel& model_;
    PageHost& host_;
    MovesShared& shared_;
    EggMovesTabState state_;
    int searchedMove_ = 0;
    int species_ = 0;
    QPoint popupPos_;
    struct Shown {
        int tmMode = 0;
        int breedingVersion = 0;
    } shown_;
};

} // namespace qw
