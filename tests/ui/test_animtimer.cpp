// The animation on the real 27 ms precise timer: frames reach the picture on the main
// thread, a click on the page's picture starts from tick 0, script errors go to the
// error box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <filesystem>
#include <vector>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "fixtures/TestDir.h"
#include "shell/ImgUnp.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/pokemon/AnimTimer.h"
#include "ui/widgets/ImageLabel.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

void WriteFrame(const std::string& name, QRgb colour)
{
    fs::create_directories("Data/Anim");
    QImage image(kAnimFrameSize, kAnimFrameSize, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(1, 0, 0xffffffff); // a lone pixel shows whether scaling smooths
    ASSERT_TRUE(image.save(QString::fromStdString("Data/Anim/" + name), "BMP"));
}

QRgb Shown(const QLabel& image, int x = 0, int y = 0)
{
    return image.pixmap().toImage().pixel(x, y);
}

class AnimTimerTest : public test::WidgetTest {
  protected:
    void SetUp() override
    {
        image.setGeometry(0, 0, kAnimFrameSize, kAnimFrameSize);
        image.show();
        timer.SetSource([this] { return source; });
        timer.PrepareAnimTimer();
        WriteFrame("025-01.bmp", 0xff110000);
        WriteFrame("025-02.bmp", 0xff220000);
        test::WriteFileBytes("Data/Anim/025.txt", "1 0\n2 2\n");
    }

    QLabel image;
    AnimTimer timer{&image};
    AnimSource source{true, "Crystal", 25};
};

TEST_F(AnimTimerTest, PlaysToTheLastFrameOnThePreciseTimerAndStops)
{
    timer.PokemonAnim(nullptr);
    EXPECT_EQ(timer.Anim().AnimTicks(), -4);
    ASSERT_TRUE(timer.TimerActive());
    EXPECT_EQ(timer.Timer().interval(), kAnimTickMs);
    EXPECT_EQ(timer.Timer().timerType(), Qt::PreciseTimer);
    QTRY_VERIFY_WITH_TIMEOUT(!timer.TimerActive(), 5000);
    EXPECT_EQ(Shown(image), 0xff220000u);
    EXPECT_EQ(timer.Anim().AnimPos(), 2);
}

TEST_F(AnimTimerTest, StretchedPictureScalesFramesWithoutSmoothing)
{
    image.resize(2 * kAnimFrameSize, 2 * kAnimFrameSize);
    image.setScaledContents(true);
    timer.PokemonAnim(&image);
    timer.AnimTick();
    ASSERT_EQ(image.pixmap().size(), image.size());
    EXPECT_EQ(Shown(image, 2, 0), 0xffffffffu);
    EXPECT_EQ(Shown(image, 3, 1), 0xffffffffu);
    EXPECT_EQ(Shown(image, 4, 0), 0xff110000u);
    timer.StopAnimTimer();
}

TEST_F(AnimTimerTest, NothingPlaysOffTheCrystalTabOrWithoutASource)
{
    source.romTab = "Gold";
    timer.PokemonAnim(&image);
    EXPECT_FALSE(timer.TimerActive());
    AnimTimer unbound(nullptr);
    unbound.PokemonAnim(nullptr);
    EXPECT_FALSE(unbound.TimerActive());
}

// A click on the Pokemon page's picture, as the page assembly routes it to the
// animation of species 25 on the Crystal tab once the archives are unpacked.
class AnimClickTest : public test::WidgetTest {
  protected:
    static void SetUpTestSuite() { ApplyQuenwickStyle(test::EnsureApp()); }
    void SetUp() override
    {
        w = std::make_unique<test::PokemonWindow>(ClickSet());
        w->ctx.animates = true;
        ASSERT_TRUE(w->ShowActive());
        WriteFrame("025-01.bmp", 0xff110000);
        WriteFrame("025-02.bmp", 0xff220000);
        test::WriteFileBytes("Data/Anim/025.txt", "1 0\n2 2\n");
        UnpackFinished = true;
        AnimationArchiveFound = true;
        Timer().PrepareAnimTimer();
        w->Show(25);
        Timer().StopAnimTimer(); // the refresh's start by code
        ASSERT_FALSE(picture()->isHidden());
    }
    void TearDown() override
    {
        UnpackFinished = false;
        AnimationArchiveFound = false;
        WidgetTest::TearDown();
    }
    static DataSet ClickSet()
    {
        DataSet set = test::MakeFixtureDataSet();
        set.extraFiles["Crystal/~~~~0025.bmp"] = test::SolidBmp(56, 56, 0x3060C0u);
        return set;
    }
    ImageLabel* picture() const { return w->page().PokemonImage; }
    AnimTimer& Timer() const { return w->assembly->anim; }

    std::unique_ptr<test::PokemonWindow> w;
};

TEST_F(AnimClickTest, ClickOnThePictureStartsFromTickZero)
{
    QTest::mouseClick(picture(), Qt::RightButton);
    EXPECT_FALSE(Timer().TimerActive());
    QTest::mouseClick(picture(), Qt::LeftButton);
    ASSERT_TRUE(Timer().TimerActive());
    EXPECT_EQ(Timer().Anim().AnimTicks(), 0);
    Timer().AnimTick();
    EXPECT_EQ(Shown(*picture()), 0xff110000u);
    Timer().StopAnimTimer();
    EXPECT_FALSE(Timer().TimerActive());
}

TEST_F(AnimClickTest, ScriptErrorOnAClickGoesToTheErrorBox)
{
    fs::remove("Data/Anim/025.txt");
    QTest::mouseClick(picture(), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quenwick");
    EXPECT_EQ(boxes[0].text, "File not found.");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
    EXPECT_FALSE(Timer().TimerActive());
}

} // namespace
} // namespace qw
