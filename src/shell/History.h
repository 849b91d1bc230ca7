#pragma once
// The navigation history: recorded views of the main window and the Back / Forward
// walk through them, like a web browser's. The store and its operations are plain
// state; reading and re-selecting a view is left to the two hooks the window gives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "data/Table.h"

namespace qw {

// A recorded view: page (0 Pokemon, 1 Moves, 2 Items, 3 Map), list order, 0-based
// position of the selected list entry, tab number, 0-based position in the page's
// second list, and the game in force (1..6, Red .. Crystal), in whose lists the Items
// and Map pages' positions count. A position is -1 when nothing was selected.
struct HistoryEntry {
    std::int32_t Page = 0;
    std::int32_t Order = 0;
    std::int32_t Index = 0;
    std::int32_t Tab = 0;
    std::int32_t SubIndex = 0;
    std::int32_t Game = 6;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr int kHistorySlots = 505;
// When a push makes HistoryLast this, the oldest kHistoryForgotten views are dropped.
inline constexpr int kHistoryCompactAt = 500;
inline constexpr int kHistoryForgotten = 250;

// The view on screen corresponds to entry HistoryPos; Back leads to HistoryPos - 1,
// Forward to HistoryPos + 1; HistoryLast is the newest entry HistoryPush recorded.
struct HistoryStore {
    Table1<HistoryEntry, kHistorySlots> entries;
    std::uint16_t HistoryPos = 1;
    std::uint16_t HistoryLast = 0;

    bool CanGoBack() const { return HistoryPos > 1; }
    bool CanGoForward() const { return HistoryPos <= HistoryLast; }
    // The entries Back and Forward would restore (only while they are possible).
    const HistoryEntry& BackTarget() const { return entries[HistoryPos - 1]; }
    const HistoryEntry& ForwardTarget() const { return entries[HistoryPos + 1]; }
};

struct HistoryHooks {
    std::function<HistoryEntry()> CaptureView;
    std::function<void(const HistoryEntry&)> RestoreView;
};

// Records the view on screen before a jump; drops every entry after it.
void HistoryPush(HistoryStore& h, const HistoryHooks& hooks);
// Each returns whether it restored a view. Back first records the view on screen when
// it is the newest, so that Forward can return to it.
bool HistoryBack(HistoryStore& h, const HistoryHooks& hooks);
bool HistoryForward(HistoryStore& h, const HistoryHooks& hooks);

// The move a TM/HM number teaches in the TM mode in force, 0 for none.
using MoveOfTmHmLookup = std::function<int(int number)>;

// What the Back and Forward hints name: the species, move, item or place that
// restoring e selects, looked up in the unfiltered tables of its page and order.
// Any lookup that falls outside its table (a position of -1, a TM/HM number past the
// mode's count, a table byte naming nothing) gives "Unknown ?!?", as an unknown page
// does, so a hint never raises an error.
std::string HistoryLabel(const DataStore& ds, const HistoryEntry& e,
                         const MoveOfTmHmLookup& moveOfTmHm);

inline constexpr const char* kUnknownHistoryLabel = "Unknown ?!?";

// A recorded tab number counts the visible tabs before the active one, so that it
// survives a tab that shows only for some selections. visible[i]: whether tab i of
// the control shows. Both give -1 when there is no such tab.
int VisibleTabNumber(const std::vector<bool>& visible, int index);
int TabIndexOfVisibleNumber(const std::vector<bool>& visible, int number);

} // namespace qw
