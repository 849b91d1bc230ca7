#include "ui/Dialogs.h"

#include <QApplication>
#include <QDialog>

#include "data/Errors.h"
#include "data/Text.h"
#include "ui/WindowHints.h"

namespace qw {
namespace {
std::function<void(const MessageBoxCall&)>& Recorder()
{
    static std::function<void(const MessageBoxCall&)> r;
    return r;
}
std::function<int(QDialog*)>& Answerer()
{
    static std::function<int(QDialog*)> a;
    return a;
}
// The main window, when there is one: a box is its child, so that it stands over it and
// goes with it (before the window exists, at start, a box stands alone).
QWidget* BoxParent()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MainForm") && w->isVisible())
            return w;
    return nullptr;
}
} // namespace

void ShowMessageBox(const QString& caption, const QString& text, BoxIcon icon)
{
    if (Recorder()) {
        Recorder()({caption, text, icon});
        return;
    }
    QMessageBox box(BoxParent());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case BoxIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case BoxIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case BoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    if (caption.isEmpty())
        SetEmptyTitle(&box);
    box.exec();
}

int ExecModal(QDialog* dialog)
{
    if (Answerer())
        return Answerer()(dialog);
    return dialog->exec();
}

void ShowErrorBox(const std::string& message)
{
    ShowMessageBox(QStringLiteral("Quenwick"), FromAnsi(ErrorBoxText(message)), BoxIcon::Error);
}

void SetMessageBoxRecorder(std::function<void(const MessageBoxCall&)> recorder)
{
    Recorder() = std::move(recorder);
}

void SetModalAnswerer(std::function<int(QDialog*)> answerer)
{
    Answerer() = std::move(answerer);
}

void ReportEscapedError(const std::exception& e)
{
    ShowErrorBox(e.what());
}

void ReportUnknownError()
{
    ShowErrorBox("Unknown error");
}

} // namespace qw
