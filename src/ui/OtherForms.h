#pragma once
// Windows whose contents come later: the map extension window and the type filter.
#include <QDialog>
#include <QWidget>

namespace qw {

class TMapExtForm : public QWidget {
    Q_OBJECT
public:
    explicit TMapExtForm(QWidget* parent = nullptr);
    // False until the window has its lists; until then it stays hidden.
    bool HasContent() const { return false; }
    // Re-places the window beside the main window.
    void PlaceBeside(QWidget* mainWindow);
};

class TFilterTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit TFilterTypeForm(QWidget* parent = nullptr);
};

} // namespace qw
