#include "ui/widgets/TrackBar.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace qw {
namespace {

constexpr int kThumbLength = 17;

// The application's style with a track bar thumb of kThumbLength pixels across.
class TrackBarStyle : public QProxyStyle {
  public:
    TrackBarStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override
    {
        if (m == PM_SliderControlThickness)
            return kThumbLength;
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

QStyle* SharedTrackBarStyle()
{
    static QStyle* style = [] {
        auto* s = new TrackBarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

SelectionTrackBar::SelectionTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setStyle(SharedTrackBarStyle());
}

void SelectionTrackBar::SetSelection(int start, int end)
{
    if (start == selStart_ && end == selEnd_)
        return;
    selStart_ = start;
    selEnd_ = end;
    update();
}

QRect SelectionTrackBar::SelectionRect() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const int lo = std::clamp(selStart_, minimum(), maximum());
    const int hi = std::clamp(selEnd_, minimum(), maximum());
    if (hi <= lo)
        return {};
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const int len = style()->pixelMetric(QStyle::PM_SliderLength, &opt, this);
    const int thickness = style()->pixelMetric(QStyle::PM_SliderControlThickness, &opt, this);
    auto centre = [&](int v) {
        return opt.rect.x() + len / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), v, opt.rect.width() - len);
    };
    // The channel runs through the thumb's body, above the point it has with ticks below.
    int mid = thickness / 2;
    if (tickPosition() & TicksAbove)
        mid += len / 8;
    if (tickPosition() & TicksBelow)
        mid -= len / 8;
    return QRect(QPoint(centre(lo), groove.y() + mid - 1), QPoint(centre(hi), groove.y() + mid));
}

void SelectionTrackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
    const QRect sel = SelectionRect();
    if (!sel.isEmpty())
        p.fillRect(sel, palette().color(QPalette::Highlight));
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
}

} // namespace qw
