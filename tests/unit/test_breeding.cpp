// The breeding tab's logic: the compatibility list, the gender split, the ranged gauge
// and the two-part gender gauge.
#include <gtest/gtest.h>

#include <memory>

#include "pokemon/PokeBreed.h"
#include "shell/Gauge.h"

using namespace qw;

namespace {

constexpr QRgb kUntouched = qRgb(1, 2, 3);

QImage Blank(int w, int h = 3)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kUntouched);
    return img;
}

QRgb At(const QImage& img, int x, int y = 0)
{
    return img.pixel(x, y) | 0xFF000000u;
}

} // namespace

TEST(BreedCompatTest, NamesInSpeciesOrder)
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s)
        ds->names[s] = "MON" + std::to_string(s);
    ds->brdpoke(10, 251) = 1;
    ds->brdpoke(10, 3) = 7; // any non-zero byte
    ds->brdpoke(10, 1) = 1;
    ds->brdpoke(11, 10) = 1; // another row
    EXPECT_EQ(BreedingCompatNames(*ds, 10), (std::vector<std::string>{"MON1", "MON3", "MON251"}));
    EXPECT_TRUE(BreedingCompatNames(*ds, 12).empty());
    EXPECT_THROW(BreedingCompatNames(*ds, 0), QuenwickError);
}

TEST(GenderTest, EveryCode)
{
    struct Case {
        int code;
        bool genderless, male, female;
        const char* text;
    };
    const Case cases[] = {
        {0, true, false, false, ""},       {1, false, false, true, "0%/100%"},
        {2, false, true, true, "13%/88%"}, {3, false, true, true, "25%/75%"},
        {4, false, true, true, "50%/50%"}, {5, false, true, true, "75%/25%"},
        {6, false, true, true, "88%/13%"}, {7, false, true, false, "100%/0%"},
        {8, true, false, false, ""},       {255, true, false, false, ""},
    };
    for (const Case& c : cases) {
        GenderView v = DescribeGender(c.code);
        EXPECT_EQ(v.genderless, c.genderless) << c.code;
        EXPECT_EQ(v.maleSign, c.male) << c.code;
        EXPECT_EQ(v.femaleSign, c.female) << c.code;
        EXPECT_EQ(v.text, c.text) << c.code;
    }
}

TEST(DrawGaugeRangeTest, PaintsOnlyTheColumnsWithinTheRange)
{
    // W = 11: positions 0, 0.1, ..., 1.
    QImage img = Blank(11);
    const QRgb c0 = qRgb(0, 0, 0), c1 = qRgb(200, 100, 0);
    EXPECT_EQ(DrawGaugeRange(img, c0, "T", c1, 0.25, 0.6), "T");
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 3; ++y) {
            const QRgb expected = (x >= 3 && x <= 6) ? BlendColor(c0, c1, x / 10.0) : kUntouched;
            EXPECT_EQ(At(img, x, y), expected) << x << "," << y;
        }
}

TEST(DrawGaugeRangeTest, DegenerateRangesAndPictures)
{
    const QRgb c = qRgb(9, 9, 9);
    QImage img = Blank(11);
    DrawGaugeRange(img, c, "", c, 0.6, 0.5); // inverted: nothing
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(At(img, x), kUntouched) << x;
    DrawGaugeRange(img, c, "", c, -1, 2); // beyond the ends: clipped to the picture
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(At(img, x), c) << x;
    QImage one = Blank(1);
    DrawGaugeRange(one, c, "", c, 0, 1);
    EXPECT_EQ(At(one, 0), c);
    QImage none(0, 0, QImage::Format_RGB32);
    EXPECT_EQ(DrawGaugeRange(none, c, "X", c, 0, 1), "X");
}

TEST(GenderGaugeTest, TwoPartsCoverEveryColumn)
{
    // The tab's gauge is 159 columns wide: the shared column of an even split goes to
    // the female part, drawn second.
    struct Case {
        double m;
        int lastMale; // -1: no male column
    };
    const Case cases[] = {{0.0, -1}, {0.125, 19}, {0.5, 78}, {0.875, 138}, {1.0, 158}};
    for (const Case& c : cases) {
        QImage img = Blank(159, 15);
        DrawGenderGauge(img, c.m);
        for (int x = 0; x < 159; ++x) {
            const double p = x / 158.0;
            const QRgb expected = x <= c.lastMale ? BlendColor(kMaleFrom, kMaleTo, p)
                                                  : BlendColor(kFemaleFrom, kFemaleTo, p);
            ASSERT_EQ(At(img, x, 7), expected) << c.m << " column " << x;
        }
    }
    // The whole blends: an all-male gauge runs from light blue to blue, an all-female
    // one from red to light red.
    QImage male = Blank(159, 15), female = Blank(159, 15);
    DrawGenderGauge(male, 1.0);
    DrawGenderGauge(female, 0.0);
    EXPECT_EQ(At(male, 0), kMaleFrom);
    EXPECT_EQ(At(male, 158), kMaleTo);
    EXPECT_EQ(At(female, 0), kFemaleFrom);
    EXPECT_EQ(At(female, 158), kFemaleTo);
}

TEST(GenderSignTest, SizesAndTransparentGround)
{
    const QImage male = MaleSignImage(), female = FemaleSignImage();
    EXPECT_EQ(male.size(), QSize(11, 14));
    EXPECT_EQ(female.size(), QSize(10, 14));
    for (const QImage* img : {&male, &female}) {
        EXPECT_EQ(qAlpha(img->pixel(0, 13)), 0);
        int ink = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                ink += qAlpha(img->pixel(x, y)) == 255;
        EXPECT_GT(ink, 20);
    }
}
