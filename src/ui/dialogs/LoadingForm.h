#pragma once
// The splash window shown during start-up and shut-down.
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace qw {

class TLoadingForm : public QWidget {
    Q_OBJECT
  public:
    TLoadingForm();
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;
    int phase() const { return phase_; }

    // Shows the window and paints it at once.
    void ShowAndPaint();
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void FormShow();
    void FormHide();
    int phase_ = 0;
};

} // namespace qw
