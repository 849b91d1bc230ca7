#include "ui/widgets/KeyRule.h"

#include <QKeyEvent>

#include "ui/Dialogs.h"

namespace qw {

KeyOutcome ProgramKeyOutcome(bool handledByProgram, const QKeyEvent* e)
{
    if (!handledByProgram)
        return KeyOutcome::Pass;
    const bool backOrForward = (e->modifiers() & Qt::AltModifier) &&
                               (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right);
    return backOrForward ? KeyOutcome::Swallow : KeyOutcome::ControlToo;
}

bool KeyDownFilter::Apply(KeyOutcome outcome, QObject* control, QKeyEvent* e)
{
    switch (outcome) {
    case KeyOutcome::Pass:
        return false;
    case KeyOutcome::ControlToo:
        control->event(e); // the control's own handling, past its filters
        break;
    case KeyOutcome::Swallow:
        break;
    }
    e->accept();
    return true;
}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !keyDown_)
        return QObject::eventFilter(watched, event);
    KeyOutcome outcome = KeyOutcome::Pass;
    Guarded([&] { outcome = keyDown_(static_cast<QKeyEvent*>(event)); });
    return Apply(outcome, watched, static_cast<QKeyEvent*>(event));
}

} // namespace qw
