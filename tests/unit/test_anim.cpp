// Sprite animation: script reading, the frame list, and the tick state machine driven
// by a fake clock.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Errors.h"
#include "data/Paths.h"
#include "fixtures/TestDir.h"
#include "shell/Anim.h"
#include "shell/UnRAR.h"

namespace qw {
namespace {

namespace fs = std::filesystem;
using test::ScopedWorkDir;
using test::WriteFileBytes;

class FakeClock : public AnimClock {
  public:
    int minimum = 1;
    int starts = 0;
    int stops = 0;
    int lastPeriod = 0;
    int lastResolution = 0;
    int MinimumPeriodMs() const override { return minimum; }
    void Start(int periodMs, int resolutionMs) override
    {
        ++starts;
        lastPeriod = periodMs;
        lastResolution = resolutionMs;
    }
    void Stop() override { ++stops; }
};

// A frame file of one colour, so that a loaded frame tells which file it came from.
void WriteFrame(const std::string& name, QRgb colour, int size = kAnimFrameSize)
{
    fs::create_directories("Data/Anim");
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString("Data/Anim/" + name), "BMP"));
}

void WriteScript(int species, const std::string& text)
{
    WriteFileBytes(fs::path("Data/Anim") / (ZeroPaddedNumber(species, 3) + ".txt"), text);
}

std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const QuenwickError& e) {
        return e.what();
    }
    return "";
}

AnimSource Crystal(int species)
{
    return {true, "Crystal", species};
}

QRgb FramePixel(const SpriteAnim& anim, int index)
{
    const QImage* frame = anim.Frame(index);
    return frame ? frame->pixel(0, 0) : 0;
}

// Ticks until the clock stops; returns "tick:frameIndex" for every frame shown.
std::vector<std::string> PlayOut(SpriteAnim& anim)
{
    std::vector<std::string> shown;
    for (int tick = 1; anim.Running() && tick < 1000; ++tick) {
        int index = anim.AnimTick();
        if (index >= 0)
            shown.push_back(std::to_string(tick) + ":" + std::to_string(index));
    }
    return shown;
}

TEST(AnimScript, ReadsEntriesOrFailsWithTheExactMessage)
{
    struct Case {
        const char* text;
        std::vector<AnimScriptEntry> entries;
        const char* error;
    };
    const Case cases[] = {
        {"1 0\r\n2 3\n3 10", {{1, 0}, {2, 3}, {3, 10}}, ""},
        {"  2\t5 and the rest\n+4 255\n", {{2, 5}, {4, 255}}, ""},
        {"", {}, ""},
        {"1\n", {}, kInvalidNumeric},
        {"1 x\n", {}, kInvalidNumeric},
        {"1 2x\n", {}, kInvalidNumeric},
        {"1 0\n\n2 3\n", {}, kInvalidNumeric},
        {"1 99999999999\n", {}, kInvalidNumeric},
        {"1 256\n", {}, kRangeCheck},
        {"-1 0\n", {}, kRangeCheck},
    };
    ScopedWorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteScript(1, c.text);
        AnimScriptTable script;
        EXPECT_EQ(ErrorOf([&] { script = ReadAnimScript(AnimScriptPath(1)); }), c.error);
        if (*c.error)
            continue;
        ASSERT_EQ(script.count, static_cast<int>(c.entries.size()));
        for (int i = 1; i <= script.count; ++i)
            EXPECT_EQ(script.entries[i], c.entries[static_cast<std::size_t>(i - 1)]);
    }
    EXPECT_EQ(ErrorOf([] { ReadAnimScript("Data\\Anim\\999.txt"); }), kFileNotFound);
}

TEST(AnimScript, HundredEntriesFitTheTableAndOneMoreIsARangeError)
{
    ScopedWorkDir dir;
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "1 " + std::to_string(i) + "\n";
    WriteScript(2, text);
    EXPECT_EQ(ReadAnimScript(AnimScriptPath(2)).count, 100);
    WriteScript(2, text + "1 100\n");
    EXPECT_EQ(ErrorOf([] { ReadAnimScript(AnimScriptPath(2)); }), kRangeCheck);
}

TEST(AnimFrames, ListInNameOrderWithEmptyInFrontWhenFrameOneIsMissing)
{
    ScopedWorkDir dir;
    WriteFrame("025-03.bmp", 0xff000003);
    WriteFrame("025-01.bmp", 0xff000001);
    WriteFrame("025-02.bmp", 0xff000002);
    WriteFrame("0250-01.bmp", 0xff0000ff); // another species' prefix
    WriteFileBytes("Data/Anim/025-04.txt", "not a frame");
    fs::create_directories("Data/Anim/025-05.bmp"); // a folder, not a file
    WriteFrame("007-02.bmp", 0xff000702);

    EXPECT_EQ(AnimFrameFiles(25),
              (std::vector<std::string>{"Data\\Anim\\025-01.bmp", "Data\\Anim\\025-02.bmp",
                                        "Data\\Anim\\025-03.bmp"}));
    EXPECT_EQ(AnimFrameFiles(7),
              (std::vector<std::string>{"Data\\Anim\\empty.bmp", "Data\\Anim\\007-02.bmp"}));
    EXPECT_EQ(AnimFrameFiles(151), std::vector<std::string>{"Data\\Anim\\empty.bmp"});
    fs::remove_all("Data");
    EXPECT_EQ(AnimFrameFiles(1), std::vector<std::string>{"Data\\Anim\\empty.bmp"});
}

