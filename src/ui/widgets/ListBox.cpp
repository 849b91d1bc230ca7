#include "ui/widgets/ListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <cmath>

#include "data/Text.h"
#include "ui/widgets/TextFit.h"

namespace qw {

int SelectedPosition(const QListWidget* list)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->isSelected())
            return r + 1;
    return 0;
}

ListBox::ListBox(QWidget* parent, int itemHeight) : QListWidget(parent), itemHeight_(itemHeight)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    // Nothing under the mouse, or a press that would deselect (Ctrl): keep what is
    // selected. Any other choice selects the entry alone.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (event && event->type() == QEvent::MouseButtonRelease)
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

namespace {
// A mouse event that is not the left button's alone: it selects nothing.
bool NotLeftButton(const QMouseEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        return e->buttons() != Qt::NoButton && e->buttons() != Qt::LeftButton;
    return e->button() != Qt::LeftButton;
}
} // namespace

void ListBox::mousePressEvent(QMouseEvent* e)
{
    if (NotLeftButton(e)) {
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    if (NotLeftButton(e)) {
        e->accept();
        return;
    }
    QListWidget::mouseMoveEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (NotLeftButton(e)) {
        e->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (NotLeftButton(e)) {
        e->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(e);
}

namespace {

// Draws a row as the style does (background, selection, focus frame), then its text with
// the ink of the list's texts centred in the row, placed in device pixels at the scale the
// window is drawn at.
class InkCentredDelegate : public QStyledItemDelegate {
  public:
    explicit InkCentredDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        if (text.isEmpty())
            return;
        const qreal f = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QFont drawn = ScaledFont(opt.font, f);
        const QFontMetrics fm(drawn);
        const auto rows = static_cast<int>(std::lround(opt.rect.height() * f));
        const int baseline = InkCentredBaseline(fm, list_->TextsInk(drawn, fm), rows);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        QPalette::ColorGroup group = QPalette::Normal;
        if (!(opt.state & QStyle::State_Enabled))
            group = QPalette::Disabled;
        else if (!(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QPointF(opt.rect.left() + margin, opt.rect.top() + baseline / f), text);
        painter->restore();
    }

  private:
    ListBox* list_;
};

} // namespace

void ListBox::SetFitsGlyphs(bool on)
{
    if (on == fitsGlyphs_)
        return;
    fitsGlyphs_ = on;
    setItemDelegate(on ? new InkCentredDelegate(this) : new QStyledItemDelegate(this));
}

TextInk ListBox::TextsInk(const QFont& drawn, const QFontMetrics& fm) const
{
    const QString key = drawn.key();
    auto it = textsInk_.find(key);
    if (it == textsInk_.end())
        it = textsInk_.insert(key, InkOfTexts(drawn, fm, texts_));
    return *it;
}

void ListBox::SetItems(const std::vector<std::string>& texts)
{
    const QSignalBlocker block(this);
    const QSignalBlocker blockSelection(selectionModel());
    clear();
    QStringList shown;
    for (const std::string& t : texts)
        shown.push_back(FromAnsi(t));
    texts_ = shown;
    textsInk_.clear();
    // The entries keep their height where their glyphs, their ink centred, keep clear of
    // the focus frame at every desktop scale; otherwise they grow as far as they need.
    int height = itemHeight_;
    const Qt::Alignment align = Qt::AlignVCenter;
    if (itemHeight_ > 0 && fitsGlyphs_)
        height = RowHeightClearOfFocusFrame(font(), shown, itemHeight_);
    for (const QString& t : shown) {
        auto* item = new QListWidgetItem(t, this);
        item->setTextAlignment(Qt::AlignLeft | align);
        if (height > 0)
            item->setSizeHint(QSize(0, height));
    }
    // The first new entry at the top: the layout of the new entries is delayed, and it
    // would keep the old scrolling as far as they allow.
    scrollToTop();
}

void ListBox::SelectPosition(int position)
{
    const QSignalBlocker block(this);
    const QSignalBlocker blockSelection(selectionModel());
    if (position < 1 || position > count()) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(position - 1);
        item(position - 1)->setSelected(true);
        scrollToItem(item(position - 1));
    }
    viewport()->update();
}

int ListBox::SelectedPosition() const
{
    return qw::SelectedPosition(this);
}

std::string ListBox::SelectedText() const
{
    const int p = SelectedPosition();
    return p == 0 ? std::string() : ToAnsi(item(p - 1)->text());
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (keyDown && keyDown(e)) {
        e->accept();
        return;
    }
    const int before = SelectedPosition();
    QListWidget::keyPressEvent(e);
    if (keyboardSelectionChanged && SelectedPosition() != before)
        keyboardSelectionChanged();
}

} // namespace qw
