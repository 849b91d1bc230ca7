// The program's desktop icon: a list of entries under a magnifying glass on a rounded
// tile, drawn pixel by pixel like the other pictures.
#include <cmath>

#include "mkdata/art/Art.h"

namespace qw::art {

QImage ProgramIcon()
{
    constexpr int kSize = 64;
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const QRgb tile = qRgb(40, 96, 136), edge = qRgb(24, 64, 96), page = qRgb(248, 244, 232),
               ink = qRgb(96, 104, 112), glass = qRgb(232, 136, 40), lens = qRgb(200, 232, 248);
    // The tile: a square with corners rounded by a radius of 10 and a darker rim.
    auto inTile = [](int x, int y, int inset) {
        const int r = 10 - inset, lo = inset, hi = kSize - 1 - inset;
        if (x < lo || x > hi || y < lo || y > hi)
            return false;
        int cx = x < lo + r ? lo + r : x > hi - r ? hi - r : x;
        int cy = y < lo + r ? lo + r : y > hi - r ? hi - r : y;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (inTile(x, y, 2))
                img.setPixel(x, y, inTile(x, y, 4) ? tile : edge);
    // The page with five entries.
    for (int y = 10; y < 52; ++y)
        for (int x = 12; x < 42; ++x)
            img.setPixel(x, y, page);
    for (int line = 0; line < 5; ++line)
        for (int x = 16; x < (line % 2 ? 32 : 38); ++x) {
            img.setPixel(x, 15 + 8 * line, ink);
            img.setPixel(x, 16 + 8 * line, ink);
        }
    // The glass: a ring around a light lens, and a handle to the lower right.
    const double cx = 38, cy = 34;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double d = std::hypot(x - cx, y - cy);
            if (d <= 9)
                img.setPixel(x, y, lens);
            else if (d <= 13)
                img.setPixel(x, y, glass);
        }
    for (int i = 0; i < 12; ++i)
        for (int w = -2; w <= 2; ++w) {
            int x = 47 + i + (w > 0 ? w : 0), y = 43 + i + (w < 0 ? -w : 0);
            if (x < kSize - 3 && y < kSize - 3)
                img.setPixel(x, y, glass);
        }
    return img;
}

} // namespace qw::art
