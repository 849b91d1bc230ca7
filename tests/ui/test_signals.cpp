// The program always cleans up: SIGINT, SIGTERM and SIGHUP run the normal shut-down
// (in-process through the self-pipe, and on the real program, which then leaves no
// Data folder behind), and closing the main window ends the program even while
// another window is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "UiTestApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/Signals.h"
#include "ui/map/MapExtForm.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

constexpr int kShutdownSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Waits up to two seconds for the event loop to deliver count signals.
bool WaitForReceived(const std::vector<int>& received, std::size_t count)
{
    for (int i = 0; i < 200 && received.size() < count; ++i)
        QTest::qWait(10);
    return received.size() == count;
}

// Puts the signals to their default actions for the scope, as for a program started
// from a terminal (a runner started as a background job ignores SIGINT).
struct DefaultSignalActions {
    DefaultSignalActions()
    {
        for (std::size_t i = 0; i < std::size(kShutdownSignals); ++i)
            saved[i] = ::signal(kShutdownSignals[i], SIG_DFL);
    }
    ~DefaultSignalActions()
    {
        for (std::size_t i = 0; i < std::size(kShutdownSignals); ++i)
            ::signal(kShutdownSignals[i], saved[i]);
    }
    sighandler_t saved[std::size(kShutdownSignals)];
};

TEST(ShutdownSignalsTest, EachSignalReachesTheEventLoopAsReceived)
{
    test::EnsureApp();
    DefaultSignalActions defaults;
    ShutdownSignals handlers;
    std::vector<int> received;
    QObject::connect(&handlers, &ShutdownSignals::received, [&](int s) { received.push_back(s); });
    for (int s : kShutdownSignals) {
        received.clear();
        ASSERT_EQ(::raise(s), 0);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), std::size_t{1}, 2000);
        ASSERT_EQ(received.size(), std::size_t{1}) << s;
        EXPECT_EQ(received[0], s);
    }
}

// A signal ignored when the program starts (nohup for SIGHUP, a background job of a
// non-interactive shell for SIGINT) stays ignored: closing the terminal must not end a
// program started with nohup. The others still reach the event loop.
TEST(ShutdownSignalsTest, ASignalIgnoredAtStartStaysIgnored)
{
    test::EnsureApp();
    DefaultSignalActions defaults;
    for (int ignored : kShutdownSignals) {
        struct sigaction ign {
        }, before{};
        ign.sa_handler = SIG_IGN;
        sigemptyset(&ign.sa_mask);
        ASSERT_EQ(::sigaction(ignored, &ign, &before), 0);
        std::vector<int> received;
        {
            ShutdownSignals handlers;
            QObject::connect(&handlers, &ShutdownSignals::received,
                             [&](int s) { received.push_back(s); });
            struct sigaction now {};
            ASSERT_EQ(::sigaction(ignored, nullptr, &now), 0);
            EXPECT_EQ(now.sa_handler, SIG_IGN) << ignored;
            ASSERT_EQ(::raise(ignored), 0);
            QTest::qWait(150);
            EXPECT_TRUE(received.empty()) << ignored;
            for (int s : kShutdownSignals) {
                if (s == ignored)
                    continue;
                received.clear();
                ASSERT_EQ(::raise(s), 0);
                ASSERT_TRUE(WaitForReceived(received, 1)) << s;
                EXPECT_EQ(received[0], s);
            }
        }
        struct sigaction after {};
        ASSERT_EQ(::sigaction(ignored, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_IGN) << ignored;
        ASSERT_EQ(::sigaction(ignored, &before, nullptr), 0);
    }
}

// The real program in a scratch folder holding the fixture archive: each signal ends it
// normally, with the Data folder deleted and the folder's lock file gone.
TEST(ShutdownSignalsTest, TheRealProgramCleansUpOnEachSignal)
{
    for (int s : kShutdownSignals) {
        test::ScopedWorkDir dir;
        test::WriteFixtureArchive(test::MakeFixtureDataSet());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // As started from a terminal: a runner that ignores SIGINT (a background
            // job) must not pass that on, since the program keeps an ignored signal.
            for (int d : kShutdownSignals)
                ::signal(d, SIG_DFL);
            ::execl(QUENWICK_BINARY, QUENWICK_BINARY, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up and in its event loop: Data unpacked, then a moment more.
        for (int i = 0; i < 200 && !fs::exists("Data/Logo"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_TRUE(fs::exists("Data/Logo")) << s;
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        ASSERT_EQ(::kill(pid, s), 0);
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 400 && done == 0; ++i) {
            done = ::waitpid(pid, &status, WNOHANG);
            if (done == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (done == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "still running after signal " << s;
        }
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << s << " killed it";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << s;
        EXPECT_FALSE(fs::exists("Data")) << s;
        // The process ends straight after the shut-down, with its folder lock released.
        EXPECT_FALSE(fs::exists(fs::symlink_status("quenwick.lock"))) << s;
    }
}

TEST(MainWindowCloseTest, ClosingTheMainWindowEndsTheProgramWhileAnotherWindowIsOpen)
{
    QApplication& app = test::EnsureApp();
    InitApplication(app);
    test::ScopedWorkDir dir;
    SetMessageBoxRecorder([](const MessageBoxCall&) {});
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    auto w = StartProgram();
    ASSERT_TRUE(w->started);
    w->MapExtForm->show(); // a tool window that stays open
    bool timedOut = false;
    QTimer::singleShot(100, w->MainForm.get(), [&] { w->MainForm->close(); });
    QTimer::singleShot(5000, &app, [&] {
        timedOut = true;
        QCoreApplication::exit(0);
    });
    app.exec();
    EXPECT_FALSE(timedOut);
    StopProgram(std::move(w));
    SetMessageBoxRecorder(nullptr);
    EXPECT_FALSE(fs::exists("Data"));
}

} // namespace
} // namespace qw
