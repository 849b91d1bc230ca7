#pragma once
// The one rule for a program-wide key that reaches a control: the program's key
// handler sees it first; a key it handled is given to the control too (a blank typed
// into a search box stays in the search) and goes no further, so the window does not
// run it a second time. Back and Forward (Alt+Left, Alt+Right) are the exception: no
// control also moves on them, or a list that a restore left without a selection would
// select its first row.
#include <QObject>
#include <functional>

class QKeyEvent;

namespace qw {

// What a key handler decided about a key.
enum class KeyOutcome {
    Pass,       // the control handles the key as usual
    Swallow,    // nobody else sees the key
    ControlToo, // the program handled it and the control has it too, but it goes no
                // further
};

// The outcome for a key the program's handler saw (handled: it was a program-wide key).
KeyOutcome ProgramKeyOutcome(bool handledByProgram, const QKeyEvent* e);

// Runs keyDown on every key press that reaches a control, before the control does, and
// carries out its outcome.
class KeyDownFilter : public QObject {
  public:
    KeyDownFilter(QObject* parent, std::function<KeyOutcome(QKeyEvent*)> keyDown)
        : QObject(parent), keyDown_(std::move(keyDown))
    {
    }

    // Carries out an outcome for a key that reached control: true when the key is
    // taken (given to the control first for ControlToo), false to let it go on.
    static bool Apply(KeyOutcome outcome, QObject* control, QKeyEvent* e);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<KeyOutcome(QKeyEvent*)> keyDown_;
};

} // namespace qw
