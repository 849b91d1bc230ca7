#include "ui/moves/MovesAssembly.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEventLoop>

#include "data/Text.h"
#include "moves/PokeMoves.h"
#include "pokemon/PokeListLogic.h"
#include "ui/Dialogs.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonPage.h"

namespace qw {

MovesAssembly::MovesAssembly(const PageModel& model, VersionSetter& versions, PageHost& host,
                             Navigator& nav, const MainFormView& view)
    : MovesAssembly(model, versions, host, nav, view.MovesPage, view.PokeMovesTab, view.EggMovesTab,
                    {view.BreedingMovesMenu, view.GotoMove, view.GoToMoveFinder})
{
}

MovesAssembly::MovesAssembly(const PageModel& model, VersionSetter& versions, PageHost& host,
                             Navigator& nav, QWidget* movesPage, QWidget* pokeMovesTab,
                             QWidget* eggMovesTab, const BreedingMovesMenuParts& menu)
    : model_(model), versions_(versions), host_(host), nav_(nav), shared_(model)
{
    page_ = std::make_unique<MovesPage>(model, host, nav, shared_, movesPage);
    movesTab_ = std::make_unique<PokeMovesTab>(model, pokeMovesTab);
    eggTab_ = std::make_unique<EggMovesTab>(model, host, shared_, eggMovesTab, menu);

    // The twins of each group call one handler; idClicked is the user's click only.
    auto wire = [this](QButtonGroup* group, void (MovesAssembly::*handler)(int)) {
        connect(group, &QButtonGroup::idClicked, this, [this, handler](int id) {
            Guarded([this, handler, id] { (this->*handler)(id); });
        });
    };
    wire(page_->TmModeGroup, &MovesAssembly::TmHmRomBtnClick);
    wire(movesTab_->TmModeGroup, &MovesAssembly::TmHmRomBtnClick);
    wire(page_->XRefVersionGroup, &MovesAssembly::MoveRomBtnClick);
    wire(movesTab_->VersionGroup, &MovesAssembly::MoveRomBtnClick);
    wire(page_->XRefBreedGroup, &MovesAssembly::BreedRomBtnClick);
    wire(eggTab_->BreedGroup, &MovesAssembly::BreedRomBtnClick);

    page_->MoveXRefClick = [this] { MoveXRefClick(); };
    movesTab_->jump = [this](MoveListBox* list) { MovesTabJump(list); };
    movesTab_->moveRomBtnClick = [this](int tag) { MoveRomBtnClick(tag); };
    eggTab_->breedingMovesClick = [this] { BreedingMovesClick(); };
    eggTab_->pump = [this] { SearchStep(); };
}

MovesAssembly::~MovesAssembly() = default;

void MovesAssembly::RegisterTabs(PokemonPage& pokemonPage)
{
    PokemonPage::Tabs tabs = pokemonPage.TabSlots();
    tabs.moves = movesTab_.get();
    tabs.eggMoves = eggTab_.get();
    pokemonPage.SetTabs(tabs);
    pokemonPage.SetChainClickHandlers([this] { eggTab_->PrevChainClick(); },
                                      [this] { eggTab_->NextChainClick(); });
}

void MovesAssembly::FillMoveListAtStart()
{
    BuildMoveLookups(model_.Store(), shared_.lookups);
    shared_.moveListOrder = kMoveOrderAlphabetical;
    page_->MoveAlphaSortBtn->setChecked(true);
    page_->FillMoveList(0);
    page_->SelectPosition(1);
}

void MovesAssembly::PrepareMoveFinder()
{
    shared_.finder->PrepareMoveFinder(model_.Store(), model_.Tables().currentEggMoveTable);
}

void MovesAssembly::SearchPump()
{
    // Paints and timers run; user input waits until the search is over, so no
    // selection, version switch, Esc or second search runs inside it.
    host_.ProcessEventsHoldingRefresh();
    sinceSearchEvents_.start();
    searchSteps_ = 0;
}

void MovesAssembly::SearchStep()
{
    if (++searchSteps_ % kStepsPerClockRead != 0)
        return;
    if (sinceSearchEvents_.isValid() && sinceSearchEvents_.elapsed() < kSearchEventsMs)
        return;
    SearchPump();
}

void MovesAssembly::PressVersionButtons()
{
    const MoveState st = shared_.state();
    for (QButtonGroup* g : {page_->XRefVersionGroup, movesTab_->VersionGroup})
        if (QAbstractButton* b = g->button(st.LearnsetVersion))
            b->setChecked(true);
    for (QButtonGroup* g : {page_->TmModeGroup, movesTab_->TmModeGroup})
        if (QAbstractButton* b = g->button(st.TmMode))
            b->setChecked(true);
    for (QButtonGroup* g : {page_->XRefBreedGroup, eggTab_->BreedGroup})
        if (QAbstractButton* b = g->button(st.BreedingVersion))
            b->setChecked(true);
}

void MovesAssembly::VersionButtonClick(int VersionsInForce::*field, int tag, int last)
{
    VersionsInForce v = model_.Versions();
    if (tag == v.*field) {
        PressVersionButtons();
        return;
    }
    CheckRange(tag, 1, last);
    const int sel = page_->SelectedMove(); // in the numbering the list shows now
    const bool renumbered = field == &VersionsInForce::TmMode;
    v.*field = tag;
    versions_.SetVersions(v); // the working tables follow; the next refresh is a full one
    PressVersionButtons();
    if (renumbered)
        page_->FillMoveList(sel);
    eggTab_->RefreshEggMovesTab(true);
    host_.UpdateAll();
}

void MovesAssembly::MoveRomBtnClick(int tag)
{
    VersionButtonClick(&VersionsInForce::LearnsetVersion, tag, kVersionCrystal);
}

void MovesAssembly::TmHmRomBtnClick(int tag)
{
    VersionButtonClick(&VersionsInForce::TmMode, tag, kTmModeGsc);
}

void MovesAssembly::BreedRomBtnClick(int tag)
{
    VersionButtonClick(&VersionsInForce::BreedingVersion, tag, kBreedingCrystal);
}

void MovesAssembly::ListMoveOrSwitchOrder(int move)
{
    if (ListPositionOfMove(model_.Store(), shared_.state(), move) == 0)
        page_->MoveSortBtnClick(kMoveOrderAlphabetical); // presses the button, refreshes
    page_->MoveAlphaSortBtn->setChecked(shared_.state().MoveListOrder == kMoveOrderAlphabetical);
}

void MovesAssembly::ShowMoveOnMovesPage(int move)
{
    CheckRange(move, 1, kMoveCount);
    ListMoveOrSwitchOrder(move);
    page_->SelectPosition(ListPositionOfMove(model_.Store(), shared_.state(), move));
    host_.UpdateAll();
}

void MovesAssembly::MoveXRefClick()
{
    MoveListBox* xref = page_->MoveXRef;
    if (xref->SelectedPosition() == 0)
        return;
    const DataStore& ds = model_.Store();
    const int s = SpeciesByName(ds, xref->SelectedText());
    const int tab = page_->CrossRefTab();
    const int m = page_->SelectedMove();
    xref->ClearSelection();
    // The "&TM/HM" list holds the pupils of both numberings; the moves tab lists one.
    // When the species is taught the move only in the other one, switch to it first,
    // so the move has a row to select (the view recorded below is the switched one).
    if (tab == kCrossRefTmHm && m != 0) {
        const TmHmJump jump = CrossRefTmHmJump(ds, shared_.lookups, shared_.state().TmMode, s, m);
        if (jump.tmMode != shared_.state().TmMode)
            TmHmRomBtnClick(jump.tmMode);
    }
    // The tabs' lists hold the species' rows once the refresh has shown it; the chains
    // shown are those of the automatic search of that refresh.
    nav_.JumpToSpecies(
        s, tab == kCrossRefBreed ? InfoTab::EggMoves : InfoTab::PokeMoves, [this, s, tab, m] {
            const DataStore& ds = model_.Store();
            const MoveState st = shared_.state();
            if (tab == kCrossRefLearn) {
                movesTab_->LearnedMoves->SelectPosition(
                    m == 0 ? 0 : LearnedMovesRowOf(ds, st.LearnsetVersion, s, m));
                return;
            }
            MoveListBox* list =
                tab == kCrossRefTmHm ? movesTab_->LearnableMoves : eggTab_->BreedingMoves;
            list->SelectPosition(
                m == 0 ? 0 : RowWithText(list->Texts(), MoveListText(ds, st.TmMode, m)));
        });
}

void MovesAssembly::MovesTabJump(MoveListBox* list)
{
    const int row = list->SelectedPosition();
    if (row == 0)
        return;
    const int s = movesTab_->ShownSpecies();
    if (s == 0)
        return;
    const DataStore& ds = model_.Store();
    const MoveState st = shared_.state();
    int move = 0;
    if (list == movesTab_->LearnedMoves)
        move = LearnedMoveAt(ds, st.LearnsetVersion, s, row);
    else if (list == movesTab_->LearnableMoves)
        move = LearnableMoveAt(ds, model_.Tables().currentTmHmLists, st.TmMode, s, row);
    else
        move = MoveByListText(ds, st.TmMode, list->SelectedText());
    if (move == 0)
        return;
    list->ClearSelection();
    nav_.JumpToMove(move);
}

void MovesAssembly::BreedingMovesClick()
{
    MoveListBox* list = eggTab_->BreedingMoves;
    if (list->SelectedPosition() == 0)
        return;
    const int move = MoveByListText(model_.Store(), shared_.state().TmMode, list->SelectedText());
    if (move == 0)
        return;
    list->ClearSelection();
    nav_.JumpToMove(move);
}

} // namespace qw
