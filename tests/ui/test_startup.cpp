// The program from launch to exit on the offscreen platform: extraction, loading, the
// error boxes, and the Data folder gone at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "ProgramTest.h"
#include "UiTestApp.h"
#include "data/Errors.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/Startup.h"
#include "shell/UnRAR.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/StartShutdown.h"
#include "ui/WindowHints.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/ConfigForm.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/dialogs/LoadingForm.h"
#include "ui/map/MapExtForm.h"
#include "ui/pokemon/PokemonAssembly.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class StartupTest : public test::ProgramTest {};

} // namespace

TEST_F(StartupTest, MissingArchiveShowsTheErrorBoxAndEnds)
{
    auto w = StartProgram();
    EXPECT_FALSE(w->started);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error !");
    EXPECT_EQ(boxes[0].text, "Cannot unpack DATA.RAR !\r\nPlease verify that this file is in the "
                             "same folder as QUENWICK.");
    EXPECT_EQ(boxes[0].icon, BoxIcon::None);
    EXPECT_FALSE(w->MainForm->isVisible());
    EXPECT_FALSE(fs::exists("Data"));
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
}

// Data.rar unpacks on a thread of its own while the windows are made: its result is the
// extraction's, and when a start ends before it asks for it, the folder goes anyway.
TEST_F(StartupTest, EarlyExtractionGivesItsResultOrLeavesNoDataFolder)
{
    {
        EarlyExtraction missing;
        EXPECT_EQ(missing.Result(), -1);
    }
    EXPECT_FALSE(fs::exists("Data"));

    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    {
        EarlyExtraction unpacked;
        EXPECT_EQ(unpacked.Result(), 0);
        EXPECT_TRUE(fs::is_regular_file("Data/Map2.bmp"));
    }
    EXPECT_TRUE(fs::exists("Data")); // taken: the shut-down deletes it
    DeleteFolderTree("Data", {});
    {
        EarlyExtraction neverAsked;
    }
    EXPECT_FALSE(fs::exists("Data"));
}

// After the extraction the thread decodes the pictures it was given: each is handed
// over once, the same as reading it afterwards; one it could not read, or was not
// given, is the caller's to read (and to fail on).
TEST_F(StartupTest, EarlyExtractionDecodesThePicturesOfTheStartOnce)
{
    DataSet set = test::MakeFixtureDataSet();
    set.extraFiles.erase("Logo/17.bmp");
    test::WriteFixtureArchive(set);
    const std::string map = "Data\\Map2.bmp", logo = "Data\\Logo\\03.bmp";
    const std::string missing = "Data\\Logo\\17.bmp";
    {
        EarlyExtraction early({map, missing, logo});
        QImage picture;
        EXPECT_FALSE(early.TakePicture(map, picture)); // before the result is taken
        ASSERT_EQ(early.Result(), 0);
        ASSERT_TRUE(early.TakePicture(logo, picture)); // in any order
        EXPECT_EQ(picture, LoadDataPicture(logo));
        ASSERT_TRUE(early.TakePicture(map, picture));
        EXPECT_EQ(picture, LoadDataPicture(map));
        EXPECT_FALSE(early.TakePicture(map, picture)); // once
        EXPECT_FALSE(early.TakePicture(missing, picture));
        EXPECT_FALSE(early.TakePicture("Data\\Logo\\04.bmp", picture)); // not given
    }
    DeleteFolderTree("Data", {});
    fs::remove("Data.rar");
    {
        EarlyExtraction failed({map}); // no archive: nothing to decode
        EXPECT_EQ(failed.Result(), -1);
        QImage picture;
        EXPECT_FALSE(failed.TakePicture(map, picture));
    }
    EXPECT_FALSE(fs::exists("Data"));
}

TEST_F(StartupTest, DamagedArchiveIsTheSameError)
{
    test::WriteFileBytes("Data.rar", "Rar!\x1a\x07\x00 not really an archive");
    auto w = StartProgram();
    EXPECT_FALSE(w->started);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error !");
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
}

TEST_F(StartupTest, FixtureArchiveStartsAndTheDataFolderGoesAtExit)
{
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    fs::create_directories("Data/Old"); // left from an earlier run
    auto w = StartProgram();
    EXPECT_TRUE(w->started);
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    EXPECT_EQ(w->MainForm->startStep(), "done");
    EXPECT_TRUE(w->MainForm->isVisible());
    EXPECT_EQ(w->MainForm->size(), QSize(688, 477));
    EXPECT_EQ(w->MainForm->windowTitle(), "Quenwick");
    EXPECT_EQ(w->MainForm->model().Store().SpeciesName(29), "NIDORAN F");
    EXPECT_EQ(w->MainForm->banner().LogoImages().size(), 30u);
    EXPECT_EQ(w->MainForm->mapPicture().size(), QSize(280, 120));
    EXPECT_TRUE(w->MainForm->updateTimer()->isActive());
    EXPECT_EQ(w->MainForm->model().Tables().currentEggMoveTable,
              w->MainForm->model().Store().brdmvsC);
    EXPECT_EQ(w->MainForm->model().Tables().currentTmHmLists,
              w->MainForm->model().Store().gscTmHmLists);
    EXPECT_EQ(StartupStatusText, "Initializing...");
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartupTest, LoadErrorShowsTheMessageAndOpensTheWindow)
{
    DataSet set = test::MakeFixtureDataSet();
    set.extraFiles.erase("Logo/17.bmp");
    test::WriteFixtureArchive(set);
    auto w = StartProgram();
    EXPECT_TRUE(w->started);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quenwick");
    EXPECT_EQ(boxes[0].text, "File not found.");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
    EXPECT_EQ(w->MainForm->startStep(), "logo");
    EXPECT_TRUE(w->MainForm->isVisible());
    EXPECT_FALSE(w->MainForm->updateTimer()->isActive());
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
}

