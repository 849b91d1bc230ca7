#include "ui/widgets/QuickSearch.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "data/Text.h"
#include "shell/MainLogic.h"
#include "ui/Dialogs.h"

namespace qw {

QuickSearch::QuickSearch(QObject* owner, QLineEdit* box, QWidget* list, Entering entering,
                         Hooks hooks)
    : QObject(owner), box_(box), list_(list), entering_(entering), hooks_(std::move(hooks))
{
    connect(box_, &QLineEdit::textChanged, this, [this] { Guarded([this] { Change(); }); });
    box_->installEventFilter(this);
}

void QuickSearch::Change()
{
    ScopedGuard guard(changing_);
    if (!guard.acquired())
        return;
    const int before = hooks_.selected();
    const QuickSearchOutcome out = hooks_.rule(ToAnsi(box_->text()), before);
    if (out.position != before)
        hooks_.select(out.position);
    hooks_.message(out.message);
}

void QuickSearch::TypeFromList(const QString& text)
{
    searchedOnEnter_ = false;
    {
        const ScopedGuard typing(typing_);
        box_->setFocus(Qt::OtherFocusReason);
    }
    if (text != box_->text()) {
        box_->setText(text); // runs Change
    } else if (!searchedOnEnter_) {
        Change();
    }
    searchedOnEnter_ = false;
    box_->setCursorPosition(static_cast<int>(text.size()));
    box_->deselect();
}

bool QuickSearch::StepList(int key, bool fromNone)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    list_->setFocus();
    const int p = hooks_.selected();
    if (key == Qt::Key_Up && p >= 2)
        hooks_.select(p - 1);
    if (key == Qt::Key_Down && (p != 0 || fromNone) && p < hooks_.count())
        hooks_.select(p + 1);
    return true;
}

bool QuickSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        bool search = true;
        if (entering_ != Entering::Every)
            search =
                !typing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (entering_ == Entering::ByUser)
            search = search && reason != Qt::OtherFocusReason;
        if (search) {
            searchedOnEnter_ = true;
            Guarded([this] { Change(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qw
