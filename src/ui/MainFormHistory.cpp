// The main window's navigation history: what a view is made of on each page, how it is
// brought back, and the Back and Forward buttons with their hints.
#include <limits>

#include "data/Text.h"
#include "moves/Moves.h"
#include "ui/MainForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/pokemon/PokemonAssembly.h"

namespace qw {
namespace {

// A history entry speaks 0-based list positions (-1: none); the pages 1-based ones
// (0: none). A position outside the int range selects nothing.
std::int32_t IndexOf(int position)
{
    return position - 1;
}

int PositionOf(std::int32_t index)
{
    return index >= 0 && index < std::numeric_limits<std::int32_t>::max() ? index + 1 : 0;
}

HistoryEntry EntryOf(const PokemonViewState& v)
{
    constexpr int kLocationTabNumber = 4;
    return {static_cast<int>(Page::Pokemon),
            v.order,
            IndexOf(v.position),
            v.tab,
            v.tab == kLocationTabNumber ? IndexOf(v.locationPosition) : 0,
            static_cast<std::int32_t>(v.game)};
}

HistoryEntry EntryOf(const MovesViewState& v)
{
    return {static_cast<int>(Page::Moves),    v.order, IndexOf(v.position), v.crossRefTab, 0,
            static_cast<std::int32_t>(v.game)};
}

HistoryEntry EntryOf(const ItemsViewState& v)
{
    return {static_cast<int>(Page::Items), 0,
            IndexOf(v.position),           0,
            IndexOf(v.locationPosition),   static_cast<std::int32_t>(v.game)};
}

HistoryEntry EntryOf(const MapViewState& v)
{
    return {static_cast<int>(Page::Map),      0, IndexOf(v.position), 0, 0,
            static_cast<std::int32_t>(v.game)};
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
    const Page page = ActivePage();
    switch (page) {
    case Page::Pokemon:
        if (pokemon_)
            return EntryOf(pokemon_->CaptureView());
        break;
    case Page::Moves:
        if (moves_)
            return EntryOf(moves_->page()->CaptureView());
        break;
    case Page::Items:
        if (itemsPage_)
            return EntryOf(itemsPage_->CaptureView());
        break;
    case Page::Map:
        if (mapPage_)
            return EntryOf(mapPage_->CaptureView());
        break;
    }
    return {static_cast<int>(page), 0, 0, 0, 0, static_cast<std::int32_t>(model_.GameInForce())};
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
    // The game first (the pages read it from the model, which only this window sets):
    // the pages' positions count in its lists.
    if (e.Game >= 1 && e.Game <= kGameCount)
        SetGameInForce(GameFromNumber(e.Game));
    const Game game = model_.GameInForce();
    ActivatePage(page);
    switch (page) {
    case Page::Pokemon:
        if (pokemon_)
            pokemon_->RestoreView(
                {e.Order, PositionOf(e.Index), e.Tab, PositionOf(e.SubIndex), game});
        break;
    case Page::Moves:
        if (moves_)
            moves_->page()->RestoreView({e.Order, PositionOf(e.Index), e.Tab, game});
        break;
    case Page::Items:
        if (ItemsPage* items = itemsPage())
            items->RestoreView({PositionOf(e.Index), PositionOf(e.SubIndex), game});
        break;
    case Page::Map:
        if (MapPage* map = mapPage())
            map->RestoreView({PositionOf(e.Index), game});
        break;
    }
    UpdateAll();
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
    // A click focuses the button. One that is about to be disabled gives the focus to
    // the page's list first: Qt would hand it on to the next tab stop, the Pokemon
    // quick-search box, whose entering searches its text again and undoes the restore.
    for (GlyphButton* b : {view_.BackButton, view_.ForwardButton}) {
        const bool enabled = b == view_.BackButton ? history_.CanGoBack() : history_.CanGoForward();
        if (!enabled && b->hasFocus())
            if (QWidget* list = MainListOf(ActivePage()))
                list->setFocus(Qt::OtherFocusReason);
    }
    view_.BackButton->setEnabled(history_.CanGoBack());
    view_.BackButton->setToolTip(history_.CanGoBack()
                                     ? QStringLiteral("Back to ") +
                                           FromAnsi(HistoryLabelOf(history_.BackTarget()))
                                     : QString());
    view_.ForwardButton->setEnabled(history_.CanGoForward());
    view_.ForwardButton->setToolTip(history_.CanGoForward()
                                        ? QStringLiteral("Forward to ") +
                                              FromAnsi(HistoryLabelOf(history_.ForwardTarget()))
                                        : QString());
}

} // namespace qw
