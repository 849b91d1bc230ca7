// Where the program works and the lock that keeps a second copy out of that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>

#include "app/Launcher.h"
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
    EXPECT_TRUE(TakeFolderLock(first));
    EXPECT_FALSE(TakeFolderLock(second));
    first.unlock();
    EXPECT_TRUE(TakeFolderLock(second));

    std::vector<qw::MessageBoxCall> boxes;
    qw::SetMessageBoxRecorder([&](const qw::MessageBoxCall& c) { boxes.push_back(c); });
    ShowAlreadyRunning(root_ / "start");
    qw::SetMessageBoxRecorder({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quenwick");
    EXPECT_TRUE(boxes[0].text.startsWith("Quenwick is already running in this folder"));
    EXPECT_EQ(boxes[0].icon, qw::BoxIcon::Information);
}
