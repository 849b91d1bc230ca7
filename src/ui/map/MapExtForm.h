#pragma once
// The map extension window: a tool window beside the main window while the Map page
// shows. It has no contents and so stays hidden.
#include <QWidget>

namespace qw {

class TMapExtForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMapExtForm(QWidget* parent = nullptr);
    // Whether the window has its lists; without them it stays hidden.
    bool HasContent() const { return false; }
    // Re-places the window beside the main window.
    void PlaceBeside(QWidget* mainWindow);
};

} // namespace qw
