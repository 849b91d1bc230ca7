#include "ui/widgets/ImageLabel.h"

#include <QMouseEvent>

#include "ui/Style.h"

namespace qw {

ImageLabel::ImageLabel(QWidget* parent) : QLabel(parent)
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
        setPixmap(StretchPixmap(image_, size()));
}

void ImageLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (!image_.isNull())
        showStretched();
}

void ImageLabel::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ImageLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        Q_EMIT clicked();
}

} // namespace qw
