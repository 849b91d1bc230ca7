#include "ui/map/MapImage.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/Dialogs.h"

namespace qw {

void MapImage::mousePressEvent(QMouseEvent* e)
{
    ImageLabel::mousePressEvent(e);
    Q_EMIT pressedAt(e->position().toPoint());
}

KeyOutcome GenericKeyOutcome(bool handledByProgram)
{
    return handledByProgram ? KeyOutcome::ControlToo : KeyOutcome::Pass;
}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !keyDown_)
        return QObject::eventFilter(watched, event);
    KeyOutcome outcome = KeyOutcome::Pass;
    Guarded([&] { outcome = keyDown_(static_cast<QKeyEvent*>(event)); });
    switch (outcome) {
    case KeyOutcome::Pass:
        return false;
    case KeyOutcome::ControlToo:
        watched->event(event); // the control's own handling, past the filters
        break;
    case KeyOutcome::Swallow:
        break;
    }
    event->accept();
    return true;
}

} // namespace qw
