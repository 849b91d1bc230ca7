// At a desktop scale of 1.5 the pictures are stretched to device pixels without
// smoothing: uneven, as the factor forces, but never blurred.
#include "ScaledPictures.h"

TEST(ScaledDesktopTest, PicturesStaySharpAtOneAndAHalf)
{
    qw::test::EnsureScaledApp("1.5");
    qw::test::ExpectSharpPictures(1.5);
}
