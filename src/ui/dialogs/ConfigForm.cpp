#include "ui/dialogs/ConfigForm.h"

#include <QFrame>
#include <QPushButton>

namespace qw {

TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ConfigForm");
    setWindowTitle("Configuration");
    setFixedSize(320, 200);
    auto* frame = new QFrame(this);
    frame->setObjectName("Bevel1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(8, 8, 304, 148);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    ok->setGeometry(152, 166, 75, 25);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelBtn");
    cancel->setGeometry(236, 166, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace qw
