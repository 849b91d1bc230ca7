#include "ui/widgets/HotTracking.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>

#include "ui/Style.h"

namespace qw {

namespace {

// Hot tracking for a QTabBar: the caption under the mouse takes the hot-track colour.
class TabHotTracker : public QObject {
  public:
    explicit TabHotTracker(QTabBar* bar) : QObject(bar), bar_(bar)
    {
        bar->setMouseTracking(true);
        bar->setAttribute(Qt::WA_Hover);
        bar->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove:
            track(bar_->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
            break;
        case QEvent::HoverMove:
            track(bar_->tabAt(static_cast<QHoverEvent*>(e)->position().toPoint()));
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            track(-1);
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void track(int index)
    {
        if (index == hot_)
            return;
        if (hot_ >= 0 && hot_ < bar_->count())
            bar_->setTabTextColor(hot_, QColor());
        hot_ = index;
        if (hot_ >= 0)
            bar_->setTabTextColor(hot_, QColor(kHotTrack));
    }

    QTabBar* bar_;
    int hot_ = -1;
};

} // namespace

void InstallHotTracking(QTabBar* bar)
{
    new TabHotTracker(bar);
}

} // namespace qw
