#pragma once
// The configuration dialog: no settings and no way to open it but the hidden button.
#include <QDialog>

namespace qw {

class TConfigForm : public QDialog {
    Q_OBJECT
  public:
    explicit TConfigForm(QWidget* parent = nullptr);
};

} // namespace qw
