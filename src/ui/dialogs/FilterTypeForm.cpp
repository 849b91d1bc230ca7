#include "ui/dialogs/FilterTypeForm.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/WindowHints.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw {
namespace {

// The largest bold fixed-pitch font whose line fits the 16 pixels above the lists.
QFont CaptionFont()
{
    return LargestFontFitting([](int size) { return FixedFont(size, true); }, 16, 16);
}

ListBox* TypeList(QWidget* parent, const char* name, const QRect& geometry,
                  const std::vector<std::string>& entries)
{
    auto* list = new ListBox(parent, 15);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setFont(FixedFont(15, true));
    list->SetFitsGlyphs(true); // "Flying", "Any type"
    list->SetItems(entries);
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
    state_.type1 = Type1ListBox->SelectedPosition();
    state_.type2 = Type2ListBox->isEnabled() ? Type2ListBox->SelectedPosition() : 0;
    state_.matchPosition = MatchTypeBox->isChecked();
    if (store_)
        FilterDialogGenericChange(state_, *store_);
    ShowState();
}

void TFilterTypeForm::ShowState()
{
    if (Type1ListBox->SelectedPosition() != state_.type1)
        Type1ListBox->SelectPosition(state_.type1);
    Type2ListBox->setEnabled(state_.type2Enabled);
    if (Type2ListBox->SelectedPosition() != state_.type2)
        Type2ListBox->SelectPosition(state_.type2);
    OkButton->setEnabled(state_.okEnabled);
}

void TFilterTypeForm::showEvent(QShowEvent* e)
{
    // Centred on the main window.
    // The client area is placed, not the frame: move() places the frame once the window
    // has one, so from the second opening on the dialog would sit a caption lower.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        setGeometry(
            QRect(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2), size()));
    // Only a close button: the window type and hints must be on the window before it is
    // mapped, and Qt writes its own again whenever the flags change.
    if (!e->spontaneous()) {
        SetToolbarWindowType(this);
        SetMotifHints(this, DialogWithCloseOnly());
    }
    QDialog::showEvent(e);
}

} // namespace qw
