#include "ui/map/MapImage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/Dialogs.h"

namespace qw {

void MapImage::mousePressEvent(QMouseEvent* e)
{
    ImageLabel::mousePressEvent(e);
    Q_EMIT pressedAt(e->position().toPoint());
}

PassPressesToMap::PassPressesToMap(QWidget* overlay, MapImage* map) : QObject(overlay), map_(map)
{
    overlay->installEventFilter(this);
}

bool PassPressesToMap::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPointF global = static_cast<QWidget*>(watched)->mapToGlobal(e->position());
        QMouseEvent passed(e->type(), map_->mapFromGlobal(global), global, e->button(),
                           e->buttons(), e->modifiers());
        QCoreApplication::sendEvent(map_, &passed);
        event->accept();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qw
