#include "ui/moves/MovesAssembly.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEventLoop>

#include "data/Text.h"
#include "pokemon/PokeListLogic.h"
#include "ui/Dialogs.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonPage.h"

namespace qw {

MovesAssembly::MovesAssembly(MainContext& ctx, const MainFormView& view)
    : MovesAssembly(ctx, view.MovesPage, view.PokeMovesTab, view.EggMovesTab,
                    {view.BreedingMovesMenu, view.GotoMove, view.GoToMoveFinder})
{
}

MovesAssembly::MovesAssembly(MainContext& ctx, QWidget* movesPage, QWidget* pokeMovesTab,
                             QWidget* eggMovesTab, const BreedingMovesMenuParts& menu)
    : ctx_(ctx), shared_(ctx)
{
    page_ = std::make_unique<MovesPage>(ctx, shared_, movesPage);
    movesTab_ = std::make_unique<PokeMovesTab>(ctx, shared_, pokeMovesTab);
    eggTab_ = std::make_unique<EggMovesTab>(ctx, shared_, eggMovesTab, menu);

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
    eggTab_->pump = [this] { SearchPump(); };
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
    BuildMoveLookups(ctx_.Store(), shared_.lookups);
    shared_.moveListOrder = kMoveOrderAlphabetical;
    page_->MoveAlphaSortBtn->setChecked(true);
    page_->FillMoveList(0);
    page_->SelectPosition(1);
}

void MovesAssembly::PrepareMoveFinder()
{
    shared_.finder->PrepareMoveFinder(ctx_.Store(), ctx_.Tables().currentEggMoveTable);
}

void MovesAssembly::SearchPump()
{
    // Paints and timers run; user input waits until the search is over, so no
    // selection, version switch, Esc or second search runs inside it.
    bool local = false;
    const ScopedGuard guard(refreshGuard_ ? *refreshGuard_ : local);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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

void MovesAssembly::MoveRomBtnClick(int tag)
{
    if (tag == shared_.state().LearnsetVersion) {
        PressVersionButtons();
        return;
    }
    CheckRange(tag, 1, 4);
    VersionsInForce v = ctx_.Versions();
    v.learnsetVersion = tag;
    ctx_.SetVersions(v); // and ForceRefresh
    PressVersionButtons();
    eggTab_->RefreshEggMovesTab(true);
    ctx_.UpdateAll();
}

void MovesAssembly::TmHmRomBtnClick(int tag)
{
    if (tag == shared_.state().TmMode) {
        PressVersionButtons();
        return;
    }
    CheckRange(tag, 1, 2);
    const int sel = page_->SelectedMove();
    VersionsInForce v = ctx_.Versions();
    v.tmMode = tag;
    ctx_.SetVersions(v); // and ForceRefresh
    PressVersionButtons();
    const DataStore& ds = ctx_.Store();
    ctx_.Tables().currentTmHmLists = tag == kTmModeRby ? ds.rbyTmHmLists : ds.gscTmHmLists;
    page_->FillMoveList(sel);
    eggTab_->RefreshEggMovesTab(true);
    ctx_.UpdateAll();
}

void MovesAssembly::BreedRomBtnClick(int tag)
{
    if (tag == shared_.state().BreedingVersion) {
        PressVersionButtons();
        return;
    }
    CheckRange(tag, 1, 2);
    VersionsInForce v = ctx_.Versions();
    v.breedingVersion = tag;
    ctx_.SetVersions(v); // and ForceRefresh
    PressVersionButtons();
    const DataStore& ds = ctx_.Store();
    ctx_.Tables().currentEggMoveTable = tag == kBreedingGoldSilver ? ds.brdmvsGs : ds.brdmvsC;
    eggTab_->RefreshEggMovesTab(true);
    ctx_.UpdateAll();
}

void MovesAssembly::ListMoveOrSwitchOrder(int move)
{
    if (ListPositionOfMove(ctx_.Store(), shared_.state(), move) == 0)
        page_->MoveSortBtnClick(kMoveOrderAlphabetical); // presses the button, refreshes
    page_->MoveAlphaSortBtn->setChecked(shared_.state().MoveListOrder == kMoveOrderAlphabetical);
}

void MovesAssembly::ShowMoveOnMovesPage(int move)
{
    CheckRange(move, 1, kMoveCount);
    ctx_.ActivatePage(Page::Moves);
    ListMoveOrSwitchOrder(move);
    page_->SelectPosition(ListPositionOfMove(ctx_.Store(), shared_.state(), move));
    ctx_.UpdateAll();
}

void MovesAssembly::MoveXRefClick()
{
    MoveListBox* xref = page_->MoveXRef;
    if (xref->SelectedPosition() == 0)
        return;
    ctx_.HistoryPush();
    const DataStore& ds = ctx_.Store();
    const int s = SpeciesByName(ds, xref->SelectedText());
    const int tab = page_->CrossRefTab();
    const int m = page_->SelectedMove();
    ctx_.SelectSpecies(s, true);
    ctx_.ActivatePage(Page::Pokemon);
    poketab::FocusPokemonList(xref);
    // The tabs' lists hold the species' rows once the refresh has shown it.
    ctx_.SelectAfterRefresh([this, s, tab, m] {
        const DataStore& ds = ctx_.Store();
        if (tab == kCrossRefLearn) {
            ctx_.ActivateInfoTab(InfoTab::PokeMoves);
            movesTab_->LearnedMoves->SelectPosition(
                m == 0 ? 0 : LearnedMovesRowOf(ds, shared_.state().LearnsetVersion, s, m));
        } else if (tab == kCrossRefTmHm) {
            ctx_.ActivateInfoTab(InfoTab::PokeMoves);
            MoveListBox* list = movesTab_->LearnableMoves;
            list->SelectPosition(
                m == 0 ? 0
                       : RowWithText(list->Texts(), MoveListText(ds, shared_.state().TmMode, m)));
        } else {
            // The chains shown are those of the automatic search of the refresh above.
            ctx_.ActivateInfoTab(InfoTab::EggMoves);
            MoveListBox* list = eggTab_->BreedingMoves;
            list->SelectPosition(
                m == 0 ? 0
                       : RowWithText(list->Texts(), MoveListText(ds, shared_.state().TmMode, m)));
        }
    });
    xref->ClearSelection();
    ctx_.UpdateAll();
}

void MovesAssembly::MovesTabJump(MoveListBox* list)
{
    const int row = list->SelectedPosition();
    if (row == 0)
        return;
    const int s = movesTab_->ShownSpecies();
    if (s == 0)
        return;
    ctx_.HistoryPush();
    ctx_.ActivatePage(Page::Moves);
    const DataStore& ds = ctx_.Store();
    const MoveState st = shared_.state();
    int move = 0;
    if (list == movesTab_->LearnedMoves)
        move = LearnedMoveAt(ds, st.LearnsetVersion, s, row);
    else if (list == movesTab_->LearnableMoves)
        move = LearnableMoveAt(ds, ctx_.Tables().currentTmHmLists, st.TmMode, s, row);
    else
        move = MoveByListText(ds, st.TmMode, list->SelectedText());
    if (move == 0)
        return;
    if (list != movesTab_->LearnableMoves)
        ListMoveOrSwitchOrder(move);
    page_->SelectPosition(ListPositionOfMove(ds, shared_.state(), move));
    list->ClearSelection();
    ctx_.UpdateAll();
}

void MovesAssembly::BreedingMovesClick()
{
    MoveListBox* list = eggTab_->BreedingMoves;
    if (list->SelectedPosition() == 0)
        return;
    ctx_.HistoryPush();
    const DataStore& ds = ctx_.Store();
    const int move = MoveByListText(ds, shared_.state().TmMode, list->SelectedText());
    if (move == 0)
        return;
    ListMoveOrSwitchOrder(move);
    ctx_.ActivatePage(Page::Moves);
    page_->SelectPosition(ListPositionOfMove(ds, shared_.state(), move));
    list->ClearSelection();
    ctx_.UpdateAll();
}

} // namespace qw
