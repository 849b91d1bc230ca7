// The line and rectangle routines, against small cases worked out by hand from the
// line rule stated in PixelDraw.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/PixelDraw.h"

using namespace qw;

namespace {

using Pixels = std::vector<std::pair<int, int>>;

constexpr QRgb kInk = qRgb(200, 10, 30);

QImage Blank(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(Qt::black);
    return img;
}

// The pixels in ink, row by row.
Pixels Inked(const QImage& img)
{
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == (kInk | 0xff000000u))
                out.emplace_back(x, y);
    return out;
}

Pixels Sorted(Pixels p)
{
    std::sort(p.begin(), p.end(), [](auto a, auto b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    return p;
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1, width;
    Pixels expected;
};

} // namespace

TEST(PixelDrawTest, LinesCoverTheirStartAndNotTheirEnd)
{
    const std::vector<LineCase> cases = {
        {"3-pixel horizontal", 2, 1, 5, 1, 1, {{2, 1}, {3, 1}, {4, 1}}},
        {"horizontal drawn leftwards", 5, 1, 2, 1, 1, {{3, 1}, {4, 1}, {5, 1}}},
        {"vertical", 3, 0, 3, 3, 1, {{3, 0}, {3, 1}, {3, 2}}},
        {"45 degrees", 1, 1, 4, 4, 1, {{1, 1}, {2, 2}, {3, 3}}},
        {"45 degrees up and left", 4, 4, 1, 1, 1, {{2, 2}, {3, 3}, {4, 4}}},
        // k * 1 / 4 = 0, 0.25, 0.5, 0.75: the half goes towards the end point.
        {"shallow slope", 0, 0, 4, 1, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"shallow slope backwards", 4, 1, 0, 0, 1, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        {"steep slope", 0, 0, 1, 4, 1, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // The banner's grid diagonal family: one column per two rows.
        {"one across two down", 0, 4, 2, 0, 1, {{0, 4}, {1, 3}, {1, 2}, {2, 1}}},
        {"zero length", 3, 3, 3, 3, 1, {}},
        {"zero length wide", 3, 3, 3, 3, 2, {}},
        {"2-pixel horizontal", 1, 3, 4, 3, 2, {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {"2-pixel vertical", 3, 0, 3, 2, 2, {{2, 0}, {3, 0}, {2, 1}, {3, 1}}},
        {"3-pixel horizontal pen", 0, 2, 2, 2, 3, {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}},
        {"clipped at the corner", -3, -3, 3, 3, 1, {{0, 0}, {1, 1}, {2, 2}}},
        {"wholly outside", -10, 2, -1, 2, 1, {}},
        {"past the right edge", 4, 0, 9, 0, 1, {{4, 0}, {5, 0}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img = Blank(6, 5);
        DrawLine(img, c.x0, c.y0, c.x1, c.y1, kInk, c.width);
        EXPECT_EQ(Inked(img), Sorted(c.expected));
    }
}

TEST(PixelDrawTest, SetPixelClipsAndIsOpaque)
{
    QImage img = Blank(3, 3, QImage::Format_ARGB32);
    SetPixelClipped(img, -1, 0, kInk);
    SetPixelClipped(img, 3, 0, kInk);
    SetPixelClipped(img, 0, 3, kInk);
    EXPECT_TRUE(Inked(img).empty());
    SetPixelClipped(img, 2, 1, kInk & 0x00ffffffu); // alpha 0 in, opaque out
    EXPECT_EQ(Inked(img), (Pixels{{2, 1}}));
}

TEST(PixelDrawTest, FillRectExcludesRightAndBottomAndClips)
{
    QImage img = Blank(5, 4);
    FillRect(img, 1, 1, 3, 3, kInk);
    EXPECT_EQ(Inked(img), (Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));

    img = Blank(5, 4);
    FillRect(img, -2, 2, 99, 99, kInk);
    EXPECT_EQ(Inked(img).size(), 10u);
    EXPECT_EQ(Inked(img).front(), (std::pair{0, 2}));

    img = Blank(5, 4);
    FillRect(img, 3, 0, 3, 4, kInk); // empty
    FillRect(img, 4, 3, 1, 1, kInk); // inverted
    EXPECT_TRUE(Inked(img).empty());
}

TEST(PixelDrawTest, OtherPixelFormatsGetTheSamePixels)
{
    QImage a = Blank(6, 5);
    QImage b = Blank(6, 5, QImage::Format_RGB888);
    for (QImage* img : {&a, &b}) {
        DrawLine(*img, 0, 4, 5, 0, kInk);
        FillRect(*img, 4, 3, 6, 5, kInk);
    }
    EXPECT_EQ(Inked(a), Inked(b));
    EXPECT_FALSE(Inked(a).empty());
}

TEST(PixelDrawTest, PatternsInkTheirHashCellsAtTheirScaleAndClip)
{
    static const char* const kRows[] = {"#.", ".#"};
    struct Case {
        int x0, y0, scale;
        Pixels inked;
    };
    const Case cases[] = {
        {0, 0, 1, {{0, 0}, {1, 1}}},
        {1, 0, 2, {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 2}, {3, 3}}}, // cut at the right edge
        {-1, -1, 1, {{0, 0}}},                                       // cut at the top left
    };
    for (const Case& c : cases) {
        QImage img = Blank(4, 4);
        DrawPattern(img, c.x0, c.y0, kRows, kInk, c.scale);
        EXPECT_EQ(Inked(img), Sorted(c.inked)) << c.x0 << "," << c.y0 << " x" << c.scale;
        // '.' cells leave the ground as it was.
        EXPECT_EQ(img.pixel(0, 3), qRgb(0, 0, 0));
    }
}
