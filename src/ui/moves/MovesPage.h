#pragma once
// The "&Moves" page: the move list in three orders with its quick search, the values of
// the selected move with their gauges, and the cross-reference tabs "&Learn", "&TM/HM",
// "&Breed" (who gets the move). Its version buttons and the cross-reference click are
// wired by the moves assembly, which shares the move state with the Pokemon page's tabs.
#include <QObject>
#include <functional>

#include "moves/MoveFinder.h"
#include "moves/Moves.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/moves/MoveWidgets.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabBar;

namespace qw {

class ClickLabel;
class QuickSearch;

// The move state and the tables every part of the moves subsystem reads. The version
// choices are the model's; the list order is the Moves page's own.
struct MovesShared {
    explicit MovesShared(const PageModel& m) : model(m) {}
    const PageModel& model;
    int moveListOrder = kMoveOrderAlphabetical;
    MoveLookups lookups;
    std::unique_ptr<MoveFinder> finder = std::make_unique<MoveFinder>();
    MoveState state() const
    {
        MoveState st;
        static_cast<VersionsInForce&>(st) = model.Versions();
        st.MoveListOrder = moveListOrder;
        return st;
    }
};

// What the Moves page's view is made of, for the navigation history: the list order,
// the 1-based list position selected (0: none), the cross-reference tab and the game in
// force.
struct MovesViewState {
    int order = kMoveOrderAlphabetical;
    int position = 0;
    int crossRefTab = kCrossRefLearn;
    Game game = Game::Crystal;
    bool operator==(const MovesViewState&) const = default;
};

class MovesPage : public QObject {
    Q_OBJECT
  public:
    MovesPage(const PageModel& model, PageHost& host, Navigator& nav, MovesShared& shared,
              QWidget* page);

    // ---- The list
    // Rebuilds MoveList in the order and TM mode in force, selecting sel (else row 1).
    void FillMoveList(int sel);
    // The move of the selected row, 0 when none (MoveAtListPosition of the selection).
    int SelectedMove() const;
    // Selects a position of the list from code (0 = none).
    void SelectPosition(int position);

    // ---- The page refresh (UpdateAll, every tick while the page is active)
    void RefreshMovesPage();

    // ---- Handlers
    void MoveSortBtnClick(int tag);
    bool MoveQSearchBoxKeyDown(QKeyEvent* e);
    bool MoveListKeyPress(QKeyEvent* e);
    void MoveRBYBoxClick();
    // Cross references: the row of the selected tab; the user's tab change; F5..F7.
    void ShowCrossRefTab();
    void MoveXRefPagesChange();
    void SelectCrossRefTab(int tab);

    // ---- The view, for the navigation history
    MovesViewState CaptureView() const;
    // An order other than alphabetical or TM/HM (the internal one) leaves the order as
    // it is; a tab out of range, the tab.
    void RestoreView(const MovesViewState& v);
    int ListOrder() const { return shared_.moveListOrder; }
    // Switches the list order as the sort buttons do, without a refresh.
    void SetListOrder(int order);
    int CrossRefTab() const;
    void SetCrossRefTab(int tab); // selects the tab and shows its row

    // The click on the TM/HM label, whose text is label: the Items page on the TM's or
    // HM's item; for the RBY numbering the box that says there is no map data.
    void TMHMClick(const std::string& label);
    // A click on a species of the cross-reference list (wired by the assembly).
    std::function<void()> MoveXRefClick;

    const CrossRefRows& Rows() const { return rows_; }
    int ShownMove() const { return shown_.move; }

    // ---- Controls
    QButtonGroup* SortGroup = nullptr;
    QToolButton* MoveAlphaSortBtn = nullptr;
    QToolButton* MoveTmHmSortBtn = nullptr;
    QToolButton* SecretButton = nullptr;
    QButtonGroup* TmModeGroup = nullptr;
    QToolButton* MoveRBYBtn = nullptr;
    QToolButton* MoveGSCBtn = nullptr;
    QLineEdit* MoveQSearchBox = nullptr;
    MoveListBox* MoveList = nullptr;
    QLabel* CurMoveName = nullptr;
    ClickLabel* TMHM = nullptr;
    QLabel* MoveDesc1 = nullptr;
    QLabel* MoveDesc2 = nullptr;
    QCheckBox* MoveRBYBox = nullptr;
    QLabel* MoveTypeLbl = nullptr;
    QLabel* MoveType = nullptr;
    QLabel* MovePPLbl = nullptr;
    QLabel* MovePP = nullptr;
    QLabel* DamageLbl = nullptr;
    GaugeBox DamageBox;
    QLabel* HitRatioLbl = nullptr;
    GaugeBox HitRatioBox;
    QLabel* MoveEffectLbl = nullptr;
    QLabel* MoveEffect = nullptr;
    QLabel* EffectChanceLbl = nullptr;
    GaugeBox EffectChanceBox;

    QWidget* MoveXRefPages = nullptr; // the tab control: a bar over a plain area
    QTabBar* MoveXRefTabs = nullptr;
    QLabel* MoveXRefLbl = nullptr;
    QLabel* MoveXRefNobodyLbl = nullptr;
    MoveListBox* MoveXRef = nullptr;
    QButtonGroup* XRefVersionGroup = nullptr;
    QToolButton* MoveRBBtn = nullptr;
    QToolButton* MoveYBtn = nullptr;
    QToolButton* MoveGSBtn = nullptr;
    QToolButton* MoveCBtn = nullptr;
    QButtonGroup* XRefBreedGroup = nullptr;
    QToolButton* MoveBreedGSBtn = nullptr;
    QToolButton* MoveBreedCBtn = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    int xrefListTop_ = 56; // below its caption's two lines at every desktop scale
    void BuildList(QWidget* page);
    void BuildDetails(QWidget* page);
    void BuildCrossRefs(QWidget* page);
    // What an empty selection shows: no name, values, number or cross references.
    void ShowNoMove();

    const PageModel& model_;
    PageHost& host_;
    Navigator& nav_;
    MovesShared& shared_;
    CrossRefRows rows_;
    // What the page showed last: the move and the choices it depends on.
    struct Shown {
        int move = 0;
        int tmMode = 0;
        int learnsetVersion = 0;
        int breedingVersion = 0;
    } shown_;
    QuickSearch* search_ = nullptr;
};

} // namespace qw
