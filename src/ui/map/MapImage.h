#pragma once
// A map picture control that reports presses, and a key filter for the map pages'
// controls.
#include <QPoint>
#include <functional>

#include "ui/widgets/ImageLabel.h"

class QKeyEvent;

namespace qw {

// Shows its picture stretched without smoothing and reports a press of any mouse
// button with its position in the control.
class MapImage : public ImageLabel {
    Q_OBJECT
  public:
    explicit MapImage(QWidget* parent = nullptr) : ImageLabel(parent) {}

  Q_SIGNALS:
    void pressedAt(QPoint position);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Makes a picture that lies over a map take no input of its own: every mouse press,
// release and double click on it goes to the map below, at the same screen spot, while
// its hint still shows.
class PassPressesToMap : public QObject {
  public:
    PassPressesToMap(QWidget* overlay, MapImage* map);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MapImage* map_;
};

} // namespace qw
