#pragma once
// Helpers for the program's list boxes.
class QListWidget;

namespace qw {

// The 1-based position of a list box's first selected entry; 0 when the list is
// empty or nothing is selected.
int SelectedPosition(const QListWidget* list);

} // namespace qw
