#pragma once
class QTabBar;

namespace qw {

// Hot tracking for a tab bar: the caption under the mouse takes the hot-track colour.
// The tracker is owned by the bar.
void InstallHotTracking(QTabBar* bar);

} // namespace qw
