#pragma once
// The "Mo&ves" tab of the Pokemon page: the moves the selected Pokemon learns by level
// (with the red and blue evolution marks), by TM/HM and from the tutor, and the version
// and TM-mode buttons it shares with the Moves page. Its buttons and jumps are wired by
// the moves assembly.
#include <QObject>
#include <functional>

#include "moves/PokeMoves.h"
#include "ui/PageModel.h"
#include "ui/moves/MoveWidgets.h"
#include "ui/pokemon/PokemonView.h"

class QButtonGroup;
class QFrame;
class QLabel;

namespace qw {

class PokeMovesTab : public QObject, public InfoTabRefresher {
    Q_OBJECT
  public:
    PokeMovesTab(const PageModel& model, QWidget* sheet);

    // A full refresh rebuilds the lists for the view's species; between changes, a
    // version or TM mode switched elsewhere since the lists were filled redraws them.
    void Refresh(const PokemonView& view) override;
    // RefreshPokemonMovesTab: the three lists for species s in the versions given
    // (by default those in force).
    void RefreshFor(int s);
    void RefreshFor(int s, const VersionsInForce& versions);
    // Version-button rule and the evolution marks, every tick while the tab shows.
    void RefreshWhileShown() override { DrawEvolutionLevelMarks(); }
    void DrawEvolutionLevelMarks();

    // The species the lists show (0 before the first refresh).
    int ShownSpecies() const { return shown_.species; }

    // The three jumps to the Moves page (wired by the assembly): the list clicked.
    std::function<void(MoveListBox* list)> jump;
    // MoveRomBtnClick, wired by the assembly for the version buttons.
    std::function<void(int tag)> moveRomBtnClick;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label13 = nullptr;
    MoveListBox* LearnedMoves = nullptr;
    MoveListBox* LearnableMoves = nullptr;
    MoveListBox* MoveTutor = nullptr;
    QFrame* NoMoveTutor = nullptr;
    QButtonGroup* TmModeGroup = nullptr;
    QToolButton* PokeMoveRBYBtn = nullptr;
    QToolButton* PokeMoveGSCBtn = nullptr;
    QButtonGroup* VersionGroup = nullptr;
    QToolButton* PokeMoveRBBtn = nullptr;
    QToolButton* PokeMoveYBtn = nullptr;
    QToolButton* PokeMoveGSBtn = nullptr;
    QToolButton* PokeMoveCBtn = nullptr;

  private:
    const PageModel& model_;
    struct Shown {
        int species = 0;
        int tmMode = 0;
        int learnsetVersion = 0;
    } shown_;
};

} // namespace qw
