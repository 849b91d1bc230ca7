#pragma once
// Windows whose contents come later: the map extension window. (The type filter
// dialog TFilterTypeForm lives in ui/FilterTypeForm.h.)
#include <QWidget>

#include "ui/FilterTypeForm.h"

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

} // namespace qw
