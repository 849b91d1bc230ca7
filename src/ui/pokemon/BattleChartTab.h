#pragma once
// The "Battle chart" tab: what each attacking type of the generation in force does to
// the selected species, grouped into "Weak to", "Resists" and "Immune", each entry in
// its type's colour; the generation follows the learnset version in force. The logic is
// qw::DescribeBattleChart.
#include <QWidget>
#include <array>

#include "pokemon/BattleChart.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokemonView.h"

class QLabel;

namespace qw {

class BattleChartTab : public InfoTabRefresher {
  public:
    BattleChartTab(const PageModel& model, QWidget* sheet);

    // RefreshBattleChartTab for the species and version handed down, on a full refresh
    // and whenever the learnset version differs from the one shown.
    void Refresh(const PokemonView& view) override;
    void RefreshBattleChartTab(int species, int learnsetVersion);

    static constexpr int kGroups = 3; // weak to, resists, immune
    QLabel* BattleChartTitle = nullptr;
    std::array<QLabel*, kGroups> GroupLbl{}; // WeakToLbl, ResistsLbl, ImmuneLbl
    // The entries of each group, top down; unused ones hidden. An empty group shows
    // "None" in its first entry.
    std::array<std::array<QLabel*, kTypeCount>, kGroups> Entries{};

  private:
    const PageModel& model_;
    int shownSpecies_ = 0; // what the tab shows, 0 before the first refresh
    int shownVersion_ = 0;
};

} // namespace qw
