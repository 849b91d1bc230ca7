#include "ui/MainContext.h"

#include <QFileInfo>
#include <QListWidget>

#include "data/Paths.h"
#include "shell/UnRAR.h"
#include "ui/widgets/ImageLabel.h"

namespace qw {

int SelectedPosition(const QListWidget* list)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->isSelected())
            return r + 1;
    return 0;
}

int VirtualKeyOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
        return 112 + (e->key() - Qt::Key_F1);
    return 0;
}

void LoadImageFile(const std::string& programPath, ImageLabel* image)
{
    std::string fsPath = ToFsPath(programPath);
    if (!QFileInfo::exists(QString::fromStdString(fsPath))) {
        image->hide();
        return;
    }
    if (QString::fromStdString(programPath)
            .compare(QString::fromStdString(CurrentExtractFile()), Qt::CaseInsensitive) == 0)
        return;
    QImage picture;
    if (!picture.load(QString::fromStdString(fsPath))) {
        image->hide();
        return;
    }
    image->setImage(picture);
    image->show();
}

} // namespace qw
