#include "ui/widgets/WrapTabBar.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include "ui/Style.h"

namespace qw {

namespace {

constexpr int kHPad = 6; // blank pixels left and right of a caption
constexpr int kVPad = 7; // extra pixels of a row over the font height

constexpr int kCaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

} // namespace

// ---------------------------------------------------------------------------------
// WrapTabBar

WrapTabBar::WrapTabBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int WrapTabBar::addTab(const QString& caption)
{
    tabs_.push_back(Tab{caption, true});
    const int index = count() - 1;
    grabMnemonic(index);
    relayout();
    if (current_ < 0)
        setCurrent(index);
    return index;
}

QString WrapTabBar::tabText(int index) const
{
    return index >= 0 && index < count() ? tabs_[index].text : QString();
}

void WrapTabBar::setTabText(int index, const QString& caption)
{
    if (index < 0 || index >= count())
        return;
    tabs_[index].text = caption;
    grabMnemonic(index);
    relayout();
}

void WrapTabBar::grabMnemonic(int index)
{
    Tab& tab = tabs_[index];
    if (tab.shortcut != 0)
        releaseShortcut(tab.shortcut);
    const QKeySequence key = QKeySequence::mnemonic(tab.text);
    tab.shortcut = key.isEmpty() ? 0 : grabShortcut(key, Qt::WindowShortcut);
    if (tab.shortcut != 0)
        setShortcutEnabled(tab.shortcut, tab.visible);
}

bool WrapTabBar::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
        for (int i = 0; i < count(); ++i)
            if (tabs_[i].shortcut == id && tabs_[i].visible) {
                // As a click on the tab.
                setCurrent(i);
                Q_EMIT tabClicked(i);
                return true;
            }
    }
    return QWidget::event(e);
}

bool WrapTabBar::isTabVisible(int index) const
{
    return index >= 0 && index < count() && tabs_[index].visible;
}

void WrapTabBar::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || tabs_[index].visible == visible)
        return;
    tabs_[index].visible = visible;
    if (tabs_[index].shortcut != 0)
        setShortcutEnabled(tabs_[index].shortcut, visible);
    relayout();
    if (!visible && index == current_) {
        // The fallback is the first tab, not a neighbour: in the information tabs
        // the only tab that hides is the Unown tab, whose neighbour is the empty
        // battle chart, while the first tab (the encyclopedia entry) always shows
        // the selected species. Only when the first tab is hidden too does the next
        // visible one take its place.
        int next = -1;
        for (int i = 0; i < count() && next < 0; ++i)
            if (tabs_[i].visible)
                next = i;
        setCurrent(next);
    } else if (visible && current_ < 0) {
        setCurrent(index);
    }
}

void WrapTabBar::setCurrentIndex(int index)
{
    if (!isTabVisible(index))
        return;
    setCurrent(index);
}

void WrapTabBar::setCurrent(int index)
{
    if (index == current_)
        return;
    current_ = index;
    update();
    Q_EMIT currentChanged(index);
}

// ----- geometry

int WrapTabBar::textWidth(const QString& text) const
{
    return fontMetrics().size(kCaptionFlags, text).width();
}

int WrapTabBar::preferredTabWidth(const QString& text) const
{
    return textWidth(text) + 2 * kHPad;
}

int WrapTabBar::rowHeight() const
{
    return fontMetrics().height() + kVPad;
}

WrapTabBar::Layout WrapTabBar::computeLayout(int width) const
{
    Layout l;
    const int n = count();
    l.rows.fill(-1, n);
    l.left.fill(0, n);
    l.width.fill(0, n);
    width = std::max(width, 1);

    // Fill the rows in tab order; a tab that does not fit opens the next row.
    QVector<QVector<int>> rows;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (!tabs_[i].visible)
            continue;
        const int w = std::min(preferredTabWidth(tabs_[i].text), width);
        if (rows.isEmpty() || (x > 0 && x + w > width)) {
            rows.push_back({});
            x = 0;
        }
        rows.back().push_back(i);
        l.rows[i] = static_cast<int>(rows.size()) - 1;
        l.width[i] = w;
        x += w;
    }
    l.rowCount = static_cast<int>(rows.size());

    // With several rows every row is stretched to the full width, the spare pixels
    // shared out evenly (the first tabs of a row take the remainder).
    for (const QVector<int>& row : rows) {
        int used = 0;
        for (int i : row)
            used += l.width[i];
        const int spare = l.rowCount > 1 ? width - used : 0;
        const int each = spare / static_cast<int>(row.size());
        int extra = spare % static_cast<int>(row.size());
        int left = 0;
        for (int i : row) {
            l.width[i] += each + (extra > 0 ? 1 : 0);
            if (extra > 0)
                --extra;
            l.left[i] = left;
            left += l.width[i];
        }
    }
    return l;
}

