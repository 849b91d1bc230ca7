#pragma once
// Every message box and modal dialog of the program goes through these functions, so
// widget tests replace them with recorders and never block on a modal window.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

class QDialog;

namespace qw {

enum class BoxIcon { None, Error, Information, Warning };

struct MessageBoxCall {
    QString caption;
    QString text;
    BoxIcon icon;
};

// Shows a message box with one OK button.
void ShowMessageBox(const QString& caption, const QString& text, BoxIcon icon);

// Runs a dialog modally and returns its result (QDialog::Accepted / Rejected).
int ExecModal(QDialog* dialog);

// The error box of the program: caption "Quenwick", error icon, the message with a
// full stop added.
void ShowErrorBox(const std::string& message);

// Test seams. While a recorder is set, message boxes are recorded instead of shown;
// while a modal answerer is set, ExecModal calls it instead of exec().
void SetMessageBoxRecorder(std::function<void(const MessageBoxCall&)> recorder);
void SetModalAnswerer(std::function<int(QDialog*)> answerer);

// Runs one handler or timer entry: an escaping error is shown in the error box and the
// handler is abandoned. Every slot of the program is wrapped in it.
template <class F> void Guarded(F&& f);

void ReportEscapedError(const std::exception& e);
void ReportUnknownError();

template <class F> void Guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ReportEscapedError(e);
    } catch (...) {
        ReportUnknownError();
    }
}

} // namespace qw
