// Linked into a program beside its own main() for bench_launch. When the application
// object exists it watches for the first paint of the top-level window whose class is
// QUENWICK_PROBE_WINDOW, and once that paint is done writes "painted NS" (steady clock,
// nanoseconds) to the file descriptor named by QUENWICK_PROBE_FD. With
// QUENWICK_PROBE_ESC set it then presses Esc in that window (in the program, once the
// picture archives are unpacked, so the shut-down deletes all of them), writing
// "esc NS" just before.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#ifdef QUENWICK_PROBE_WAIT_UNPACK
#include "shell/ImgUnp.h"
#endif

namespace {

void Report(const char* what)
{
    const char* fdText = std::getenv("QUENWICK_PROBE_FD");
    if (!fdText)
        return;
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%s %lld\n", what, ns);
    if (n > 0 && ::write(std::atoi(fdText), line, static_cast<std::size_t>(n)) < 0)
        std::perror("probe");
}

bool PicturesDone()
{
#ifdef QUENWICK_PROBE_WAIT_UNPACK
    return qw::UnpackFinished;
#else
    return true;
#endif
}

void PressEsc(QWidget* window)
{
    if (!PicturesDone()) {
        QTimer::singleShot(5, window, [window] { PressEsc(window); });
        return;
    }
    Report("esc");
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
}

class Probe : public QObject {
  public:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (done_ || e->type() != QEvent::Paint || !obj->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obj);
        if (!w->isWindow() || std::string(w->metaObject()->className()) != QUENWICK_PROBE_WINDOW)
            return false;
        done_ = true;
        // Queued: runs once this paint pass has drawn every widget and flushed the window.
        QTimer::singleShot(0, w, [w] {
            Report("painted");
            if (std::getenv("QUENWICK_PROBE_ESC"))
                PressEsc(w);
        });
        return false;
    }

  private:
    bool done_ = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
