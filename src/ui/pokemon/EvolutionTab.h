#pragma once
// The "&Evolutions" tab: what the selected Pokemon evolves from and into, the condition
// of the chosen evolution and the target's picture; a click on a name jumps there.
#include <QWidget>

#include "pokemon/Evol.h"
#include "ui/Navigator.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonView.h"
#include "ui/widgets/ListBox.h"

class QFrame;

namespace qw {

class EvolutionTab : public InfoTabRefresher {
  public:
    EvolutionTab(const PageModel& model, Navigator& nav, QWidget* sheet);

    // A full refresh runs RefreshEvolutionsTab, every other one ShowEvolutionEntry,
    // which follows the entry chosen in EvolPokeList.
    void Refresh(const PokemonView& view) override;
    // Rebuilds the tab for species s.
    void RefreshEvolutionsTab(int s);

    // Draws the chosen entry when species, entry or edition changed since the last time.
    void ShowEvolutionEntry();
    // Jumps to the chosen evolution (click on EvolPokeName, double-click in the list).
    void GoToEvolClick();
    // Jumps to the pre-evolution and chooses there the entry that leads back.
    void GoToFromEvolClick();

    QLabel* EvolvesFromLbl = nullptr;
    ClickLabel* EvolvesFrom = nullptr;
    QLabel* EvolvesIntoLbl = nullptr;
    ClickLabel* EvolPokeName = nullptr;
    ListBox* EvolPokeList = nullptr;
    QLabel* EvolCond = nullptr;
    QLabel* NoEvolveLbl = nullptr;
    QFrame* EvolImagePanel = nullptr;
    ImageLabel* EvolPokemonImage = nullptr;

  private:
    void ShowEvolutionControls(bool evolves);

    const PageModel& model_;
    Navigator& nav_;
    EvolutionEntryMemo memo_;
    PokemonView view_; // what the page handed down last
};

} // namespace qw
