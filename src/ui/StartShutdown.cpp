#include "ui/StartShutdown.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <exception>
#include <utility>

#include "data/Load.h"
#include "shell/ImgUnp.h"
#include "shell/PictureFile.h"
#include "shell/Startup.h"
#include "shell/UnRAR.h"
#include "ui/Banner.h"
#include "ui/Dialogs.h"
#include "ui/dialogs/LoadingForm.h"

namespace qw {
namespace {
void Pump()
{
    QApplication::processEvents();
}
} // namespace

namespace {
// Wakes the main thread if it waits for window events in EarlyExtraction::Wait.
void WakeMainThread()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
}
} // namespace

EarlyExtraction::EarlyExtraction(std::vector<std::string> pictures)
    : pictures_(std::move(pictures)), decoded_(pictures_.size())
{
    CancelExtraction = false;
    thread_ = std::thread([this] {
        try {
            result_ = ExtractArchive("Data.rar", {});
        } catch (...) {
            error_ = std::current_exception();
        }
        const bool unpacked = result_ == 0 && !error_;
        done_ = true;
        WakeMainThread();
        // Decoding only reads: whatever goes wrong here, the start reads the picture
        // itself and meets it there.
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            try {
                QImage picture;
                if (unpacked && ReadPictureFile(pictures_[i], picture) == PictureRead::Loaded)
                    decoded_[i] = std::move(picture);
            } catch (...) {
            }
            decodedCount_ = i + 1;
            WakeMainThread();
        }
    });
}

EarlyExtraction::~EarlyExtraction()
{
    if (thread_.joinable())
        thread_.join();
    if (!taken_)
        DeleteFolderTree("Data", {});
}

template <class Done> void EarlyExtraction::Wait(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int EarlyExtraction::Result()
{
    Wait([this] { return done_.load(); });
    taken_ = true;
    if (error_)
        std::rethrow_exception(error_);
    return result_;
}

bool EarlyExtraction::TakePicture(const std::string& programPath, QImage& picture)
{
    if (!taken_)
        return false;
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i] == programPath) {
            Wait([this, i] { return decodedCount_ > i; });
            if (decoded_[i].isNull())
                return false;
            picture = std::exchange(decoded_[i], QImage());
            return true;
        }
    return false;
}

StartShutdown::StartShutdown(Window window) : window_(std::move(window)) {}

StartShutdown::~StartShutdown() = default;

bool StartShutdown::Start(EarlyExtraction* early)
{
    step_ = "extract";
    CancelExtraction = false;
    StartupStatusText = "Unpacking data...";
    try {
        if ((early ? early->Result() : ExtractArchive("Data.rar", Pump)) != 0) {
            ShowMessageBox("Error !", QString::fromLatin1(kCannotUnpackText), BoxIcon::None);
            return false;
        }
        step_ = "load";
        StartupStatusText = "Loading data...";
        LoadDataStore(*window_.store, Pump);
        for (const Step& s : window_.steps) {
            step_ = s.name;
            if (s.status)
                StartupStatusText = s.status;
            s.run();
        }
        StartUnpacker();
        step_ = "done";
    } catch (const std::exception& e) {
        // The program's own errors and any other (an allocation that failed, say):
        // the box, then the window as far as it was built; an error while unpacking
        // ends the program (after the shut-down) as a failed extraction does.
        ShowErrorBox(e.what());
        return step_ != "extract";
    }
    return true;
}

void StartShutdown::StartUnpacker()
{
    UnpackFinished = false;
    AnimationArchiveFound = false;
    UnpackArchiveNumber = 1;
    TImageUnpacker::Callbacks cb;
    cb.runOnMain = [this](const std::function<void()>& f) {
        QMetaObject::invokeMethod(
            window_.mainThread, [&f] { Guarded(f); }, Qt::BlockingQueuedConnection);
    };
    cb.archiveStart = [this](int number) { window_.banner->ArchiveStarted(number); };
    cb.finished = [this] { window_.banner->UnpackingFinished(); };
    unpacker_ = std::make_unique<TImageUnpacker>(std::move(cb));
    unpacker_->Start();
}

void StartShutdown::ShutDown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    CancelExtraction = true;
    window_.stopTimers();
    TLoadingForm splash;
    splash.Label1->setText("Shutting down...");
    splash.ShowAndPaint();
    StartupStatusText = "Cleaning up...";
    DeleteFolderTree("Data", Pump);
    StartupStatusText = "Shutting down...";
    // The unpacker's last callback runs on this thread: let it, then join.
    while (unpacker_ && !UnpackFinished)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (unpacker_)
        unpacker_->Join();
    Pump();
}

} // namespace qw
