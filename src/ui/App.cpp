#include "ui/App.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ui/MainForm.h"
#include "ui/Signals.h"
#include "ui/StartShutdown.h"
#include "ui/Style.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/ConfigForm.h"
#include "ui/dialogs/LoadingForm.h"
#include "ui/map/MapExtForm.h"

#ifdef QUENWICK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace qw {

AppWindows::~AppWindows() = default;

void InitApplication(QApplication& app)
{
    app.setApplicationName("Quenwick");
    // No application display name: on X11 Qt would append it to every window title
    // ("Map extension — Quenwick", "Error ! — Quenwick").
    // The program ends when the main window closes (TMainForm::Closed), whatever other
    // window is still open.
    app.setQuitOnLastWindowClosed(false);
    ApplyQuenwickStyle(app);
}

std::unique_ptr<AppWindows> StartProgram()
{
    auto w = std::make_unique<AppWindows>();
    // Data.rar unpacks while the splash shows and the main window is built, and the
    // pictures of the start are decoded while it loads the data.
    EarlyExtraction extraction(TMainForm::StartPictures());
    auto splash = std::make_unique<TLoadingForm>();
    splash->ShowAndPaint();
    w->MainForm = std::make_unique<TMainForm>();
    // exit(), not quit(): quit() first asks every window to close, and the map
    // extension window refuses.
    QObject::connect(w->MainForm.get(), &TMainForm::Closed, qApp,
                     [] { QCoreApplication::exit(0); });
    w->started = w->MainForm->FormCreate(&extraction);
    w->MapExtForm = std::make_unique<TMapExtForm>(*w->MainForm, *w->MainForm, w->MainForm.get(),
                                                  w->MainForm->view().Pages);
    w->AboutForm = new TAboutForm(w->MainForm.get());
    w->ConfigForm = new TConfigForm(w->MainForm.get());
    w->MainForm->SetOtherWindows(w->MapExtForm.get(), w->AboutForm, w->ConfigForm);
    splash.reset();
    if (w->started)
        w->MainForm->show();
    return w;
}

void StopProgram(std::unique_ptr<AppWindows> windows)
{
    if (windows && windows->MainForm)
        windows->MainForm->FormDestroy();
    windows.reset();
}

const char* PlatformToAskFor(const char* qpaPlatform, const char* display,
                             const char* waylandDisplay, const char* sessionType)
{
    auto set = [](const char* v) { return v && *v; };
    const bool wayland =
        set(waylandDisplay) || (sessionType && std::strcmp(sessionType, "wayland") == 0);
    return !set(qpaPlatform) && set(display) && wayland ? "xcb" : "";
}

int RunQuenwick(int argc, char** argv, const std::function<void()>& lastStep)
{
    const char* platform =
        PlatformToAskFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                         std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
    if (*platform)
        qputenv("QT_QPA_PLATFORM", platform);
    // Every tick repaints the logo's rectangle. Through MIT-SHM, Qt's X11 backing store
    // waits on the server (a round trip) before it paints over a region it last sent
    // through shared memory, so the idle window would block on the X server every
    // tick; plain image requests need no wait. A setting of the environment stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
#ifdef QUENWICK_HAVE_FONTCONFIG
    // Fontconfig reads its configuration and font caches (a few milliseconds) while the
    // application object connects to the display; the first font Qt looks up then
    // finds it done. Its initialisation is safe from any thread.
    std::thread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfig.join();
#else
    QApplication app(argc, argv);
#endif
    InitApplication(app);
    // SIGINT, SIGTERM, SIGHUP: the normal shut-down. One that comes during the start
    // (before the event loop, where quit() would be lost) skips the loop.
    bool stopRequested = false;
    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::received, &app, [&stopRequested] {
        stopRequested = true;
        QCoreApplication::exit(0);
    });
    auto windows = StartProgram();
    if (windows->started && !stopRequested)
        app.exec();
    if (lastStep && !QGuiApplication::clipboard()->ownsClipboard() &&
        !QGuiApplication::clipboard()->ownsSelection()) {
        if (windows->MainForm)
            windows->MainForm->FormDestroy();
        lastStep();
        std::fflush(nullptr);
        std::_Exit(0);
    }
    StopProgram(std::move(windows));
    return 0;
}

} // namespace qw
