#pragma once
// The "&Stats" information tab: the six stats of the selected species as coloured
// gauges in one of three views (flat tab buttons StatsPages), the bar style toggle,
// the two generation-1 special markers and, on the calculator view only, the level
// edit and the training and gene buttons. The view, bar style, level and buttons live
// in the controls and stay as the user left them when another species is selected.
#include <QObject>
#include <array>

#include "pokemon/PokeStats.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokemonView.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace qw {

class ImageLabel;
class NumericEdit;
class WrapTabBar;

class StatsTab : public QObject, public InfoTabRefresher {
  public:
    // Creates the tab's controls on sheet (the StatsTab tab sheet) and wires them. The
    // caller owns the object; the controls belong to the sheet.
    StatsTab(const PageModel& model, PageHost& host, QWidget* sheet);

    // A full refresh runs RefreshStatsTab for the species handed down.
    void Refresh(const PokemonView& view) override;

    // The calculator's inputs as the controls hold them.
    StatsTabState State() const;

    // Narrows the fonts of the row names, the level's label and the flat buttons until
    // their texts fit; runs once, when the sheet first shows.
    void FitFonts();

    // The controls, by the names they carry.
    struct Row {
        QLabel* name = nullptr;      // Label7..Label12
        QFrame* box = nullptr;       // HPBox, AttackBox, ...
        ImageLabel* gauge = nullptr; // HPGauge, AttackGauge, ...
        QLabel* value = nullptr;     // HPL, AttackL, ...
    };
    WrapTabBar* StatsPages = nullptr;
    std::array<Row, kStatRows> rows;
    QToolButton* BarStyleButton = nullptr;
    QLabel* RBYSpecialAtk = nullptr;
    QLabel* RBYSpecialDef = nullptr;
    QLabel* PokeStatsLevelLbl = nullptr;
    NumericEdit* PokeStatsLevel = nullptr;
    QToolButton* StatsEL0 = nullptr;
    QToolButton* StatsEL1 = nullptr;
    QToolButton* StatsIV0 = nullptr;
    QToolButton* StatsIV1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RefreshStatsTab(int s);
    void ApplyRow(Row& row, const StatRowView& v);
    // Handlers.
    void StatsPagesChange();
    void BarStyleButtonClick();
    void StatBtnClick();
    // The level edit's branch of the shared numeric input filter.
    void PokeStatsLevelChange();

    const PageModel& model_;
    PageHost& host_;
    PokemonView view_; // what the page handed down last
    QWidget* sheet_;
    QButtonGroup* trainingGroup_ = nullptr;
    QButtonGroup* genesGroup_ = nullptr;
    bool levelChanging_ = false;
    bool fontsFitted_ = false;
};

} // namespace qw