void WrapTabBar::relayout()
{
    const int oldRows = layout_.rowCount;
    layout_ = computeLayout(width());
    updateGeometry();
    update();
    if (layout_.rowCount != oldRows)
        Q_EMIT layoutChanged();
}

int WrapTabBar::rowCount() const
{
    return layout_.rowCount;
}

int WrapTabBar::displayRow(int logicalRow) const
{
    const int n = layout_.rowCount;
    if (n <= 1 || logicalRow < 0)
        return logicalRow;
    const int currentRow = current_ >= 0 ? layout_.rows[current_] : 0;
    return (logicalRow - currentRow + n) % n;
}

int WrapTabBar::visualRow(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    return displayRow(layout_.rows[index]);
}

QRect WrapTabBar::tabRect(int index) const
{
    const int row = visualRow(index);
    if (row < 0)
        return QRect();
    const int h = rowHeight();
    // Row 0 (next to the page) is the bottom one.
    const int y = (layout_.rowCount - 1 - row) * h;
    return QRect(layout_.left[index], y, layout_.width[index], h);
}

int WrapTabBar::tabAt(const QPoint& pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

int WrapTabBar::heightForWidth(int width) const
{
    return std::max(computeLayout(width).rowCount, 1) * rowHeight();
}

QSize WrapTabBar::sizeHint() const
{
    int w = 0;
    for (const Tab& t : tabs_)
        if (t.visible)
            w += preferredTabWidth(t.text);
    const int forWidth = width() > 0 ? width() : w;
    return QSize(w, heightForWidth(forWidth));
}

QSize WrapTabBar::minimumSizeHint() const
{
    int w = 0;
    for (const Tab& t : tabs_)
        if (t.visible)
            w = std::max(w, preferredTabWidth(t.text));
    return QSize(w, rowHeight());
}

// ----- events

void WrapTabBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void WrapTabBar::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        relayout();
}

void WrapTabBar::setHover(int index)
{
    if (index == hover_)
        return;
    hover_ = index;
    update();
}

void WrapTabBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const int index = tabAt(e->position().toPoint());
    if (index < 0)
        return;
    setCurrent(index);
    // The rows may have moved under the mouse.
    setHover(tabAt(e->position().toPoint()));
    Q_EMIT tabClicked(index);
}

void WrapTabBar::mouseMoveEvent(QMouseEvent* e)
{
    setHover(tabAt(e->position().toPoint()));
    QWidget::mouseMoveEvent(e);
}

void WrapTabBar::leaveEvent(QEvent* e)
{
    setHover(-1);
    QWidget::leaveEvent(e);
}

void WrapTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    auto sameRow = [this](int a, int b) {
        return b >= 0 && b < count() && layout_.rows[b] >= 0 && layout_.rows[b] == layout_.rows[a];
    };
    auto neighbour = [this](int i, int step) {
        for (int j = i + step; j >= 0 && j < count(); j += step)
            if (tabs_[j].visible)
                return j;
        return -1;
    };
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        opt.rect = tabRect(i);
        opt.shape = QTabBar::RoundedNorth;
        const int prev = neighbour(i, -1);
        const int next = neighbour(i, +1);
        const bool first = !sameRow(i, prev);
        const bool last = !sameRow(i, next);
        opt.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        opt.selectedPosition = !first && prev == current_  ? QStyleOptionTab::PreviousIsSelected
                               : !last && next == current_ ? QStyleOptionTab::NextIsSelected
                                                           : QStyleOptionTab::NotAdjacent;
        const bool selected = i == current_;
        if (selected)
            opt.state |= QStyle::State_Selected;
        if (i == hover_)
            opt.state |= QStyle::State_MouseOver;
        p.drawControl(QStyle::CE_TabBarTabShape, opt);

        // The caption: our own drawing, so the mnemonic is always underlined. A tab
        // that is not selected is drawn lower by the style; its caption follows.
        QRect text = opt.rect.adjusted(kHPad / 2, selected ? 0 : 2, -kHPad / 2, 0);
        QColor colour = palette().color(QPalette::WindowText);
        if (!isEnabled())
            colour = palette().color(QPalette::Disabled, QPalette::WindowText);
        else if (i == hover_ && !selected)
            colour = QColor(kHotTrack);
        p.setPen(colour);
        p.drawText(text, Qt::AlignCenter | kCaptionFlags, tabs_[i].text);
    };
    for (int i = 0; i < count(); ++i)
        if (tabs_[i].visible && i != current_)
            drawTab(i);
    if (isTabVisible(current_))
        drawTab(current_);
}

// ---------------------------------------------------------------------------------
// MultiRowTabWidget

MultiRowTabWidget::MultiRowTabWidget(QWidget* parent)
    : QWidget(parent), bar_(new WrapTabBar(this)), stack_(new QStackedWidget(this))
{
    setFocusPolicy(Qt::NoFocus);
    connect(bar_, &WrapTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < stack_->count())
            stack_->setCurrentIndex(index);
        update();
        Q_EMIT currentChanged(index);
    });
    connect(bar_, &WrapTabBar::tabClicked, this, &MultiRowTabWidget::tabClicked);
    connect(bar_, &WrapTabBar::layoutChanged, this, &MultiRowTabWidget::relayout);
    bar_->raise();
}

int MultiRowTabWidget::addTab(QWidget* page, const QString& caption)
{
    stack_->addWidget(page);
    const int index = bar_->addTab(caption);
    relayout();
    return index;
}

int MultiRowTabWidget::count() const
{
    return bar_->count();
}
QWidget* MultiRowTabWidget::widget(int index) const
{
    return stack_->widget(index);
}
int MultiRowTabWidget::indexOf(const QWidget* page) const
{
    return stack_->indexOf(page);
}
QString MultiRowTabWidget::tabText(int index) const
{
    return bar_->tabText(index);
}
void MultiRowTabWidget::setTabText(int index, const QString& caption)
{
    bar_->setTabText(index, caption);
}
int MultiRowTabWidget::currentIndex() const
{
    return bar_->currentIndex();
}
QWidget* MultiRowTabWidget::currentWidget() const
{
    return currentIndex() >= 0 ? stack_->widget(currentIndex()) : nullptr;
}
void MultiRowTabWidget::setCurrentIndex(int index)
{
    bar_->setCurrentIndex(index);
}
void MultiRowTabWidget::setCurrentWidget(QWidget* page)
{
    bar_->setCurrentIndex(indexOf(page));
}
void MultiRowTabWidget::setTabVisible(int index, bool visible)
{
    bar_->setTabVisible(index, visible);
}
bool MultiRowTabWidget::isTabVisible(int index) const
{
    return bar_->isTabVisible(index);
}

QRect MultiRowTabWidget::paneRect() const
{
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    const int top = std::max(bar_->heightForWidth(width()) - overlap, 0);
    return QRect(0, top, width(), height() - top);
}

void MultiRowTabWidget::relayout()
{
    const int barHeight = bar_->heightForWidth(width());
    bar_->setGeometry(0, 0, width(), barHeight);
    // The frame's top edge runs under the tabs; the pages start below the tabs.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QRect pages = paneRect().adjusted(frame, frame, -frame, -frame);
    pages.setTop(std::max(pages.top(), barHeight));
    stack_->setGeometry(pages);
    update();
}

void MultiRowTabWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void MultiRowTabWidget::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = paneRect();
    opt.shape = QTabBar::RoundedNorth;
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    opt.tabBarSize = bar_->size();
    opt.tabBarRect = bar_->geometry();
    opt.selectedTabRect = bar_->tabRect(bar_->currentIndex());
    p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

} // namespace qw
