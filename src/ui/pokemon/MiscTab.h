#pragma once
// The "Misc" tab: the Japanese name and the items a wild Pokemon can hold when caught;
// a click on an item shows it on the Items page.
#include <QWidget>
#include <array>

#include "ui/Navigator.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonView.h"

namespace qw {

class MiscTab : public InfoTabRefresher {
  public:
    MiscTab(const PageModel& model, Navigator& nav, QWidget* sheet);

    // A full refresh runs RefreshMiscTab.
    void Refresh(const PokemonView& view) override;
    // Fills the tab for species s.
    void RefreshMiscTab(int s);

    // A click on held-item label k (0..2): nothing for "-", else the item on the Items
    // page (no history entry); in the game HeldItemTarget names when that is not the
    // game in force (a recorded jump, so Back returns to the other game).
    void PokeHeldObjClick(int k);

    QLabel* Label3 = nullptr;
    QLabel* PokeJapName = nullptr;
    QLabel* ObjHeldLbl = nullptr;
    QLabel* ObjHeld1Lbl = nullptr;
    QLabel* ObjHeld2Lbl = nullptr;
    QLabel* ObjHeld3Lbl = nullptr;
    std::array<ClickLabel*, 3> ObjHeld{}; // ObjHeld1, ObjHeld2, ObjHeld3

  private:
    const PageModel& model_;
    Navigator& nav_;
    std::array<int, 3> items_{}; // the item each label shows, 0 for none
};

} // namespace qw
