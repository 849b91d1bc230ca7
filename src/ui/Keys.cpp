#include "ui/Keys.h"

#include <QKeyEvent>

#include "shell/MainLogic.h"

namespace qw {

int VirtualKeyOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kVkReturn;
    case Qt::Key_Space:
        return kVkSpace;
    case Qt::Key_Escape:
        return kVkEscape;
    case Qt::Key_Left:
        return kVkLeft;
    case Qt::Key_Up:
        return kVkUp;
    case Qt::Key_Right:
        return kVkRight;
    case Qt::Key_Down:
        return kVkDown;
    case Qt::Key_Backspace:
        return kVkBack;
    default:
        break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
        return kVkF1 + (e->key() - Qt::Key_F1);
    return 0;
}

} // namespace qw
