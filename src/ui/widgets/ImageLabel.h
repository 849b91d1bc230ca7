#pragma once
#include <QImage>
#include <QLabel>

namespace qw {

// An image control: shows a QImage stretched to its own size without smoothing, and
// reports a left click (press and release inside it).
class ImageLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ImageLabel(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    void clearImage();
    const QImage& image() const { return image_; }

  Q_SIGNALS:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void showStretched();
    QImage image_;
    bool pressed_ = false;
};

} // namespace qw
