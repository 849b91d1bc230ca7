#pragma once
// The "Filter by type" dialog: the two type lists, the position option, and "OK"
// enabled only while the choices find at least one species. Created once; it keeps
// its choices from one opening to the next.
#include <QDialog>

#include "pokemon/FilterType.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qw {

class ListBox;

class TFilterTypeForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFilterTypeForm(QWidget* parent = nullptr);
    explicit TFilterTypeForm(const DataStore& store, QWidget* parent = nullptr);

    // The tables the live count reads (the Pokemon page sets them when it gets the form).
    void SetStore(const DataStore* store) { store_ = store; }

    // The choices as the match rule takes them.
    const FilterDialogState& State() const { return state_; }

    // Handlers: FormCreate runs from the constructor; GenericChange after every change
    // of either list or the check box, by mouse or keyboard.
    void FormCreate();
    void GenericChange();

    QLabel* Type1Label = nullptr;
    QLabel* Type2Label = nullptr;
    ListBox* Type1ListBox = nullptr;
    ListBox* Type2ListBox = nullptr;
    QCheckBox* MatchTypeBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ShowState();
    const DataStore* store_ = nullptr;
    FilterDialogState state_;
};

} // namespace qw
