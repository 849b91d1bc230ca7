// Pictures of the Data folder shown through LoadImageFile: hidden when missing, left
// alone while the unpacker is writing that very file, shown otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "UiTestApp.h"
#include "data/Errors.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "pokemon/Evol.h"
#include "shell/UnRAR.h"
#include "ui/MainForm.h"
#include "ui/PageHost.h"
#include "ui/widgets/ImageLabel.h"

using namespace qw;
namespace fs = std::filesystem;

TEST(LoadImageFile, MissingBeingExtractedAndPresent)
{
    test::EnsureApp();
    test::ScopedWorkDir dir;
    auto bytes = test::SolidBmp(56, 56, 0x336699u);
    test::WriteFileBytes("Data/Crystal/~~~~0025.bmp", std::string(bytes.begin(), bytes.end()));
    ImageLabel image;
    image.show();

    LoadImageFile("Data\\Crystal\\~~~~0026.bmp", &image);
    EXPECT_FALSE(image.isVisible());

    // The file being written is not read, whatever the case of its name.
    SetCurrentExtractFile("DATA\\crystal\\~~~~0025.BMP");
    LoadImageFile("Data\\Crystal\\~~~~0025.bmp", &image);
    EXPECT_FALSE(image.isVisible());
    EXPECT_TRUE(image.image().isNull());

    SetCurrentExtractFile("");
    LoadImageFile("Data\\Crystal\\~~~~0025.bmp", &image);
    EXPECT_TRUE(image.isVisible());
    EXPECT_EQ(image.image().pixel(10, 10), qRgb(0x33, 0x66, 0x99));

    // While another picture of the same control is being written, it keeps the last.
    SetCurrentExtractFile("Data\\Crystal\\~~~~0026.bmp");
    test::WriteFileBytes("Data/Crystal/~~~~0026.bmp", "partial");
    LoadImageFile("Data\\Crystal\\~~~~0026.bmp", &image);
    EXPECT_TRUE(image.isVisible());
    EXPECT_EQ(image.image().pixel(10, 10), qRgb(0x33, 0x66, 0x99));
    SetCurrentExtractFile("");
}

// A FIFO, a device or a folder where a picture belongs is a missing picture, and no
// load ever waits on it: the image control hides, a picture of the start is "File not
// found", and an evolution picture falls back to the Silver one.
TEST(LoadImageFile, NoRegularFileIsAMissingPictureAndNeverWaitedOn)
{
    test::EnsureApp();
    test::ScopedWorkDir dir;
    auto bytes = test::SolidBmp(56, 56, 0x336699u);
    const std::string picture(bytes.begin(), bytes.end());
    test::WriteFileBytes("Data/Silver/~~~~0002.bmp", picture);
    const std::string path = "Data\\Crystal\\~~~~0002.bmp";

    struct Case {
        const char* what;
        bool fifo;
        std::function<void()> make; // else what stands at Data/Crystal/~~~~0002.bmp
    } cases[] = {
        {"a FIFO", true, {}},
        {"a device", false, [] { fs::create_symlink("/dev/zero", "Data/Crystal/~~~~0002.bmp"); }},
        {"a folder", false, [] { fs::create_directories("Data/Crystal/~~~~0002.bmp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<test::FifoWatchdog> fifo;
        fs::create_directories("Data/Crystal");
        if (c.fifo)
            fifo.emplace("Data/Crystal/~~~~0002.bmp");
        else
            c.make();

        ImageLabel image;
        image.setImage(QImage(8, 8, QImage::Format_RGB32));
        image.show();
        LoadImageFile(path, &image);
        EXPECT_FALSE(image.isVisible());

        std::string error;
        try {
            LoadDataPicture(path);
        } catch (const QuenwickError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, kFileNotFound);
        EXPECT_FALSE(DataFileExists(path));
        EXPECT_EQ(EvolutionPicturePath(5, 2), "Data\\Silver\\~~~~0002.bmp");

        if (fifo) {
            EXPECT_FALSE(fifo->Hung()) << "a load waited on the FIFO";
        }
        fifo.reset();
        fs::remove_all("Data/Crystal");
    }
}

// A picture taken away lets what lies beneath show again: the window's own pixels (the
// offscreen platform's backing store) hold the parent's face where the picture stood,
// not the picture left over from before.
TEST(ImageLabel, AClearedPictureLeavesNothingBehindOnScreen)
{
    test::EnsureApp();
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, Qt::white);
    parent.setPalette(p);
    parent.resize(80, 60);
    ImageLabel picture(&parent);
    picture.setGeometry(10, 10, 32, 32);
    parent.show();
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const auto onScreen = [&] {
        parent.repaint();
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(parent.winId()).toImage().pixel(20, 20);
    };
    picture.setImage(red);
    ASSERT_EQ(onScreen(), qRgb(255, 0, 0));
    picture.clearImage();
    EXPECT_EQ(onScreen(), qRgb(255, 255, 255));
    picture.setImage(red);
    picture.hide(); // hidden and shown again without a picture, as a tab does
    picture.clearImage();
    picture.show();
    EXPECT_EQ(onScreen(), qRgb(255, 255, 255));
}
