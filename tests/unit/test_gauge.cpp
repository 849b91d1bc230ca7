// The gauge painter and its colour blend.
#include <gtest/gtest.h>

#include <limits>

#include "shell/Gauge.h"

using namespace qw;

namespace {

constexpr QRgb kFrom = qRgb(0, 100, 200);
constexpr QRgb kTo = qRgb(200, 0, 100);
constexpr QRgb kFace = qRgb(240, 240, 240);

QImage Gauge(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

QRgb At(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0x00ffffffu;
}

// Number of leading columns not in the button face; every column must be one colour.
int DrawnColumns(const QImage& img)
{
    int drawn = 0;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 1; y < img.height(); ++y)
            EXPECT_EQ(At(img, x, y), At(img, x, 0)) << "column " << x;
        if (At(img, x, 0) != (kFace & 0x00ffffffu))
            drawn = x + 1;
    }
    return drawn;
}

} // namespace

TEST(BlendColorTest, TruncatesEachByte)
{
    struct Case {
        QRgb c0, c1;
        double f;
        QRgb expected;
    };
    const Case cases[] = {
        {qRgb(255, 255, 0), qRgb(255, 0, 0), 0.5, qRgb(255, 127, 0)},
        {kFrom, kTo, 0.0, kFrom},
        {kFrom, kTo, 1.0, kTo},
        // 0.25 * 255 = 63.75 and 100 - 0.25 * 100 = 75; 200 - 25 = 175.
        {qRgb(0, 100, 200), qRgb(255, 0, 100), 0.25, qRgb(63, 75, 175)},
        // 100 - 100 / 3 = 66.67 truncates to 66, 0 + 200 / 3 = 66.67 to 66 as well.
        {qRgb(100, 0, 9), qRgb(0, 200, 9), 1.0 / 3.0, qRgb(66, 66, 9)},
        // Outside 0..1 the bytes stay within 0..255.
        {qRgb(0, 200, 100), qRgb(200, 0, 100), 2.0, qRgb(255, 0, 100)},
        {qRgb(0, 200, 100), qRgb(200, 0, 100), -1.0, qRgb(0, 255, 100)},
        {kFrom, kTo, std::numeric_limits<double>::quiet_NaN(), kFrom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(BlendColor(c.c0, c.c1, c.f) & 0x00ffffffu, c.expected & 0x00ffffffu);
    }
}

TEST(DrawGaugeTest, FractionDecidesTheDrawnColumns)
{
    // 11 columns: column i sits at position i / 10.
    struct Case {
        double fraction;
        int drawn;
    };
    const Case cases[] = {{-0.01, 0}, {0.0, 1},   {0.09, 1}, {0.1, 2},  {0.49, 5}, {0.5, 6},
                          {0.3, 4},   {0.99, 10}, {1.0, 11}, {1.5, 11}, {1e9, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        QImage img = Gauge(11, 3);
        EXPECT_EQ(DrawGauge(img, kFrom, "42%", kTo, c.fraction, kFace), "42%");
        EXPECT_EQ(DrawnColumns(img), c.drawn);
    }
}

TEST(DrawGaugeTest, ColumnsBlendAcrossTheWholeWidth)
{
    QImage img = Gauge(11, 4);
    DrawGauge(img, kFrom, "", kTo, 0.5, kFace);
    EXPECT_EQ(At(img, 0, 3), kFrom & 0x00ffffffu);
    EXPECT_EQ(At(img, 5, 0), BlendColor(kFrom, kTo, 0.5) & 0x00ffffffu);
    EXPECT_EQ(At(img, 5, 0), qRgb(100, 50, 150) & 0x00ffffffu);
    EXPECT_EQ(At(img, 6, 0), kFace & 0x00ffffffu);

    DrawGauge(img, kFrom, "", kTo, 1.0, kFace);
    EXPECT_EQ(At(img, 10, 3), kTo & 0x00ffffffu);
    EXPECT_EQ(At(img, 3, 2), BlendColor(kFrom, kTo, 0.3) & 0x00ffffffu);
}

TEST(DrawGaugeTest, NegativeFractionLeavesEverythingButtonFace)
{
    QImage img = Gauge(7, 2);
    DrawGauge(img, kFrom, "x", kTo, -1.0);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 2; ++y)
            ASSERT_EQ(At(img, x, y), kButtonFace & 0x00ffffffu);
}

TEST(DrawGaugeTest, OneColumnGaugeAndEmptyPicture)
{
    QImage one = Gauge(1, 3);
    DrawGauge(one, kFrom, "", kTo, 0.0, kFace);
    EXPECT_EQ(At(one, 0, 2), kFrom & 0x00ffffffu);
    DrawGauge(one, kFrom, "", kTo, -0.5, kFace);
    EXPECT_EQ(At(one, 0, 2), kFace & 0x00ffffffu);

    QImage none;
    EXPECT_EQ(DrawGauge(none, kFrom, "t", kTo, 0.5), "t");
}
