#include "ui/widgets/ImageLabel.h"

#include <QFileInfo>

#include "data/Paths.h"
#include "shell/UnRAR.h"
#include "ui/Style.h"

namespace qw {

ImageLabel::ImageLabel(QWidget* parent) : ClickLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ImageLabel::setImage(const QImage& image)
{
    image_ = image;
    showStretched();
}

void ImageLabel::clearImage()
{
    image_ = QImage();
    clear();
}

void ImageLabel::showStretched()
{
    if (image_.isNull())
        clear();
    else
        setPixmap(StretchPixmap(image_, size(), devicePixelRatioF()));
}

void ImageLabel::resizeEvent(QResizeEvent* e)
{
    ClickLabel::resizeEvent(e);
    if (!image_.isNull())
        showStretched();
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
