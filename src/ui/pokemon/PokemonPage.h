#pragma once
// The Pokemon page's backbone: the list with its order buttons, quick search and type
// filter, the header, the encyclopedia tab (edition tabs, six lines, picture and
// footprint), and RefreshPokemonPage, which builds the view its information tabs show
// and hands it to each of them. PokemonAssembly (ui/pokemon/PokemonAssembly.h) puts
// the page and its tabs together.
#include <QImage>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "pokemon/PokeListLogic.h"
#include "pokemon/Pokelist.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokemonView.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabBar;
class QToolButton;

namespace qw {

class ImageLabel;
class ListBox;
class QuickSearch;
class TFilterTypeForm;

// The filter pop-up menu of the main window.
struct PokeFilterMenuParts {
    QMenu* menu = nullptr;
    QAction* noFilter = nullptr;
    QAction* byType = nullptr;
};

class PokemonPage : public QObject {
    Q_OBJECT
  public:
    // Creates the list column and the header on page, the encyclopedia controls on
    // quenwickTab; builds the list (official order, no filter) and selects its first
    // entry, as the start sequence wants. The page object has no Qt parent: its creator
    // owns it (the controls belong to their sheets).
    PokemonPage(const PageModel& model, PageHost& host, QWidget* page, QWidget* quenwickTab,
                const PokeFilterMenuParts& menu, std::function<TFilterTypeForm*()> makeFilterForm);
    ~PokemonPage() override;

    // ---- Wiring (by the assembly)
    // The information tabs; a null slot is skipped.
    struct Tabs {
        // The full refresh's order, before the header.
        InfoTabRefresher* evolutions = nullptr;
        InfoTabRefresher* moves = nullptr;
        InfoTabRefresher* breeding = nullptr;
        InfoTabRefresher* stats = nullptr;
        InfoTabRefresher* location = nullptr;
        InfoTabRefresher* eggMoves = nullptr;
        InfoTabRefresher* catchRatio = nullptr;
        InfoTabRefresher* battleChart = nullptr;
        // After the header, on a full refresh only.
        InfoTabRefresher* misc = nullptr;
        // On every refresh while species 201 is selected, before the others.
        InfoTabRefresher* unown = nullptr;
    };
    void SetTabs(const Tabs& tabs) { tabs_ = tabs; }
    const Tabs& TabSlots() const { return tabs_; }
    void SetChainClickHandlers(std::function<void()> prev, std::function<void()> next);
    // The sprite animation of the picture: start(sender) with the picture for a click
    // on it, nullptr for a start by code; stop.
    struct Animation {
        std::function<void(QObject* sender)> start;
        std::function<void()> stop;
    };
    void SetAnimation(Animation animation) { animation_ = std::move(animation); }
    // The information tabs' control, hidden while nothing is selected.
    void SetInfoTabs(QWidget* infoTabs) { infoTabs_ = infoTabs; }

    // ---- What the window forwards
    int SelectedSpecies() const;
    void SelectSpecies(int s, bool force);
    void SelectSpeciesByName(const std::string& name, bool force);
    int CurrentEdition() const { return state_.CurrentEdition; }
    const PokemonListState& ListState() const { return list_; }
    const PokemonPageState& PageState() const { return state_; }
    // The type filter dialog, made by the page's maker when first asked for.
    TFilterTypeForm* FilterTypeForm() const;
    // What the tabs were handed last (species 0 before the first refresh).
    const PokemonView& LastView() const { return view_; }

    // ---- The page refresh (UpdateAll, every tick while the page is active)
    void RefreshPokemonPage();
    // After it, the information tab shown draws what it draws every tick.
    void RefreshShownTab();

    // ---- Handlers (each body runs guarded when wired to a control)
    void BuildPokemonList();
    // Key handlers: true when the key is swallowed.
    bool PokemonListKeyDown(QKeyEvent* e);
    bool PokemonListKeyPress(QKeyEvent* e);
    bool PokeQSearchBoxKeyDown(QKeyEvent* e);
    void PokeSortBtnClick(int order); // 1..3
    // Rebuilds the list in order 1..3 as the sort buttons do, the button shown pressed.
    void SetListOrder(int order);
    void PokeFilterBtnClick();
    void PokeNoFilterClick();
    void PokeFilterTypeClick();
    void RomTabsChange();

    // ---- Controls of the page
    QToolButton* PokeOffSortBtn = nullptr;
    QToolButton* PokeEvolSortBtn = nullptr;
    QToolButton* PokeAlphaSortBtn = nullptr;
    QToolButton* PokeFilterBtn = nullptr;
    QButtonGroup* SortButtons = nullptr;
    QLineEdit* PokeQSearchBox = nullptr;
    ListBox* PokemonList = nullptr;
    QMenu* PokeFilterMenu = nullptr;
    QAction* PokeNoFilter = nullptr;
    QAction* PokeFilterByType = nullptr;

    QLabel* PokemonName = nullptr;
    QLabel* PokemonNr = nullptr;
    QLabel* EvolNr = nullptr;
    QLabel* Diz = nullptr;
    QLabel* PokemonType = nullptr;
    QLabel* HeightLabel = nullptr; // "Height:"
    QLabel* WeightLabel = nullptr; // "Weight:"
    QLabel* HeightGB = nullptr;
    QLabel* HeightEu = nullptr;
    QLabel* WeightGB = nullptr;
    QLabel* WeightEu = nullptr;

    // ---- Controls of the encyclopedia tab
    QFrame* RomTabsPane = nullptr; // the edition tabs' body
    QTabBar* RomTabs = nullptr;
    QLabel* Line[6] = {};
    QFrame* ImagePanel = nullptr;
    QLabel* ImagePanelCaption = nullptr; // "Image not available..."
    ImageLabel* PokemonImage = nullptr;
    ImageLabel* Footprint = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void BuildPage(QWidget* page);
    void BuildEncyclopediaTab(QWidget* tab);
    void LayOutRomTabs();
    void ButtonsInLine();
    void ApplyListUpdate(const ListUpdate& u);
    void RefillList();
    void SelectPosition(int position);
    void RestoreSelection(int s);
    void StepRomTab(int delta);
    void FullRefresh(const PokemonView& view);
    void BetweenChanges(const PokemonView& view);
    void ShowFootprint(int s);
    // What an empty selection shows: the header's and the encyclopedia's placeholders,
    // no picture, no information tabs.
    void ShowNoSpecies();

    const PageModel& model_;
    PageHost& host_;
    QWidget* quenwickTab_;
    PokemonListState list_;
    PokemonPageState state_;
    Tabs tabs_;
    PokemonView view_;
    std::function<TFilterTypeForm*()> makeFilterForm_;
    mutable TFilterTypeForm* filterForm_ = nullptr;
    Animation animation_;
    QWidget* infoTabs_ = nullptr;
    std::function<void()> prevChain_;
    std::function<void()> nextChain_;
    int unownTabShown_ = -1; // the visibility last asked of the window, -1 = not yet
    // The last full refresh stopped at an error: the tabs are partly drawn, so the
    // follow-ups between changes would only raise it again; they wait for the next one.
    bool fullRefreshFailed_ = false;
    QuickSearch* search_ = nullptr;
};

} // namespace qw
