#pragma once
// The sprite animation's 27 ms precise timer on the main thread, showing each frame in
// the Pokemon picture. The state machine is SpriteAnim (shell/Anim.h); this side reads
// the window's state for PokemonAnim, runs the timer and paints the frames.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "shell/Anim.h"

class QLabel;

namespace qw {

class AnimTimer : public QObject {
    Q_OBJECT
  public:
    // image: the Pokemon picture; PokemonAnim(image) is a click on it (the page
    // routes the picture's clicks).
    explicit AnimTimer(QLabel* image);
    ~AnimTimer() override;

    // Where PokemonAnim reads the unpacker state, the selected game tab and the
    // selected species (bound by the main window). Without it nothing plays.
    void SetSource(std::function<AnimSource()> source) { source_ = std::move(source); }
    // Replaces the default frame display (the picture's pixmap) for another widget.
    void SetFrameSink(std::function<void(const QImage&)> sink) { sink_ = std::move(sink); }

    void PrepareAnimTimer() { anim_.PrepareAnimTimer(); }
    // sender == the picture: a click (ticks from 0); anything else, nullptr included,
    // a start by code (ticks from -4). Script errors escape to the caller's guard.
    void PokemonAnim(QObject* sender);
    void StartAnimTimer() { anim_.StartAnimTimer(); }
    void StopAnimTimer() { anim_.StopAnimTimer(); }
    // One tick: advances the state and shows the frame it hands over.
    void AnimTick();

    bool TimerActive() const { return clock_.timer.isActive(); }
    const QTimer& Timer() const { return clock_.timer; }
    SpriteAnim& Anim() { return anim_; }
    QLabel* Image() const { return image_; }

    // Shows a frame in a picture label: at the label's size without smoothing when it
    // stretches its contents, as it is otherwise.
    static void ShowFrame(QLabel* image, const QImage& frame);

  private:
    struct QtClock : AnimClock {
        QTimer timer;
        int MinimumPeriodMs() const override { return 1; }
        void Start(int periodMs, int resolutionMs) override;
        void Stop() override { timer.stop(); }
    };

    QPointer<QLabel> image_; // may go before this object does
    QtClock clock_;
    SpriteAnim anim_;
    std::function<AnimSource()> source_;
    std::function<void(const QImage&)> sink_;
};

} // namespace qw
