#pragma once
// The program's start and shut-down around the main window. The start unpacks Data.rar
// into Data (or takes the result of its extraction begun earlier), loads the data store, runs the
// window's own steps in order and starts the picture unpacker; an error stops it at the step it
// reached. The shut-down runs once: the window stops its timers, Data is deleted behind a splash,
// and the unpacker is let run its last callback and joined.
#include <QImage>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QObject;

namespace qw {

class Banner;
struct DataStore;
class TImageUnpacker;

// Data.rar's extraction on a thread of its own, begun before the windows are made so
// that it runs while the splash shows and the main window is built. The start sequence
// takes its result where it would otherwise extract, the splash animating while it
// waits. Once the archive is unpacked, the thread also decodes the pictures of the
// start (the map, the logo frames) while the start loads the data; a picture it could
// not read the start reads itself, as without it. One whose result is never taken (the
// start failed before it got there) is waited for and the Data folder it made deleted,
// so none stays behind.
class EarlyExtraction {
  public:
    // pictures: Data pictures in program path form ("Data\\Map2.bmp").
    explicit EarlyExtraction(std::vector<std::string> pictures = {});
    ~EarlyExtraction();
    EarlyExtraction(const EarlyExtraction&) = delete;
    EarlyExtraction& operator=(const EarlyExtraction&) = delete;

    // What ExtractArchive returned (0 or -1), once it is done, processing window
    // events meanwhile; an exception it raised is raised here.
    int Result();
    // After Result(): the picture of programPath as the thread decoded it (waiting for
    // the decoding, window events processed meanwhile), handed over once. False when it
    // was not asked for, not read (a missing or unreadable file), or taken already.
    bool TakePicture(const std::string& programPath, QImage& picture);

  private:
    template <class Done> void Wait(Done done);

    std::thread thread_;
    std::vector<std::string> pictures_;
    std::vector<QImage> decoded_; // null where not read
    std::atomic<bool> done_{false};
    std::atomic<std::size_t> decodedCount_{0}; // pictures_[0, count) are done
    int result_ = -1;
    std::exception_ptr error_;
    bool taken_ = false;
};

class StartShutdown {
  public:
    // One step of the window's part of the start: its name (what step() reports while it
    // runs) and the start-up status shown from it on (none: the status stays).
    struct Step {
        const char* name;
        const char* status;
        std::function<void()> run;
    };
    // What the sequences need of the main window.
    struct Window {
        QObject* mainThread; // the unpacker's callbacks run on its thread
        Banner* banner;      // the unpacking display
        DataStore* store;    // loaded after the unpacking
        std::vector<Step> steps;
        std::function<void()> stopTimers;
    };

    explicit StartShutdown(Window window);
    ~StartShutdown();
    StartShutdown(const StartShutdown&) = delete;
    StartShutdown& operator=(const StartShutdown&) = delete;

    // The start sequence. Returns false when Data.rar could not be unpacked: the
    // program then ends without running its event loop. With an early extraction its
    // result stands for the extraction step.
    bool Start(EarlyExtraction* early = nullptr);
    // The shut-down sequence; a second call does nothing.
    void ShutDown();
    // The step the start reached ("extract", "load", then the window's steps, "done").
    const std::string& step() const { return step_; }

  private:
    void StartUnpacker();

    Window window_;
    std::unique_ptr<TImageUnpacker> unpacker_;
    std::string step_;
    bool shutDown_ = false;
};

} // namespace qw