class AnimTest : public ::testing::Test {
  protected:
    ScopedWorkDir dir;
    FakeClock clock;
    SpriteAnim anim{clock};
};

TEST_F(AnimTest, PlaysOnlyOnTheCrystalTabOnceUnpackingHasFinished)
{
    WriteFrame("025-01.bmp", 0xff000001);
    WriteScript(25, "1 0\n");
    const AnimSource refused[] = {
        {false, "Crystal", 25}, {true, "Gold", 25},   {true, "Silver", 25},
        {true, "Red", 25},      {true, "Yellow", 25},
    };
    for (const AnimSource& s : refused) {
        anim.PokemonAnim(s, true);
        EXPECT_EQ(clock.starts, 0) << s.romTab;
        EXPECT_TRUE(anim.AnimImages().empty());
    }
    anim.PokemonAnim(Crystal(25), true);
    EXPECT_EQ(clock.starts, 1);
    EXPECT_TRUE(anim.Running());
    EXPECT_EQ(PlayOut(anim), std::vector<std::string>{"1:0"});
    EXPECT_FALSE(anim.Running());
    EXPECT_EQ(clock.stops, 1);
}

TEST_F(AnimTest, RefusedCallLeavesARunningAnimationAlone)
{
    WriteFrame("025-01.bmp", 0xff000001);
    WriteScript(25, "1 0\n1 9\n");
    anim.PokemonAnim(Crystal(25), true);
    anim.AnimTick();
    anim.PokemonAnim({true, "Gold", 25}, true);
    EXPECT_TRUE(anim.Running());
    EXPECT_EQ(anim.AnimPos(), 1);
    EXPECT_EQ(anim.AnimImages().size(), 1u);
}

TEST_F(AnimTest, TickTimingFromClickAndFromCode)
{
    struct Case {
        const char* script;
        bool clicked;
        std::vector<std::string> shown; // tick:frameIndex
    };
    const Case cases[] = {
        {"1 0\n", true, {"1:0"}},
        {"1 0\n", false, {"5:0"}},
        // Entries whose times have passed come one per tick.
        {"1 0\n2 0\n3 0\n", true, {"1:0", "2:1", "3:2"}},
        {"1 3\n2 5\n", true, {"4:0", "6:1"}},
        {"1 3\n2 5\n", false, {"8:0", "10:1"}},
        // The counter is not reset by a shown frame: times count from the start.
        {"2 2\n1 2\n3 10\n", true, {"3:1", "4:0", "11:2"}},
    };
    WriteFrame("004-01.bmp", 0xff000001);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + (c.clicked ? " clicked" : " by code"));
        WriteScript(4, c.script);
        anim.PokemonAnim(Crystal(4), c.clicked);
        EXPECT_EQ(anim.AnimTicks(), c.clicked ? 0 : -4);
        EXPECT_EQ(PlayOut(anim), c.shown);
        EXPECT_EQ(anim.AnimPos(), anim.AnimEntryCount());
        EXPECT_EQ(clock.starts, clock.stops);
    }
}

TEST_F(AnimTest, EmptyFrameStandsInFrontSoScriptNumbersCountIt)
{
    WriteFrame("empty.bmp", 0xff00ee00);
    WriteFrame("009-02.bmp", 0xff000002);
    WriteFrame("009-03.bmp", 0xff000003, 28); // another size becomes 56 x 56
    WriteScript(9, "1 0\n3 1\n2 2\n");
    anim.PokemonAnim(Crystal(9), true);
    ASSERT_EQ(anim.AnimImages().size(), 3u);
    EXPECT_EQ(anim.AnimImages()[2].size(), QSize(kAnimFrameSize, kAnimFrameSize));
    std::vector<QRgb> shown;
    while (anim.Running()) {
        int index = anim.AnimTick();
        if (index >= 0)
            shown.push_back(FramePixel(anim, index));
    }
    EXPECT_EQ(shown, (std::vector<QRgb>{0xff00ee00, 0xff000003, 0xff000002}));
}

TEST_F(AnimTest, FrameNumbersOutsideTheListShowNothing)
{
    WriteFrame("010-01.bmp", 0xff000001);
    WriteScript(10, "0 0\n5 0\n");
    anim.PokemonAnim(Crystal(10), true);
    EXPECT_EQ(anim.Frame(anim.AnimTick()), nullptr);
    EXPECT_EQ(anim.Frame(anim.AnimTick()), nullptr);
    EXPECT_FALSE(anim.Running());
}

