// Archives that are not regular files: the start refuses Data.rar at once with its
// box, and picture archives of that kind end silently, so neither the start nor the
// shut-down waits on a FIFO.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <filesystem>

#include "ProgramTest.h"
#include "UiTestApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/ImgUnp.h"
#include "shell/UnRAR.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class ArchiveFilesTest : public test::ProgramTest {};

TEST_F(ArchiveFilesTest, DataRarThatIsNoFileIsTheUnpackError)
{
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"FIFO", [] { ASSERT_EQ(::mkfifo("Data.rar", 0644), 0); }},
        {"folder", [] { fs::create_directory("Data.rar"); }},
        {"device", [] { fs::create_symlink("/dev/zero", "Data.rar"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        c.make();
        auto w = StartProgram();
        EXPECT_FALSE(w->started);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Error !");
        EXPECT_FALSE(fs::exists("Data"));
        StopProgram(std::move(w));
        fs::remove_all("Data.rar");
    }
}

TEST_F(ArchiveFilesTest, PictureArchivesThatAreNoFilesEndSilently)
{
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    ASSERT_EQ(::mkfifo("RomImages.rar", 0644), 0);
    fs::create_directory("CrystalAnim.rar");
    auto w = StartProgram();
    EXPECT_TRUE(w->started);
    EXPECT_TRUE(boxes.empty());
    StopProgram(std::move(w)); // waits for the unpacker, which must not hang on the FIFO
    EXPECT_TRUE(UnpackFinished);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(fs::exists("Data"));
}

} // namespace
