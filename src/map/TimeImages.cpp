#include "map/TimeImages.h"

#include "data/Errors.h"
#include "shell/PixelDraw.h"

namespace qw {

namespace {

constexpr QRgb kDawnSky = 0xFFF4B070u;
constexpr QRgb kSun = 0xFFFFD830u;
constexpr QRgb kLand = 0xFF3C9A3Cu;
constexpr QRgb kDaySky = 0xFF90CCF4u;
constexpr QRgb kCloud = 0xFFFFFFFFu;
constexpr QRgb kNightSky = 0xFF142466u;
constexpr QRgb kMoon = 0xFFF2EEB4u;
constexpr QRgb kStar = 0xFFFFFFFFu;
constexpr QRgb kGrass = 0xFF1E5A26u;
constexpr QRgb kUnlitLine = 0xFF8C8C8Cu;
constexpr QRgb kUnlitGround = 0xFF000000u;

QImage Blank(QRgb color)
{
    QImage img(kTimeImageSize, kTimeImageSize, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// A filled disc: the pixels whose centre lies within r of (cx, cy).
void Disc(QImage& img, int cx, int cy, int r, QRgb color)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                SetPixelClipped(img, x, y, color);
}

QImage Morning()
{
    QImage img = Blank(kDawnSky);
    Disc(img, 16, 22, 8, kSun);
    // Rays above the horizon, every 30 degrees.
    DrawLine(img, 16, 11, 16, 7, kSun);
    DrawLine(img, 6, 22, 2, 22, kSun);
    DrawLine(img, 26, 22, 30, 22, kSun);
    DrawLine(img, 9, 15, 6, 12, kSun);
    DrawLine(img, 23, 15, 26, 12, kSun);
    // Green land, a low hill on the left.
    FillRect(img, 0, 22, 32, 32, kLand);
    for (int x = 0; x < 12; ++x)
        DrawLine(img, x, 22 - (x < 6 ? x / 2 : (11 - x) / 2), x, 22, kLand);
    return img;
}

QImage Day()
{
    QImage img = Blank(kDaySky);
    Disc(img, 16, 16, 7, kSun);
    const int rays[8][4] = {{16, 7, 16, 3}, {16, 25, 16, 29}, {7, 16, 3, 16},  {25, 16, 29, 16},
                            {10, 10, 7, 7}, {22, 10, 25, 7},  {10, 22, 7, 25}, {22, 22, 25, 25}};
    for (const auto& r : rays)
        DrawLine(img, r[0], r[1], r[2], r[3], kSun);
    // A small cloud low on the right.
    Disc(img, 24, 27, 3, kCloud);
    Disc(img, 28, 28, 3, kCloud);
    FillRect(img, 21, 28, 32, 31, kCloud);
    return img;
}

QImage Night()
{
    QImage img = Blank(kNightSky);
    const int stars[][2] = {{4, 4}, {10, 9}, {6, 16}, {14, 3}, {27, 20}, {12, 19}, {29, 4}};
    for (const auto& s : stars)
        SetPixelClipped(img, s[0], s[1], kStar);
    // Crescent: a disc with a second disc of sky cut out of its upper right.
    Disc(img, 20, 12, 7, kMoon);
    Disc(img, 23, 9, 6, kNightSky);
    // Grass with blades.
    FillRect(img, 0, 27, 32, 32, kGrass);
    for (int x = 1; x < 32; x += 3) {
        SetPixelClipped(img, x, 26, kGrass);
        SetPixelClipped(img, x, 25, kGrass);
    }
    return img;
}

// The same picture in grey lines on black: a pixel is a line where its colour differs
// from the pixel to its right or below it; single pixels (the stars) stay as dots.
QImage Unlit(const QImage& lit)
{
    QImage img = Blank(kUnlitGround);
    const int n = kTimeImageSize;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb c = lit.pixel(x, y);
            const bool edge =
                (x + 1 < n && lit.pixel(x + 1, y) != c) || (y + 1 < n && lit.pixel(x, y + 1) != c);
            if (edge)
                SetPixelClipped(img, x, y, kUnlitLine);
        }
    return img;
}

} // namespace

QImage TimePicture(int index)
{
    CheckRange(index, 0, 5);
    QImage lit = index < 2 ? Morning() : index < 4 ? Day() : Night();
    return index % 2 == 0 ? lit : Unlit(lit);
}

QImage CompassPicture()
{
    constexpr int n = 24;
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(0u);
    // The ring: pixels at a distance of 10 to 11 from the centre (11.5, 11.5).
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int d2 = (2 * x - 23) * (2 * x - 23) + (2 * y - 23) * (2 * y - 23);
            if (d2 >= 4 * 100 && d2 <= 4 * 121)
                SetPixelClipped(img, x, y, 0xFF303030u);
            else if (d2 < 4 * 100)
                SetPixelClipped(img, x, y, 0xFFF0EAD0u);
        }
    // The needles: triangles narrowing from the centre to the tips.
    for (int k = 0; k < 9; ++k) {
        const int half = (9 - k) / 3;
        DrawLine(img, 12 - half, 11 - k, 12 + half + 1, 11 - k, 0xFFD02020u);
        DrawLine(img, 12 - half, 12 + k, 12 + half + 1, 12 + k, 0xFF808080u);
    }
    // The pivot.
    SetPixelClipped(img, 12, 11, 0xFF000000u);
    SetPixelClipped(img, 12, 12, 0xFF000000u);
    return img;
}

std::vector<QImage> MakeTimeImages()
{
    std::vector<QImage> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(TimePicture(i));
    return out;
}

} // namespace qw