TEST_F(AnimTest, ClickWhilePlayingRestartsFromTheFirstEntry)
{
    WriteFrame("025-01.bmp", 0xff000001);
    WriteScript(25, "1 0\n1 5\n1 9\n");
    anim.PokemonAnim(Crystal(25), false);
    for (int i = 0; i < 7; ++i)
        anim.AnimTick();
    ASSERT_EQ(anim.AnimPos(), 1);
    anim.PokemonAnim(Crystal(25), true);
    EXPECT_EQ(clock.stops, 1);
    EXPECT_EQ(clock.starts, 2);
    EXPECT_EQ(anim.AnimPos(), 0);
    EXPECT_EQ(anim.AnimTicks(), 0);
    EXPECT_EQ(PlayOut(anim), (std::vector<std::string>{"1:0", "6:0", "10:0"}));
}

TEST_F(AnimTest, ScriptErrorsEscapeAndNothingPlays)
{
    WriteFrame("025-01.bmp", 0xff000001);
    WriteScript(25, "1 0\n1 50\n");
    anim.PokemonAnim(Crystal(25), true);
    ASSERT_TRUE(anim.Running());

    // No script: the running animation is stopped first, then the error escapes.
    EXPECT_EQ(ErrorOf([&] { anim.PokemonAnim(Crystal(26), true); }), kFileNotFound);
    EXPECT_FALSE(anim.Running());
    EXPECT_EQ(clock.stops, 1);

    WriteScript(26, "1 0\nx\n");
    EXPECT_EQ(ErrorOf([&] { anim.PokemonAnim(Crystal(26), true); }), kInvalidNumeric);
    EXPECT_FALSE(anim.Running());

    EXPECT_EQ(ErrorOf([&] { anim.PokemonAnim(Crystal(0), true); }), kRangeCheck);
    EXPECT_EQ(ErrorOf([&] { anim.PokemonAnim(Crystal(252), true); }), kRangeCheck);

    // An empty script loads the frames and plays nothing.
    WriteScript(25, "");
    anim.PokemonAnim(Crystal(25), true);
    EXPECT_FALSE(anim.Running());
    EXPECT_EQ(anim.AnimImages().size(), 1u);
    EXPECT_EQ(clock.starts, 1);
}

TEST_F(AnimTest, TimerStartsWithTheResolutionAndStopsOnlyWhenRunning)
{
    anim.StopAnimTimer();
    EXPECT_EQ(clock.stops, 0);

    anim.PrepareAnimTimer();
    EXPECT_EQ(anim.AnimResolution(), 5);
    clock.minimum = 16;
    anim.PrepareAnimTimer();
    EXPECT_EQ(anim.AnimResolution(), 16);

    anim.StartAnimTimer();
    anim.StartAnimTimer(); // running: stopped first
    EXPECT_EQ(clock.starts, 2);
    EXPECT_EQ(clock.stops, 1);
    EXPECT_EQ(clock.lastPeriod, kAnimTickMs);
    EXPECT_EQ(clock.lastResolution, 16);
    anim.StopAnimTimer();
    anim.StopAnimTimer();
    EXPECT_EQ(clock.stops, 2);
    // A tick with no script left stops instead of reading past it.
    anim.StartAnimTimer();
    EXPECT_EQ(anim.AnimTick(), -1);
    EXPECT_FALSE(anim.Running());
}

TEST_F(AnimTest, FileBeingExtractedIsNotLoaded)
{
    WriteFrame("025-01.bmp", 0xff000001);
    WriteFrame("025-02.bmp", 0xff000002);
    WriteFrame("025-03.bmp", 0xff000003);
    WriteScript(25, "1 0\n");
    SetCurrentExtractFile("DATA\\anim\\025-02.BMP");
    anim.PokemonAnim(Crystal(25), true);
    SetCurrentExtractFile("");
    ASSERT_EQ(anim.AnimImages().size(), 2u);
    EXPECT_EQ(FramePixel(anim, 0), 0xff000001);
    EXPECT_EQ(FramePixel(anim, 1), 0xff000003);
}

// A FIFO standing for empty.bmp or a frame is no frame, and loading never waits on it.
TEST_F(AnimTest, FifosAtFramePathsAreNoFrames)
{
    WriteFrame("009-03.bmp", 0xff000003);
    WriteScript(9, "1 0\n");
    for (const char* fifo : {"empty.bmp", "009-02.bmp"}) {
        SCOPED_TRACE(fifo);
        std::optional<test::FifoWatchdog> watch;
        watch.emplace(fs::path("Data/Anim") / fifo);
        anim.PokemonAnim(Crystal(9), true);
        EXPECT_FALSE(watch->Hung()) << "a frame load waited on the FIFO";
        watch.reset();
        fs::remove(fs::path("Data/Anim") / fifo);
        ASSERT_EQ(anim.AnimImages().size(), 1u);
        EXPECT_EQ(FramePixel(anim, 0), 0xff000003);
    }
}

} // namespace
} // namespace qw
