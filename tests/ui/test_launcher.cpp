// Where the program works and the lock that keeps a second copy out of that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QSysInfo>

#include "app/Launcher.h"
#include "fixtures/TestDir.h"
#include "ui/Dialogs.h"

namespace fs = std::filesystem;
using namespace qw::launcher;

namespace {

class Scratch : public ::testing::Test {
  protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("quenwick_launcher_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix/bin");
        fs::create_directories(root_ / "prefix/share/quenwick");
        fs::create_directories(root_ / "start");
        for (const char* name : {"Data.rar", "RomImages.rar", "CrystalAnim.rar"})
            Write(root_ / "prefix/share/quenwick" / name, std::string("installed ") + name);
    }
    void TearDown() override { fs::remove_all(root_); }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

} // namespace

TEST(Launcher, UserFolderFollowsXdgDataHomeThenHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/quenwick"},
        {nullptr, "/home/u", "/home/u/.local/share/quenwick"},
        {"", "/home/u", "/home/u/.local/share/quenwick"},
        {"relative", "/home/u", "/home/u/.local/share/quenwick"}, // not absolute: ignored
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserFolder(c.xdg, c.home), fs::path(c.folder)) << (c.xdg ? c.xdg : "(unset)");
}

TEST_F(Scratch, InstalledArchivesLieBesideTheProgram)
{
    EXPECT_EQ(InstalledArchives(root_ / "prefix/bin/quenwick"), root_ / "prefix/share/quenwick");
    EXPECT_EQ(InstalledArchives(root_ / "start/quenwick"), fs::path()); // a build tree
}

