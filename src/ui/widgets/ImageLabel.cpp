#include "ui/widgets/ImageLabel.h"

#include "shell/PictureFile.h"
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
    showStretched(); // no longer opaque: what lies beneath paints where the picture stood
}

void ImageLabel::showStretched()
{
    if (image_.isNull()) {
        clear();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    const QPixmap pm = StretchPixmap(image_, size(), devicePixelRatioF());
    // A picture without transparency fills the whole control: what lies beneath it (its
    // parent, a sibling behind it) need not be painted when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, !pm.isNull() && !pm.hasAlpha() &&
                                              frameShape() == QFrame::NoFrame && margin() == 0);
    setPixmap(pm);
}

void ImageLabel::resizeEvent(QResizeEvent* e)
{
    ClickLabel::resizeEvent(e);
    if (!image_.isNull())
        showStretched();
}

void LoadImageFile(const std::string& programPath, ImageLabel* image)
{
    QImage picture;
    switch (ReadPictureFile(programPath, picture, CurrentExtractFile())) {
    case PictureRead::Skipped: // still being written: shown on a later refresh
        return;
    case PictureRead::Loaded:
        image->setImage(picture);
        image->show();
        return;
    case PictureRead::Missing:
    case PictureRead::Unreadable:
        image->hide();
        return;
    }
}

} // namespace qw
