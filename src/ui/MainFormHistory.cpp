// The main window's navigation history: what a view is made of on each page, how it is
// brought back, and the Back and Forward buttons with their hints.
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

#include "data/Text.h"
#include "moves/Moves.h"
#include "ui/MainForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/pokemon/LocationTab.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

constexpr int kLocationTabNumber = 4;

// The 0-based position of a list's selected entry, -1 when none (or no list).
int SelectedRow(const QListWidget* list)
{
    return list ? SelectedPosition(list) - 1 : -1;
}

// Selects row index of a list made by code (no handler runs); a row the list does not
// have selects nothing.
void SelectRow(QListWidget* list, int index)
{
    if (!list)
        return;
    const QSignalBlocker block(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
}

std::vector<bool> TabVisibility(const MultiRowTabWidget* tabs)
{
    std::vector<bool> visible(static_cast<std::size_t>(tabs->count()));
    for (int i = 0; i < tabs->count(); ++i)
        visible[static_cast<std::size_t>(i)] = tabs->isTabVisible(i);
    return visible;
}

} // namespace

HistoryHooks TMainForm::HistoryHooksOf()
{
    return {[this] { return CaptureView(); }, [this](const HistoryEntry& e) { RestoreView(e); }};
}

void TMainForm::HistoryPush()
{
    qw::HistoryPush(history_, HistoryHooksOf());
    UpdateHistoryButtons();
}

void TMainForm::HistoryBack()
{
    qw::HistoryBack(history_, HistoryHooksOf());
    UpdateHistoryButtons();
}

void TMainForm::HistoryForward()
{
    qw::HistoryForward(history_, HistoryHooksOf());
    UpdateHistoryButtons();
}

HistoryEntry TMainForm::CaptureView() const
{
    HistoryEntry e;
    const Page page = ActivePage();
    e.Page = static_cast<int>(page);
    switch (page) {
    case Page::Pokemon:
        if (pokemon_) {
            e.Order = pokemon_->page.ListState().CurrentListOrder;
            e.Index = SelectedRow(pokemon_->page.PokemonList);
        }
        e.Tab = VisibleTabNumber(TabVisibility(view.InfoTabs), view.InfoTabs->currentIndex());
        if (e.Tab == kLocationTabNumber && locationTab())
            e.SubIndex = SelectedRow(locationTab()->PokeLocList);
        break;
    case Page::Moves:
        if (MovesPage* moves = moves_ ? moves_->page() : nullptr) {
            e.Order = moves->ListOrder();
            e.Index = moves->SelectedIndex() - 1;
            e.Tab = moves->CrossRefTab();
        }
        break;
    case Page::Items:
        if (itemsPage_) {
            e.Index = SelectedRow(itemsPage_->ItemList);
            e.SubIndex = SelectedRow(itemsPage_->ItemLocList);
        }
        break;
    case Page::Map:
        if (mapPage_)
            e.Index = SelectedRow(mapPage_->MapPlaces);
        break;
    }
    return e;
}

void TMainForm::SelectAfterRefresh(std::function<void()> select)
{
    // The latest request wins: a Back run inside another Back's refresh replaces the
    // selection the outer one was waiting to make.
    afterRefresh_ = std::move(select);
    if (!refreshGuard_)
        UpdateAll();
}

void TMainForm::RestoreView(const HistoryEntry& e)
{
    if (e.Page < 0 || e.Page > static_cast<int>(Page::Map))
        return;
    const Page page = static_cast<Page>(e.Page);
    ActivatePage(page);
    switch (page) {
    case Page::Pokemon:
        if (!pokemon_)
            break;
        if (e.Order >= kOrderOfficial && e.Order <= kOrderAlphabetical)
            pokemon_->page.PokeSortBtnClick(e.Order);
        SelectRow(pokemon_->page.PokemonList, e.Index);
        // The tabs show the selected Pokemon only after the refresh, and only then is
        // it known whether the Unown tab shows, which the tab number counts; the
        // refresh also fills the location list.
        SelectAfterRefresh([this, e] {
            const int tab = TabIndexOfVisibleNumber(TabVisibility(view.InfoTabs), e.Tab);
            if (tab >= 0)
                ActivateInfoTab(static_cast<InfoTab>(tab));
            if (e.Tab == kLocationTabNumber && locationTab())
                SelectRow(locationTab()->PokeLocList, e.SubIndex);
        });
        break;
    case Page::Moves:
        if (MovesPage* moves = moves_ ? moves_->page() : nullptr) {
            // Any other recorded order (the internal one) leaves the order as it is.
            if (e.Order == kMoveOrderAlphabetical || e.Order == kMoveOrderTmHm)
                moves->SetListOrder(e.Order);
            if (e.Tab >= kCrossRefLearn && e.Tab <= kCrossRefBreed)
                moves->SetCrossRefTab(e.Tab);
            SelectRow(moves->MoveList, e.Index);
        }
        break;
    case Page::Items:
        if (!itemsPage_)
            break;
        SelectRow(itemsPage_->ItemList, e.Index);
        // The refresh fills the item's location list.
        SelectAfterRefresh([this, e] { SelectRow(itemsPage_->ItemLocList, e.SubIndex); });
        break;
    case Page::Map:
        if (mapPage_)
            SelectRow(mapPage_->MapPlaces, e.Index);
        break;
    }
    UpdateAll();
    if (mapExt_)
        mapExt_->setVisible(ActivePage() == Page::Map);
}

std::string TMainForm::HistoryLabelOf(const HistoryEntry& e) const
{
    const DataStore& ds = model_.Store();
    const int tmMode = model_.Versions().TmMode;
    return HistoryLabel(ds, e,
                        [&ds, tmMode](int number) { return MoveOfTmHm(ds, number, tmMode); });
}

void TMainForm::UpdateHistoryButtons()
{
    view.BackButton->setEnabled(history_.CanGoBack());
    view.BackButton->setToolTip(history_.CanGoBack()
                                    ? QStringLiteral("Back to ") +
                                          FromAnsi(HistoryLabelOf(history_.BackTarget()))
                                    : QString());
    view.ForwardButton->setEnabled(history_.CanGoForward());
    view.ForwardButton->setToolTip(history_.CanGoForward()
                                       ? QStringLiteral("Forward to ") +
                                             FromAnsi(HistoryLabelOf(history_.ForwardTarget()))
                                       : QString());
}

} // namespace qw
