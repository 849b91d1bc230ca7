#pragma once
// The pictures of the Pokemon list's order buttons (1..3) and of its filter button:
// our own drawing, 24 x 24 on a transparent ground, in the '#' patterns of
// shell/PixelDraw.
#include <QImage>

namespace qw {

// "Range check error" for an order outside 1..3.
QImage SortButtonPicture(int order);
QImage FilterButtonPicture();

} // namespace qw