TEST_F(Scratch, AFolderHoldingDataRarOrNoInstallationKeepsTheProgramWhereItStarted)
{
    fs::path installed = root_ / "prefix/share/quenwick", user = root_ / "home/quenwick";
    EXPECT_EQ(WorkingFolder(root_ / "start", fs::path(), user), root_ / "start");
    EXPECT_EQ(WorkingFolder(root_ / "start", installed, fs::path()), root_ / "start");
    Write(root_ / "start/Data.rar", "here");
    EXPECT_EQ(WorkingFolder(root_ / "start", installed, user), root_ / "start");
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(Scratch, TheUserFolderIsMadeAndGetsOnlyTheArchivesItLacks)
{
    fs::path installed = root_ / "prefix/share/quenwick",
             user = root_ / "home/.local/share/quenwick";
    EXPECT_EQ(WorkingFolder(root_ / "start", installed, user), user);
    EXPECT_EQ(Read(user / "Data.rar"), "installed Data.rar");
    EXPECT_EQ(Read(user / "CrystalAnim.rar"), "installed CrystalAnim.rar");

    // A swapped-in archive stays, a deleted one comes back, no temporary file is left.
    Write(user / "Data.rar", "the user's own");
    fs::remove(user / "RomImages.rar");
    Write(installed / "CrystalAnim.rar", "newer");
    EXPECT_EQ(WorkingFolder(root_ / "start", installed, user), user);
    EXPECT_EQ(Read(user / "Data.rar"), "the user's own");
    EXPECT_EQ(Read(user / "RomImages.rar"), "installed RomImages.rar");
    EXPECT_EQ(Read(user / "CrystalAnim.rar"), "installed CrystalAnim.rar");
    // Started in the user folder itself, which holds Data.rar, it works there and still
    // gets back an archive deleted there.
    fs::remove(user / "RomImages.rar");
    EXPECT_EQ(WorkingFolder(user, installed, user), user);
    EXPECT_EQ(Read(user / "RomImages.rar"), "installed RomImages.rar");
    EXPECT_EQ(Read(user / "Data.rar"), "the user's own");
    int files = 0;
    for (const auto& e : fs::directory_iterator(user))
        files += e.is_regular_file();
    EXPECT_EQ(files, 3);
}

TEST_F(Scratch, ASecondCopyInTheSameFolderIsToldTheProgramRuns)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QString path = QString::fromStdString((root_ / "start/quenwick.lock").string());
    QLockFile first(path), second(path);
    EXPECT_EQ(TakeFolderLock(first).state, LockState::Taken);
    EXPECT_EQ(TakeFolderLock(second).state, LockState::Running);
    first.unlock();
    EXPECT_EQ(TakeFolderLock(second).state, LockState::Taken);

    std::vector<qw::MessageBoxCall> boxes;
    qw::SetMessageBoxRecorder([&](const qw::MessageBoxCall& c) { boxes.push_back(c); });
    ShowAlreadyRunning(root_ / "start");
    qw::SetMessageBoxRecorder({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quenwick");
    EXPECT_TRUE(boxes[0].text.startsWith("Quenwick is already running in this folder"));
    EXPECT_EQ(boxes[0].icon, qw::BoxIcon::Information);
}

// Two real processes: while the first runs the second is told so; once the first has
// died without removing its lock, the next start takes the lock over.
TEST_F(Scratch, ALockOfAProcessThatDiedIsTakenOver)
{
    const QString path = QString::fromStdString((root_ / "start/quenwick.lock").string());
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        QLockFile lock(path);
        const char taken = TakeFolderLock(lock).state == LockState::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        char c;
        (void)!::read(release[0], &c, 1); // until the parent closes its end
        ::_exit(0);                       // dies holding the lock, as a crash would
    }
    ::close(ready[1]);
    ::close(release[0]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    QLockFile second(path);
    EXPECT_EQ(TakeFolderLock(second).state, LockState::Running);
    EXPECT_EQ(Read(root_ / "start/quenwick.lock").substr(0, std::to_string(first).size() + 1),
              std::to_string(first) + "\n");

    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ::close(ready[0]);
    EXPECT_EQ(TakeFolderLock(second).state, LockState::Taken);
    EXPECT_TRUE(second.isLocked());
    EXPECT_EQ(Read(root_ / "start/quenwick.lock").substr(0, std::to_string(::getpid()).size() + 1),
              std::to_string(::getpid()) + "\n");
}

// Lock files left in every other state: one whose owner cannot be running is taken
// over; one from another computer, or a name that is not a file, is refused with a box
// that names the file and says when it may be deleted.
TEST_F(Scratch, LeftLocksAreTakenOverOrNamedInTheBox)
{
    const fs::path file = root_ / "start/quenwick.lock";
    const QString path = QString::fromStdString(file.string());
    const std::string host = QSysInfo::machineHostName().toStdString();
    pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string self = std::to_string(::getpid()) + "\n" +
                             fs::read_symlink("/proc/self/exe").filename().string() + "\n" + host +
                             "\n";

    std::optional<qw::test::FifoWatchdog> fifo; // nothing may wait on it
    struct Case {
        const char* what;
        std::function<void()> make;
        LockState state;
        bool asAnotherUser = false; // run where the file cannot be read
    } cases[] = {
        {"empty (a crash between making and writing it)", [&] { Write(file, ""); },
         LockState::Taken},
        {"garbage", [&] { Write(file, "not a lock\n"); }, LockState::Taken},
        {"a process of this host that is gone",
         [&] { Write(file, std::to_string(gone) + "\nquenwick\n" + host + "\n"); },
         LockState::Taken},
        {"a number that now belongs to another program",
         [&] { Write(file, std::to_string(::getpid()) + "\nquenwick\n" + host + "\n"); },
         LockState::Taken},
        {"a process of an earlier boot",
         [&] {
             Write(file, self + QSysInfo::machineUniqueId().toStdString() + "\nno-such-boot\n");
         },
         LockState::Taken},
        {"unreadable",
         [&] {
             Write(file, self); // read, it would name a live owner
             fs::permissions(file, fs::perms::none);
             fs::permissions(root_ / "start", fs::perms::all);
         },
         LockState::Taken, true},
        {"another host", [&] { Write(file, "4242\nquenwick\nelsewhere.invalid\n"); },
         LockState::OtherHost},
        {"a folder", [&] { fs::create_directory(file); }, LockState::NotAFile},
        {"a dangling link", [&] { fs::create_symlink("nowhere", file); }, LockState::NotAFile},
        {"a link to a file",
         [&] {
             Write(root_ / "start/other", "");
             fs::create_symlink("other", file);
         },
         LockState::NotAFile},
        {"a FIFO", [&] { fifo.emplace(file); }, LockState::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        if (c.asAnotherUser) {
            // As root every file can be read: the case runs as nobody in a child.
            auto take = [&] {
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                    return 9;
                QLockFile lock(path);
                return static_cast<int>(TakeFolderLock(lock).state);
            };
            EXPECT_EQ(qw::test::RunInChild(take, {}), static_cast<int>(c.state));
        } else {
            QLockFile lock(path);
            const LockOutcome outcome = TakeFolderLock(lock);
            EXPECT_EQ(outcome.state, c.state);
            EXPECT_EQ(outcome.path, path);
            if (c.state == LockState::Taken) {
                EXPECT_TRUE(lock.isLocked());
                EXPECT_EQ(Read(file).substr(0, std::to_string(::getpid()).size() + 1),
                          std::to_string(::getpid()) + "\n");
            }
            if (c.state == LockState::OtherHost || c.state == LockState::NotAFile) {
                EXPECT_EQ(outcome.host, c.state == LockState::OtherHost ? "elsewhere.invalid" : "");
                std::vector<qw::MessageBoxCall> boxes;
                qw::SetMessageBoxRecorder([&](const qw::MessageBoxCall& b) { boxes.push_back(b); });
                ShowLockRefused(outcome);
                qw::SetMessageBoxRecorder({});
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].caption, "Quenwick");
                EXPECT_TRUE(boxes[0].text.contains("\n" + path + "\n"))
                    << boxes[0].text.toStdString();
                EXPECT_TRUE(boxes[0].text.contains(
                    "Delete it once no copy of Quenwick runs in this folder"));
                EXPECT_EQ(boxes[0].text.contains("elsewhere.invalid"),
                          c.state == LockState::OtherHost);
            }
        }
        if (fifo) {
            EXPECT_FALSE(fifo->Hung()) << "the lock file was opened and waited on";
            fifo.reset();
        }
        std::error_code ec;
        fs::remove_all(file, ec);
        fs::remove(root_ / "start/other", ec);
    }
}