// A picture of the start that the archive lacks, standing in an old Data folder as a
// FIFO: the start says "File not found." at that step instead of waiting on it.
TEST_F(StartupTest, AFifoForAPictureOfTheStartIsAMissingFile)
{
    struct Case {
        const char* file;
        const char* step;
    } cases[] = {{"Map2.bmp", "map"}, {"Logo/17.bmp", "logo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DataSet set = test::MakeFixtureDataSet();
        set.extraFiles.erase(c.file);
        test::WriteFixtureArchive(set);
        std::optional<test::FifoWatchdog> fifo;
        fifo.emplace(fs::path("Data") / c.file);
        auto w = StartProgram();
        EXPECT_FALSE(fifo->Hung()) << "the start waited on the FIFO";
        fifo.reset();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "File not found.");
        EXPECT_EQ(w->MainForm->startStep(), c.step);
        StopProgram(std::move(w));
        EXPECT_FALSE(fs::exists("Data"));
        boxes.clear();
    }
}

TEST_F(StartupTest, SplashFollowsTheStatusText)
{
    TLoadingForm splash;
    EXPECT_EQ(splash.Label1->text(), "Initializing ...");
    EXPECT_EQ(splash.size(), QSize(229, 49));
    StartupStatusText = "Initializing...";
    splash.ShowAndPaint();
    EXPECT_TRUE(splash.Timer1->isActive());
    // No caption buttons: a toolbar to the window manager.
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_EQ(splash.windowHandle()->property("_q_xcb_wm_window_type").toInt(),
              kXcbWindowTypeToolbar);
    splash.Timer1Timer();
    EXPECT_EQ(splash.Label1->text(), "Initializing...");
    EXPECT_EQ(splash.phase(), 20);
    EXPECT_EQ(splash.Label1->palette().color(QPalette::WindowText), QColor(118, 2, 82));
    splash.hide();
    EXPECT_FALSE(splash.Timer1->isActive());
    splash.ShowAndPaint();
    EXPECT_EQ(splash.phase(), 0);
}

TEST(SplashColor, TriangleWaves)
{
    EXPECT_EQ(SplashColor(0), (Rgb{128, 32, 32}));
    EXPECT_EQ(SplashColor(20), (Rgb{118, 2, 82}));
    EXPECT_EQ(SplashColor(256), (Rgb{0, 96, 96}));
}

// An error of any kind during the start sequence, not only the program's own, shows
// the "Quenwick" box, and the shut-down still removes the Data folder.
TEST_F(StartupTest, AnyExceptionDuringTheStartShowsTheBoxAndTheShutDownRuns)
{
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    // The load lets events run while it works: one of them fails as an allocation can.
    QTimer failing;
    failing.setInterval(0);
    QObject::connect(&failing, &QTimer::timeout, [&failing] {
        if (StartupStatusText != "Loading data...")
            return;
        failing.stop();
        throw std::bad_alloc();
    });
    failing.start();
    auto w = StartProgram();
    failing.stop();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quenwick");
    EXPECT_EQ(boxes[0].text.toStdString(), std::string(std::bad_alloc().what()) + ".");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
    StopProgram(std::move(w));
    EXPECT_FALSE(fs::exists("Data"));
}

// Every window and box carries exactly its own title: the application sets no display
// name, which the X11 platform would append to each title ("Error ! — Quenwick").
TEST_F(StartupTest, TitlesAreExactlyTheirOwn)
{
    QApplication& app = test::EnsureApp();
    InitApplication(app);
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName("Probe"); // an unset display name follows the name
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
    QApplication::setApplicationName(name);
    app.setQuitOnLastWindowClosed(false);

    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    auto w = StartProgram();
    ASSERT_TRUE(w->started);
    const std::pair<QWidget*, const char*> windows[] = {
        {w->MainForm.get(), "Quenwick"},
        {w->MapExtForm.get(), "Map extension"},
        {w->AboutForm, "About Quenwick"},
        {w->ConfigForm, "Configuration"},
        {w->MainForm->pokemon()->filterForm(), "Filter by type"},
    };
    for (auto [window, title] : windows)
        EXPECT_EQ(window->windowTitle(), title);
    TLoadingForm splash;
    EXPECT_EQ(splash.windowTitle(), "Quenwick");

    // The boxes themselves, shown for real and closed as soon as they are up.
    SetMessageBoxRecorder(nullptr);
    QStringList shown;
    auto closeNextBox = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown << box->windowTitle();
                box->close();
            }
        });
    };
    closeNextBox();
    ShowMessageBox("Error !", "x", BoxIcon::None);
    closeNextBox();
    ShowMessageBox("Error", "Nothing found.", BoxIcon::None);
    closeNextBox();
    ShowErrorBox("Range check error");
    EXPECT_EQ(shown, (QStringList{"Error !", "Error", "Quenwick"}));
    StopProgram(std::move(w));
}
