#include "ui/pokemon/AnimTimer.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "ui/Dialogs.h"

namespace qw {

void AnimTimer::QtClock::Start(int periodMs, int /*resolutionMs*/)
{
    // A precise timer keeps to the millisecond, finer than any resolution asked for.
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(periodMs);
}

AnimTimer::AnimTimer(QLabel* image, QObject* parent) : QObject(parent), image_(image), anim_(clock_)
{
    connect(&clock_.timer, &QTimer::timeout, this, [this] { Guarded([this] { AnimTick(); }); });
    if (image_)
        image_->installEventFilter(this);
}

AnimTimer::~AnimTimer()
{
    if (image_)
        image_->removeEventFilter(this);
    anim_.StopAnimTimer();
}

void AnimTimer::PokemonAnim(QObject* sender)
{
    if (!source_)
        return;
    bool clicked = sender != nullptr && sender == image_;
    anim_.PokemonAnim(source_(), clicked);
}

void AnimTimer::AnimTick()
{
    const QImage* frame = anim_.Frame(anim_.AnimTick());
    if (!frame)
        return;
    if (sink_)
        sink_(*frame);
    else if (image_)
        ShowFrame(image_, *frame);
}

void AnimTimer::ShowFrame(QLabel* image, const QImage& frame)
{
    QImage shown = frame;
    if (image->hasScaledContents() && image->size() != frame.size() && !image->size().isEmpty())
        shown = frame.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image->setPixmap(QPixmap::fromImage(shown));
    image->repaint();
}

bool AnimTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (clickStarts_ && watched == image_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            image_->rect().contains(mouse->position().toPoint()))
            Guarded([this] { PokemonAnim(image_); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qw
