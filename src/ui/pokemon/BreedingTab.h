#pragma once
// The "&Breeding" tab: the species the selected Pokemon can breed with (a click jumps
// there) and its gender ratio as a two-coloured gauge between the two gender signs.
#include <QImage>
#include <QWidget>

#include "ui/Navigator.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonView.h"
#include "ui/widgets/ListBox.h"

class QFrame;

namespace qw {

class BreedingTab : public InfoTabRefresher {
  public:
    BreedingTab(const PageModel& model, Navigator& nav, QWidget* sheet);

    // A full refresh runs RefreshBreedingTab.
    void Refresh(const PokemonView& view) override;
    // Rebuilds the tab for species s.
    void RefreshBreedingTab(int s);

    // A click, or a selection change by the keyboard, in BreedingCompat: jumps to the
    // chosen species and selects there the species just left when it is listed.
    void BreedingCompatClick();

    QLabel* BreedingCompatLbl = nullptr;
    ListBox* BreedingCompat = nullptr;
    QLabel* NoBreedLbl = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* GenderLbl = nullptr;
    ImageLabel* MaleS = nullptr;
    ImageLabel* FemaleS = nullptr;
    QLabel* GenderlessLbl = nullptr;
    QFrame* GenderBox = nullptr;
    ImageLabel* GenderGauge = nullptr;
    QLabel* GenderL = nullptr;

  private:
    const PageModel& model_;
    Navigator& nav_;
    PokemonView view_; // what the page handed down last
    QImage gauge_;     // the picture of GenderGauge, 159 x 15
};

} // namespace qw
