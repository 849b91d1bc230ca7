#pragma once
// A FakeMainContext whose UpdateAll acts as the Pokemon page refresh does for one
// information tab: the full refresh on a change of species or edition, the follow-up
// on every tick. And a window holding the tab's sheet beside a stand-in "PokemonList",
// so that the jump handlers' focus can be checked.
#include <QListWidget>
#include <QWidget>

#include "FakeMainContext.h"

namespace qw::test {

class TabTestContext : public FakeMainContext {
  public:
    using FakeMainContext::FakeMainContext;

    void UpdateAll() override
    {
        FakeMainContext::UpdateAll();
        Tick();
    }
    // One refresh tick of the page.
    void Tick()
    {
        if (!tab)
            return;
        if (selected != shownSpecies || edition != shownEdition) {
            shownSpecies = selected;
            shownEdition = edition;
            tab->RefreshFor(selected);
        }
        tab->BetweenChanges();
    }

    InfoTabRefresher* tab = nullptr;
    int shownSpecies = -1;
    int shownEdition = -1;
};

// The window a tab is tested in: its 544 x 276 sheet and a list named "PokemonList".
struct TabWindow {
    QWidget window;
    QWidget* sheet = nullptr;
    QListWidget* pokemonList = nullptr;

    TabWindow()
    {
        window.resize(700, 300);
        pokemonList = new QListWidget(&window);
        pokemonList->setObjectName(QStringLiteral("PokemonList"));
        pokemonList->setGeometry(0, 0, 130, 276);
        sheet = new QWidget(&window);
        sheet->setGeometry(140, 0, 544, 276);
    }
};

} // namespace qw::test
