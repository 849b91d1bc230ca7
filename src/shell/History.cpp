#include "shell/History.h"

#include "data/GameTables.h"

namespace qw {

void HistoryPush(HistoryStore& h, const HistoryHooks& hooks)
{
    h.HistoryPos = static_cast<std::uint16_t>(h.HistoryPos + 1);
    h.HistoryLast = static_cast<std::uint16_t>(h.HistoryPos - 1);
    h.entries[h.HistoryLast] = hooks.CaptureView();
    if (h.HistoryLast == kHistoryCompactAt) {
        for (int i = kHistoryForgotten + 1; i <= kHistoryCompactAt; ++i)
            h.entries[i - kHistoryForgotten] = h.entries[i];
        h.HistoryPos = static_cast<std::uint16_t>(h.HistoryPos - kHistoryForgotten);
        h.HistoryLast = static_cast<std::uint16_t>(h.HistoryLast - kHistoryForgotten);
    }
}

bool HistoryBack(HistoryStore& h, const HistoryHooks& hooks)
{
    if (!h.CanGoBack())
        return false;
    if (h.HistoryPos - 1 == h.HistoryLast)
        h.entries[h.HistoryPos] = hooks.CaptureView();
    h.HistoryPos = static_cast<std::uint16_t>(h.HistoryPos - 1);
    // A copy: restoring may run handlers that record views themselves.
    const HistoryEntry e = h.entries[h.HistoryPos];
    hooks.RestoreView(e);
    return true;
}

bool HistoryForward(HistoryStore& h, const HistoryHooks& hooks)
{
    if (!h.CanGoForward())
        return false;
    h.HistoryPos = static_cast<std::uint16_t>(h.HistoryPos + 1);
    const HistoryEntry e = h.entries[h.HistoryPos];
    hooks.RestoreView(e);
    return true;
}

namespace {

// The 1-based table position of a 0-based list position, 0 when it lies outside 1..n.
int PositionIn(std::int32_t index, int n)
{
    const long long p = static_cast<long long>(index) + 1;
    return p >= 1 && p <= n ? static_cast<int>(p) : 0;
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

std::string SpeciesLabel(const DataStore& ds, const HistoryEntry& e)
{
    const int p = PositionIn(e.Index, kSpeciesCount);
    if (!InRange(e.Order, 1, 3) || p == 0)
        return kUnknownHistoryLabel;
    const int s = ds.SpeciesAtListPosition(e.Order, p);
    return InRange(s, 1, kSpeciesCount) ? ds.SpeciesName(s) : kUnknownHistoryLabel;
}

std::string MoveLabel(const DataStore& ds, const HistoryEntry& e,
                      const MoveOfTmHmLookup& moveOfTmHm)
{
    const int p = PositionIn(e.Index, kMoveCount);
    if (p == 0)
        return kUnknownHistoryLabel;
    int move = p;
    if (e.Order == 1)
        move = ds.movesort[p];
    else if (e.Order == 2)
        move = moveOfTmHm ? moveOfTmHm(p) : 0;
    return InRange(move, 1, kMoveCount) ? ds.Move(move).name : kUnknownHistoryLabel;
}

// The game an entry was recorded in; Crystal for a number outside 1..6.
Game GameOf(const HistoryEntry& e)
{
    return InRange(e.Game, 1, kGameCount) ? GameFromNumber(e.Game) : Game::Crystal;
}

std::string ItemLabel(const DataStore& ds, const HistoryEntry& e)
{
    const Game g = GameOf(e);
    if (g != Game::Crystal) {
        const std::vector<int> list = ItemListOfGame(ds, g);
        const int p = PositionIn(e.Index, static_cast<int>(list.size()));
        if (p == 0)
            return kUnknownHistoryLabel;
        const int item = list[static_cast<std::size_t>(p - 1)];
        const std::string name =
            InRange(item, 1, kItemCount) ? ItemNameInGame(ds, g, item) : std::string();
        return name.empty() ? kUnknownHistoryLabel : name;
    }
    const int p = PositionIn(e.Index, kItemListCount);
    if (p == 0)
        return kUnknownHistoryLabel;
    const int item = ds.ItemAtListPosition(p);
    return InRange(item, 1, kItemCount) ? ds.NameOfItem(item) : kUnknownHistoryLabel;
}

std::string PlaceLabel(const DataStore& ds, const HistoryEntry& e)
{
    const Game g = GameOf(e);
    if (g != Game::Crystal) {
        const std::vector<int> positions = MapPositionsOfGame(ds, g);
        const int p = PositionIn(e.Index, static_cast<int>(positions.size()));
        if (p == 0)
            return kUnknownHistoryLabel;
        const int place = GamePlaceAtMapPos(ds, positions[static_cast<std::size_t>(p - 1)]);
        return InRange(place, 1, PlaceCount(ds)) ? GamePlaceTitle(ds, place) : kUnknownHistoryLabel;
    }
    const int p = PositionIn(e.Index, kMapPosCount);
    if (p == 0)
        return kUnknownHistoryLabel;
    const int place = ds.PlaceAtMapPos(p);
    return InRange(place, 1, kPlaceCount) ? ds.PlaceTitle(place) : kUnknownHistoryLabel;
}

} // namespace

std::string HistoryLabel(const DataStore& ds, const HistoryEntry& e,
                         const MoveOfTmHmLookup& moveOfTmHm)
{
    switch (e.Page) {
    case 0:
        return SpeciesLabel(ds, e);
    case 1:
        return MoveLabel(ds, e, moveOfTmHm);
    case 2:
        return ItemLabel(ds, e);
    case 3:
        return PlaceLabel(ds, e);
    default:
        return kUnknownHistoryLabel;
    }
}

int VisibleTabNumber(const std::vector<bool>& visible, int index)
{
    if (index < 0 || index >= static_cast<int>(visible.size()) || !visible[index])
        return -1;
    int number = 0;
    for (int i = 0; i < index; ++i)
        number += visible[i] ? 1 : 0;
    return number;
}

int TabIndexOfVisibleNumber(const std::vector<bool>& visible, int number)
{
    for (int i = 0; i < static_cast<int>(visible.size()); ++i)
        if (visible[i] && number-- == 0)
            return i;
    return -1;
}

} // namespace qw
