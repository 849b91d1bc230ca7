#pragma once
// The background unpacker of the two optional picture archives.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace qw {

// Which picture archive is being unpacked (1 or 2).
extern std::atomic<int> UnpackArchiveNumber;
// Set by the final callback, on the main thread.
extern std::atomic<bool> UnpackFinished;
// Whether the animation archive was there to unpack: without it no species has an
// animation, and the picture plays nothing instead of reporting a missing script.
extern std::atomic<bool> AnimationArchiveFound;

struct PictureArchive {
    const char* file;
    const char* label;
};
// 1: "RomImages.rar" ("images"), 2: "CrystalAnim.rar" ("animations").
const PictureArchive& PictureArchiveOf(int number);

// The unpacker thread. The two callbacks run on the main thread, synchronously: the
// thread hands them to runOnMain, which must not return before they have run.
class TImageUnpacker {
  public:
    struct Callbacks {
        std::function<void(int archiveNumber)> archiveStart;
        std::function<void()> finished; // sets UnpackFinished and redraws the banner
        std::function<void(const std::function<void()>&)> runOnMain;
    };
    explicit TImageUnpacker(Callbacks callbacks);
    ~TImageUnpacker(); // joins
    TImageUnpacker(const TImageUnpacker&) = delete;
    TImageUnpacker& operator=(const TImageUnpacker&) = delete;

    void Start();
    // Waits for the thread; call only once UnpackFinished is set (the final callback
    // needs the main thread).
    void Join();
    bool started() const { return thread_.joinable() || started_; }

  private:
    void Execute();
    Callbacks cb_;
    std::thread thread_;
    bool started_ = false;
};

} // namespace qw
