#include "ui/dialogs/FilterTypeForm.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"

namespace qw {
namespace {

// The largest bold fixed-pitch font whose line fits the 16 pixels above the lists.
QFont CaptionFont()
{
    for (int size = 16; size > 6; --size) {
        QFont f = FixedFont(size, true);
        if (QFontMetrics(f).height() <= 16)
            return f;
    }
    return FixedFont(6, true);
}

int SelectedRowPosition(const QListWidget* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    int best = 0;
    for (const QModelIndex& i : rows)
        if (best == 0 || i.row() + 1 < best)
            best = i.row() + 1;
    return best;
}

void SelectRowPosition(QListWidget* list, int position)
{
    const QSignalBlocker block(list);
    if (position == 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(position - 1);
    }
}

QListWidget* TypeList(QWidget* parent, const char* name, const QRect& geometry,
                      const std::vector<std::string>& entries)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setFont(FixedFont(15, true));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& e : entries) {
        auto* item = new QListWidgetItem(FromAnsi(e), list);
        item->setSizeHint(QSize(0, 15));
    }
    return list;
}

} // namespace

TFilterTypeForm::TFilterTypeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("FilterTypeForm");
    setWindowTitle("Filter by type");
    setFixedSize(233, 357);

    Type1Label = new QLabel("Type 1:", this);
    Type1Label->setObjectName("Type1Label");
    Type1Label->setFont(CaptionFont());
    Type1Label->setGeometry(10, 8, 100, 16);
    Type2Label = new QLabel("Type 2:", this);
    Type2Label->setObjectName("Type2Label");
    Type2Label->setFont(CaptionFont());
    Type2Label->setGeometry(122, 8, 100, 16);

    Type1ListBox = TypeList(this, "Type1ListBox", QRect(8, 24, 105, 274), Type1ListEntries());
    Type2ListBox = TypeList(this, "Type2ListBox", QRect(120, 24, 105, 289), Type2ListEntries());

    MatchTypeBox = new QCheckBox("Match type &position", this);
    MatchTypeBox->setObjectName("MatchTypeBox");
    MatchTypeBox->move(4, 304);
    MatchTypeBox->adjustSize();

    OkButton = new QPushButton("OK", this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(8, 324, 105, 25);
    OkButton->setDefault(true);
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(120, 324, 105, 25);
    CancelButton->setAutoDefault(false);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Selection changes by mouse or keyboard; the dialog's own writes are blocked.
    for (QListWidget* list : {Type1ListBox, Type2ListBox})
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this] { Guarded([this] { GenericChange(); }); });
    connect(MatchTypeBox, &QCheckBox::toggled, this,
            [this] { Guarded([this] { GenericChange(); }); });

    FormCreate();
}

TFilterTypeForm::TFilterTypeForm(const DataStore& store, QWidget* parent) : TFilterTypeForm(parent)
{
    store_ = &store;
}

void TFilterTypeForm::FormCreate()
{
    FilterDialogCreate(state_);
    ShowState();
}

void TFilterTypeForm::GenericChange()
{
    state_.type1 = SelectedRowPosition(Type1ListBox);
    state_.type2 = Type2ListBox->isEnabled() ? SelectedRowPosition(Type2ListBox) : 0;
    state_.matchPosition = MatchTypeBox->isChecked();
    if (store_)
        FilterDialogGenericChange(state_, *store_);
    ShowState();
}

void TFilterTypeForm::ShowState()
{
    if (SelectedRowPosition(Type1ListBox) != state_.type1)
        SelectRowPosition(Type1ListBox, state_.type1);
    Type2ListBox->setEnabled(state_.type2Enabled);
    if (SelectedRowPosition(Type2ListBox) != state_.type2)
        SelectRowPosition(Type2ListBox, state_.type2);
    OkButton->setEnabled(state_.okEnabled);
}

void TFilterTypeForm::showEvent(QShowEvent* e)
{
    // Centred on the main window.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(e);
}

} // namespace qw
