// At a desktop scale of 2 every picture doubles without smoothing.
#include "ScaledPictures.h"

TEST(ScaledDesktopTest, PicturesStaySharpAtTwice)
{
    qw::test::EnsureScaledApp("2");
    qw::test::ExpectSharpPictures(2.0);
}
