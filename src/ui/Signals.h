#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, a closed terminal or a logout) as a Qt
// signal on the main thread, so that the program runs its normal shut-down on them.
// The handler only writes the signal's number into a pipe (a self-pipe: nothing else
// is safe inside a signal handler); a QSocketNotifier on the pipe's other end emits
// received() from the event loop. A signal that was ignored when the program started
// (nohup) is left ignored.
#include <QObject>
#include <memory>

class QSocketNotifier;

namespace qw {

class ShutdownSignals : public QObject {
    Q_OBJECT
  public:
    // Installs the handlers (one object at a time); the destructor restores the ones
    // that were there before.
    ShutdownSignals();
    ~ShutdownSignals() override;

  Q_SIGNALS:
    void received(int signal);

  private:
    void Drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace qw
