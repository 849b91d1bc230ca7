#pragma once
// The pictures of the map pages drawn by the program. The six 32 x 32 pictures of the location
// tab's times of day, drawn by the program: 0 morning, 2 day, 4 night in colour (lit), and 1, 3, 5
// the same in grey lines on black (unlit).
#include <QImage>
#include <vector>

namespace qw {

inline constexpr int kTimeImageSize = 32;

QImage TimePicture(int index); // 0..5, else "Range check error"
std::vector<QImage> MakeTimeImages();

// The Map page's small compass, 24 x 24 on a transparent ground: a ring with the north
// needle in red and the south needle in grey.
QImage CompassPicture();

} // namespace qw
