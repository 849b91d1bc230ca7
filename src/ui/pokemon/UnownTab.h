#pragma once
// The "&Unowns" tab, shown while the Unown species is selected: the 26 letter forms, and
// for the chosen one its picture, its letter in large type and its word.
#include <QWidget>

#include "pokemon/Unown.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonView.h"
#include "ui/widgets/ListBox.h"

class QFrame;

namespace qw {

class UnownTab : public InfoTabRefresher {
  public:
    UnownTab(const PageModel& model, PageHost& host, QWidget* sheet);

    // Draws the chosen form when it changed since the last drawing ("A" is chosen when
    // nothing is). The page refresh runs it on every tick while species 201 is shown.
    void RefreshUnownTab();
    // RefreshUnownTab on every refresh that shows species 201.
    void Refresh(const PokemonView& view) override;

    // Offers the key to the program-wide keys; the list has it only when they did not.
    bool UnownListKeyDown(QKeyEvent* e);

    ListBox* UnownList = nullptr;
    QLabel* UnownCapital = nullptr;
    QLabel* UnownName = nullptr;
    QFrame* UnownImagePanel = nullptr;
    ImageLabel* UnownImage = nullptr;

  private:
    const PageModel& model_;
    PageHost& host_;
    UnownFormMemo memo_;
};

} // namespace qw
