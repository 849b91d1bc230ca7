#pragma once
// Windows whose contents come later: the map extension window and the type filter.
#include <QDialog>
#include <QWidget>

namespace qw {

class TMapExtForm : public QWidget {
    Q_OBJECT
public:
    explicit TMapExtForm(QWidget* parent = nullptr);
};

class TFilterTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit TFilterTypeForm(QWidget* parent = nullptr);
};

} // namespace qw
