#pragma once
#include <QSlider>

namespace qw {

// A horizontal track bar that also shows a selection range as a highlighted stretch of
// its channel (the HP left, from 0 to the thumb). The thumb is 17 pixels high.
class SelectionTrackBar : public QSlider {
    Q_OBJECT
  public:
    explicit SelectionTrackBar(QWidget* parent = nullptr);
    void SetSelection(int start, int end);
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    // The channel's stretch that the selection covers (empty when there is none).
    QRect SelectionRect() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int selStart_ = 0;
    int selEnd_ = 0;
};

} // namespace qw
