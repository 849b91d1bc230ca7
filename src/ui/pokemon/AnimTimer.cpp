#include "ui/pokemon/AnimTimer.h"

#include <QLabel>
#include <QPixmap>

#include "ui/Dialogs.h"
#include "ui/Style.h"

namespace qw {

void AnimTimer::QtClock::Start(int periodMs, int /*resolutionMs*/)
{
    // A precise timer keeps to the millisecond, finer than any resolution asked for.
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(periodMs);
}

AnimTimer::AnimTimer(QLabel* image) : image_(image), anim_(clock_)
{
    connect(&clock_.timer, &QTimer::timeout, this, [this] { Guarded([this] { AnimTick(); }); });
}

AnimTimer::~AnimTimer()
{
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
    const bool stretch = image->hasScaledContents() && !image->size().isEmpty();
    image->setPixmap(
        StretchPixmap(frame, stretch ? image->size() : frame.size(), image->devicePixelRatioF()));
    image->repaint();
}

} // namespace qw
