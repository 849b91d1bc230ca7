// Pictures of the Data folder shown through LoadImageFile: hidden when missing, left
// alone while the unpacker is writing that very file, shown otherwise.
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/UnRAR.h"
#include "ui/PageHost.h"
#include "ui/widgets/ImageLabel.h"

using namespace qw;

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
