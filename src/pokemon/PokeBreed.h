#pragma once
// The breeding tab without its controls: the species a Pokemon can breed with, its
// gender ratio as text and as a two-part gauge, and the pictures of the gender signs.
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "data/DataStore.h"

namespace qw {

// Names of every species c that s can breed with (brdpoke.bin byte (s, c) non-zero),
// in species order.
std::vector<std::string> BreedingCompatNames(const DataStore& ds, int s);

// The share of males of a gender code: 0, 1/8, 1/4, 1/2, 3/4, 7/8 or 1 for codes 1..7;
// nullopt (genderless) for 0 and codes above 7.
std::optional<double> MaleShare(int genderCode);

// "50%/50%": each share times 100 to the nearest whole number, an exact half going up
// (so 1/8 reads "13%/88%").
std::string GenderText(double maleShare);

// Colours of the gender gauge: the male part blends light blue into blue, the female
// part red into light red, each over the whole gauge width.
inline constexpr QRgb kMaleFrom = qRgb(127, 127, 255);
inline constexpr QRgb kMaleTo = qRgb(0, 0, 255);
inline constexpr QRgb kFemaleFrom = qRgb(255, 0, 0);
inline constexpr QRgb kFemaleTo = qRgb(255, 127, 127);

// Paints the columns of a gauge whose position x / (W - 1) lies within from..to, each
// in BlendColor(color0, color1, position); the other columns keep what they show.
// A one-column picture counts its column as position 0. Returns the text for the label
// over the gauge.
std::string DrawGaugeRange(QImage& image, QRgb color0, const std::string& text, QRgb color1,
                           double from, double to);

// What the gender half of the tab shows for one gender code.
struct GenderView {
    bool genderless = true; // the gauge panel and both signs hidden
    bool maleSign = false;
    bool femaleSign = false;
    std::string text;
    double maleShare = 0;
};

GenderView DescribeGender(int genderCode);

// Draws both parts of the gauge for a share of males; together they cover every column.
// Returns the gender text.
std::string DrawGenderGauge(QImage& image, double maleShare);

// The two gender signs, drawn on a transparent ground: male 11 x 14, female 10 x 14.
QImage MaleSignImage();
QImage FemaleSignImage();

} // namespace qw
