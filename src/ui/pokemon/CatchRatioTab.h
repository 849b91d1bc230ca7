#pragma once
// The "Catch ratio" tab: the HP track bar, status and ball groups, the level and HP
// edits and the chance with its gauge. The recomputation is qw::UpdateCatchRatio; this
// class mirrors its state to the controls and runs the handlers.
#include <QObject>

#include "catch/PokeCatchRatio.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokemonView.h"
#include "ui/widgets/TrackBar.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace qw {

class ImageLabel;
class NumericEdit;

class CatchRatioTab : public QObject, public InfoTabRefresher {
    Q_OBJECT
  public:
    // Creates the controls on the tab sheet (a 536 x 230 area) and wires the handlers.
    // The caller owns the object; the controls belong to the sheet.
    CatchRatioTab(const PageModel& model, PageHost& host, QWidget* sheet);

    // A full refresh runs RefreshCatchRatioTab for the species handed down.
    void Refresh(const PokemonView& view) override;

    void RefreshCatchRatioTab();
    void UpdateCatchRatio();
    // The change handler of the four edits (on every change of their text).
    void PokeRatioEditChange(NumericEdit* edit);
    void HPTrackBarChange();
    // Status and ball groups, the condition and "HP known" check boxes.
    void PokeRatioBoxClick();

    SelectionTrackBar* HPTrackBar = nullptr;
    QGroupBox* PokeStatusBox = nullptr;
    QButtonGroup* PokeStatusGroup = nullptr; // ids are CatchStatus values
    QGroupBox* PokeBallBox = nullptr;
    QButtonGroup* PokeBallGroup = nullptr; // ids are BallKind values
    QFrame* CatchRatioBox = nullptr;
    ImageLabel* CatchRatioGauge = nullptr;
    QLabel* CatchRatioL = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* PokeBallMod = nullptr;
    QFrame* PokeLevelPanel = nullptr;
    QLabel* Label20 = nullptr;
    NumericEdit* PokeYourLevel = nullptr;
    QLabel* PokeHisLevelLbl = nullptr;
    NumericEdit* PokeHisLevel = nullptr;
    QLabel* SpecialNote = nullptr;
    QCheckBox* PokeFlagBox = nullptr;
    QLabel* FishingLbl = nullptr;
    QLabel* LoveBallLbl = nullptr;
    QFrame* Panel3 = nullptr;
    QCheckBox* PokeHPKnownBox = nullptr;
    QLabel* PokeMaxHPLbl = nullptr;
    NumericEdit* PokeMaxHP = nullptr;
    QLabel* PokeHPLeftLbl = nullptr;
    NumericEdit* PokeHPLeft = nullptr;
    // The chance as the games compute it, one line per generation (hint: why).
    QFrame* PokeGamePanel = nullptr;
    QLabel* PokeGscChance = nullptr;
    QLabel* PokeRbyChance = nullptr;

  protected:
    // GenericKeyDown for the track bar, the edits and the condition check box.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(QWidget* sheet);
    void WireHandlers();
    CatchRatioState ReadControls() const;
    // Writes what an update wrote (CatchWrite bits) to the controls, and the HP left
    // edit's bound. The edits' change handler runs on these writes too.
    void WriteState(const CatchRatioState& st, unsigned written);
    void ShowDisplay(const CatchRatioDisplay& d);
    void ShowGameLines(const CatchRatioState& st);
    void SetTrackBar(int maximum, int position);

    const PageModel& model_;
    PageHost& host_;
    PokemonView view_;          // what the page handed down last
    bool updating_ = false;     // UpdateCatchRatio is running
    bool editChanging_ = false; // PokeRatioEditChange is running
};

} // namespace qw
