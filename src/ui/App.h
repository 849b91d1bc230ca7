#pragma once
// The program from launch to exit.
#include <functional>
#include <memory>

class QApplication;

namespace qw {

class TMainForm;
class TMapExtForm;
class TAboutForm;
class TConfigForm;

// The windows of the program, created in this order at launch. The dialogs are
// children of the main window, which owns them (the type filter dialog comes with the
// Pokemon page); the map extension window is a tool window of the main window.
struct AppWindows {
    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<TMapExtForm> MapExtForm;
    TAboutForm* AboutForm = nullptr;
    TConfigForm* ConfigForm = nullptr;
    bool started = false; // false when Data.rar could not be unpacked
    ~AppWindows();
};

// Sets the name, the palette and the end of the program with the main window (not
// with the last window).
void InitApplication(QApplication& app);

// Shows the splash, creates the windows (the main window's creation runs the start
// sequence) and frees the splash.
std::unique_ptr<AppWindows> StartProgram();

// Runs the shut-down sequence and frees the windows.
void StopProgram(std::unique_ptr<AppWindows> windows);

// The window platform to ask for before the application object exists: "xcb" in a
// Wayland session that also offers an X display (XWayland) while QT_QPA_PLATFORM is
// unset, because Wayland lets no program place its own windows and the map extension
// window must stand beside the main window; otherwise empty (Qt's own choice).
const char* PlatformToAskFor(const char* qpaPlatform, const char* display,
                             const char* waylandDisplay, const char* sessionType);

// main(): start, event loop unless the start failed, shut-down. With lastStep given,
// the process ends right after the shut-down sequence (Data deleted, the unpacker
// joined) and lastStep (which releases what main holds): the windows and Qt's objects
// go with the process instead of being taken apart one by one. Only while the program
// owns the clipboard does it take the long way, in which Qt hands the clipboard over.
int RunQuenwick(int argc, char** argv, const std::function<void()>& lastStep = {});

} // namespace qw
