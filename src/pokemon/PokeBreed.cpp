#include "pokemon/PokeBreed.h"

#include <algorithm>
#include <cmath>

#include "shell/Gauge.h"
#include "shell/PixelDraw.h"

namespace qw {

std::vector<std::string> BreedingCompatNames(const DataStore& ds, int s)
{
    std::vector<std::string> names;
    for (int c = 1; c <= kSpeciesCount; ++c)
        if (ds.brdpoke(s, c) != 0)
            names.push_back(ds.SpeciesName(c));
    return names;
}

std::optional<double> MaleShare(int genderCode)
{
    static constexpr double kShares[8] = {0, 0.0, 0.125, 0.25, 0.5, 0.75, 0.875, 1.0};
    if (genderCode < 1 || genderCode > 7)
        return std::nullopt;
    return kShares[genderCode];
}

namespace {

// Nearest whole number, an exact half going up.
int HalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

std::string GenderText(double maleShare)
{
    return std::to_string(HalfUp(maleShare * 100)) + "%/" +
           std::to_string(HalfUp((1 - maleShare) * 100)) + "%";
}

std::string DrawGaugeRange(QImage& image, QRgb color0, const std::string& text, QRgb color1,
                           double from, double to)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 0)
        return text;
    const int last = w - 1;
    const auto position = [last](int x) { return last > 0 ? static_cast<double>(x) / last : 0.0; };
    // Only the columns a..b can lie within from..to; clip them to the picture.
    const double lo = std::floor(from * last);
    const double hi = std::floor(to * last);
    const int a = static_cast<int>(std::clamp(lo, 0.0, static_cast<double>(last)));
    const int b = static_cast<int>(std::clamp(hi, -1.0, static_cast<double>(last)));
    for (int x = a; x <= b; ++x) {
        const double p = position(x);
        if (from <= p && p <= to)
            DrawLine(image, x, 0, x, h, BlendColor(color0, color1, p));
    }
    return text;
}

GenderView DescribeGender(int genderCode)
{
    GenderView v;
    const std::optional<double> m = MaleShare(genderCode);
    if (!m)
        return v;
    v.genderless = false;
    v.maleShare = *m;
    v.maleSign = *m > 0;
    v.femaleSign = *m < 1;
    v.text = GenderText(*m);
    return v;
}

std::string DrawGenderGauge(QImage& image, double maleShare)
{
    const std::string text = GenderText(maleShare);
    if (maleShare > 0)
        DrawGaugeRange(image, kMaleFrom, text, kMaleTo, 0, maleShare);
    if (maleShare < 1)
        DrawGaugeRange(image, kFemaleFrom, text, kFemaleTo, maleShare, 1);
    return text;
}

namespace {

// A sign from rows of '#' (ink) and '.' (transparent).
QImage SignFromRows(std::span<const char* const> rows, int w, int h, QRgb ink)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    DrawPattern(img, 0, 0, rows, ink);
    return img;
}

} // namespace

QImage MaleSignImage()
{
    // A ring with an arrow pointing up to the right.
    static const char* const kRows[14] = {
        "......#####", "........###", ".......#.##", "......#..##", ".....#....#",
        "..####.....", ".##..##....", "##....##...", "#......#...", "#......#...",
        "##....##...", ".##..##....", "..####.....", "...........",
    };
    return SignFromRows(kRows, 11, 14, qRgb(0, 0, 200));
}

QImage FemaleSignImage()
{
    // A ring over a cross.
    static const char* const kRows[14] = {
        "..######..", ".##....##.", "##......##", "#........#", "#........#",
        "##......##", ".##....##.", "..######..", "....##....", "....##....",
        ".########.", "....##....", "....##....", "....##....",
    };
    return SignFromRows(kRows, 10, 14, qRgb(200, 0, 0));
}

} // namespace qw
