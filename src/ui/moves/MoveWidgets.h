#pragma once
// Controls shared by the Moves page, the moves tab and the egg-moves tab: the move list
// box (15-pixel rows, key hooks, a selection that clicks never take away, evolution
// marks painted over the rows), the flat speed buttons and the gauge panels.
#include <QFrame>
#include <QImage>
#include <QListWidget>

#include "ui/widgets/KeyRule.h"
#include "ui/widgets/ListBox.h"
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;

namespace qw {

class ImageLabel;

// The program's list box (a click never takes the selection away) with what the move
// lists add: 15-pixel rows in the bold fixed-pitch font, click hooks, a key hook that
// can share a key with the list, and the evolution marks.
class MoveListBox : public ListBox {
    Q_OBJECT
  public:
    MoveListBox(QWidget* parent, const char* name, const QRect& geometry, int rowHeight = 15);

    void ClearSelection() { SelectPosition(0); }
    // 1-based position of the selected row, 0 when none (read from the selection
    // model: the refresh asks every tick).
    int SelectedPosition() const;
    std::string SelectedText() const;
    std::vector<std::string> Texts() const;
    int RowHeight() const { return rowHeight_; }
    // The 0-based index of the first visible row.
    int TopIndex() const;

    // The evolution marks: a red and a blue line on the last pixel line of row n
    // (1-based), 0 = none. The viewport repaints only when a mark moves.
    void SetMarks(int red, int blue);
    int RedMark() const { return red_; }
    int BlueMark() const { return blue_; }

    // Hooks. onKey sees every key first: Swallow takes it from the list, ControlToo
    // lets the list have it too and then accepts it (so no parent runs it a second
    // time), Pass leaves it to the list and its parents. keyboardSelectionChanged (the
    // base's) runs when a key moved the selection.
    std::function<KeyOutcome(QKeyEvent*)> onKey;
    // A left click on a row (the row selected first), a double click, a context request
    // (position in the viewport; true when it was taken).
    std::function<void()> clicked;
    std::function<void()> doubleClicked;
    std::function<bool(const QPoint&)> contextRequested;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    int rowHeight_;
    int red_ = 0;
    int blue_ = 0;
    bool pressedOnRow_ = false;
};

// A flat, checkable speed button of a radio group, with a short caption for a picture.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& geometry, const char* hint, QButtonGroup* group, int tag,
                             bool down);

// A lowered panel with a gauge picture and the centred, transparent label over it.
struct GaugeBox {
    QFrame* box = nullptr;
    ImageLabel* gauge = nullptr;
    QLabel* label = nullptr;
    QImage image;
    // DrawGauge from yellow to red, the label over it.
    void Show(const std::string& text, double fraction);
};
GaugeBox MakeGaugeBox(QWidget* parent, const char* boxName, const char* gaugeName,
                      const char* labelName, const QRect& geometry, const QFont& font);

} // namespace qw
