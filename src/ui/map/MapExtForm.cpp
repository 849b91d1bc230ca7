#include "ui/map/MapExtForm.h"

namespace qw {

TMapExtForm::TMapExtForm(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName("MapExtForm");
    setWindowTitle("Map");
}

void TMapExtForm::PlaceBeside(QWidget* mainWindow)
{
    move(mainWindow->frameGeometry().topRight() + QPoint(4, 0));
}

} // namespace qw
