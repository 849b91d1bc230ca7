#include "ui/widgets/ListBox.h"

#include <QListWidget>

namespace qw {

int SelectedPosition(const QListWidget* list)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->isSelected())
            return r + 1;
    return 0;
}

} // namespace qw
