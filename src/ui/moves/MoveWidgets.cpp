#include "ui/moves/MoveWidgets.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "data/Text.h"
#include "moves/PokeMoves.h"
#include "shell/Gauge.h"
#include "ui/Style.h"
#include "ui/widgets/ImageLabel.h"

namespace qw {

MoveListBox::MoveListBox(QWidget* parent, const char* name, const QRect& geometry, int rowHeight)
    : ListBox(parent, rowHeight), rowHeight_(rowHeight)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setFont(FixedFont(15, true));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
}

int MoveListBox::SelectedPosition() const
{
    int best = 0;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (best == 0 || i.row() + 1 < best)
            best = i.row() + 1;
    return best;
}

std::string MoveListBox::SelectedText() const
{
    const int p = SelectedPosition();
    return p == 0 ? std::string() : ToAnsi(item(p - 1)->text());
}

std::vector<std::string> MoveListBox::Texts() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count()));
    for (int r = 0; r < count(); ++r)
        out.push_back(ToAnsi(item(r)->text()));
    return out;
}

int MoveListBox::TopIndex() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : verticalScrollBar()->value();
}

void MoveListBox::SetMarks(int red, int blue)
{
    if (red == red_ && blue == blue_)
        return;
    red_ = red;
    blue_ = blue;
    viewport()->update();
}

void MoveListBox::keyPressEvent(QKeyEvent* e)
{
    const KeyOutcome outcome = onKey ? onKey(e) : KeyOutcome::Pass;
    if (outcome == KeyOutcome::Swallow) {
        e->accept();
        return;
    }
    const int before = SelectedPosition();
    QListWidget::keyPressEvent(e);
    if (outcome == KeyOutcome::ControlToo)
        e->accept();
    if (SelectedPosition() == 0 && before != 0)
        SelectPosition(before); // a key never leaves the list without a selection
    if (keyboardSelectionChanged && SelectedPosition() != before)
        keyboardSelectionChanged();
}

void MoveListBox::mousePressEvent(QMouseEvent* e)
{
    pressedOnRow_ = false;
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    // A click selects the row under the pointer, whatever the modifiers; a click below
    // the last row changes nothing.
    QListWidgetItem* hit = itemAt(e->position().toPoint());
    if (hit) {
        SelectPosition(row(hit) + 1);
        pressedOnRow_ = true;
    }
    e->accept();
}

void MoveListBox::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !pressedOnRow_)
        return;
    pressedOnRow_ = false;
    if (clicked)
        clicked();
}

void MoveListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    pressedOnRow_ = false;
    if (e->button() != Qt::LeftButton)
        return;
    QListWidgetItem* hit = itemAt(e->position().toPoint());
    if (!hit)
        return;
    SelectPosition(row(hit) + 1);
    if (doubleClicked)
        doubleClicked();
}

void MoveListBox::mouseMoveEvent(QMouseEvent* e)
{
    e->accept(); // no selection by dragging
}

void MoveListBox::contextMenuEvent(QContextMenuEvent* e)
{
    if (contextRequested && contextRequested(viewport()->mapFrom(this, e->pos())))
        e->accept();
    else
        e->ignore();
}

void MoveListBox::paintEvent(QPaintEvent* e)
{
    QListWidget::paintEvent(e);
    if (red_ == 0 && blue_ == 0)
        return;
    QPainter p(viewport());
    const int top = TopIndex();
    auto line = [&](int n, QColor color) {
        if (n <= 0)
            return;
        // The last pixel line of row n, taken from the row itself where it exists.
        int y = MarkY(n, top, rowHeight_);
        if (n <= count())
            y = visualItemRect(item(n - 1)).bottom();
        if (y < 0 || y >= viewport()->height())
            return;
        p.setPen(color);
        p.drawLine(0, y, viewport()->width() - 1, y);
    };
    line(red_, QColor(255, 0, 0));
    line(blue_, QColor(0, 0, 255));
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& geometry, const char* hint, QButtonGroup* group, int tag,
                             bool down)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setText(caption);
    b->setFont(FixedFont(geometry.height() >= 24 ? 13 : 10, true));
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setChecked(down);
    b->setFocusPolicy(Qt::NoFocus);
    if (hint)
        b->setToolTip(QString::fromLatin1(hint));
    if (group)
        group->addButton(b, tag);
    return b;
}

void GaugeBox::Show(const std::string& text, double fraction)
{
    const std::string shown =
        DrawGauge(image, qRgb(255, 255, 0), text, qRgb(255, 0, 0), fraction, kButtonFace);
    gauge->setImage(image);
    label->setText(FromAnsi(shown));
    label->raise();
}

GaugeBox MakeGaugeBox(QWidget* parent, const char* boxName, const char* gaugeName,
                      const char* labelName, const QRect& geometry, const QFont& font)
{
    GaugeBox g;
    g.box = new QFrame(parent);
    g.box->setObjectName(QString::fromLatin1(boxName));
    g.box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    g.box->setLineWidth(1);
    g.box->setGeometry(geometry);
    const QRect inner(1, 1, geometry.width() - 2, geometry.height() - 2);
    g.gauge = new ImageLabel(g.box);
    g.gauge->setObjectName(QString::fromLatin1(gaugeName));
    g.gauge->setGeometry(inner);
    g.image = QImage(inner.size(), QImage::Format_RGB32);
    g.image.fill(kButtonFace);
    g.gauge->setImage(g.image);
    g.label = new QLabel(g.box);
    g.label->setObjectName(QString::fromLatin1(labelName));
    g.label->setFont(font);
    g.label->setAlignment(Qt::AlignCenter);
    g.label->setGeometry(inner);
    g.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return g;
}

} // namespace qw
