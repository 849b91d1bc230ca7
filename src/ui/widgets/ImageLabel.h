#pragma once
#include <QImage>
#include <string>

#include "ui/widgets/ClickLabel.h"

namespace qw {

// An image control: shows a QImage stretched to its own size without smoothing, and
// reports a left click.
class ImageLabel : public ClickLabel {
    Q_OBJECT
  public:
    explicit ImageLabel(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    void clearImage();
    const QImage& image() const { return image_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void showStretched();
    QImage image_;
};

// Shows a picture file of the Data folder in an image control: hidden when no regular
// file stands there (a FIFO or a device counts as missing and is never waited on) or it
// holds no picture, untouched while that very file is being extracted (compared
// without regard to case), else loaded and shown.
void LoadImageFile(const std::string& programPath, ImageLabel* image);

} // namespace qw
