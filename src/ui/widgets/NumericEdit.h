#pragma once
// A one-line edit for a whole number 0..UpperBound() with the input filter every numeric
// edit of the program shares: a change that does not leave an empty text or a whole
// number within the bound is undone, back to the last accepted text (a one-step undo).
//
// The filter is run by the edit's change handler, connected to textChanged so that it
// runs on every change of the text (typing, pasting, writes made by code). A handler
// looks like this:
//
//     void Tab::LevelEditChange()
//     {
//         ScopedGuard guard(levelEditChanging_);  // writes below re-enter: return at once
//         if (!guard.acquired())
//             return;
//         if (edit->ApplyInputFilter())
//             ... use edit->Number() ...
//         edit->AcceptText();
//         ... recompute ...
//     }
//
// (or, with nothing between the filter and the acceptance: edit->FilterChange(); ...)
//
// A text the program writes with SetNumber / SetNumberText becomes the last accepted
// text at once (whatever the bound is at that moment), so a later rejected keystroke
// never brings back an older value, and the filter never undoes such a write even when
// its handler runs nested or not at all. Any other change that passes the filter
// becomes the last accepted text as soon as it is made (before the handler runs).
#include <QLineEdit>
#include <QString>

#include <optional>

namespace qw {

// The whole number of an edit's text: an empty text is 0; otherwise only the digits
// 0-9 (no sign, no blanks) make a number; nullopt when the text is not one or
// overflows an int.
std::optional<int> ParseEditNumber(const QString& text);

// True when text is empty or a whole number 0..upperBound.
bool EditTextAcceptable(const QString& text, int upperBound);

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    // An edit of at most maxLength characters holding "0"; the bound is upperBound.
    explicit NumericEdit(QWidget* parent = nullptr, int upperBound = 999, int maxLength = 3);

    int UpperBound() const { return upperBound_; }
    // Changes the bound; the current text is not judged again.
    void SetUpperBound(int bound) { upperBound_ = bound; }

    // The number the edit shows: 0 for an empty text; the last accepted text's number
    // while a rejected text has not been undone yet.
    int Number() const;

    // Writes a text by code; it becomes the last accepted text before textChanged runs.
    void SetNumber(int n);
    void SetNumberText(const QString& text);

    // The filter step of a change handler. Returns true when the text is acceptable
    // (empty, a whole number 0..UpperBound(), or the last accepted text itself);
    // otherwise returns the text to the last accepted one (which emits textChanged
    // again: the handler's re-entrancy flag makes that call return at once) and
    // returns false.
    bool ApplyInputFilter();

    // Forgets the undo history: the current text becomes the last accepted one.
    void AcceptText();

    // ApplyInputFilter followed by AcceptText: the whole filter of a handler that has
    // nothing to do between the two. Returns what ApplyInputFilter returned.
    bool FilterChange();

    const QString& LastAcceptedText() const { return lastAccepted_; }

  private:
    void UndoLastChange();

    int upperBound_;
    QString lastAccepted_;
};

} // namespace qw
