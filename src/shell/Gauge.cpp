#include "shell/Gauge.h"

#include <algorithm>
#include <cmath>

#include "shell/PixelDraw.h"

namespace qw {

namespace {

int BlendByte(int c0, int c1, double f)
{
    const double v = std::trunc(f * (c1 - c0) + c0);
    if (std::isnan(v))
        return c0;
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

} // namespace

QRgb BlendColor(QRgb color0, QRgb color1, double f)
{
    return qRgb(BlendByte(qRed(color0), qRed(color1), f),
                BlendByte(qGreen(color0), qGreen(color1), f),
                BlendByte(qBlue(color0), qBlue(color1), f));
}

std::string DrawGauge(QImage& image, QRgb color0, const std::string& text, QRgb color1,
                      double fraction, QRgb buttonFace)
{
    const int w = image.width();
    const int h = image.height();
    int drawn = 0;
    for (int i = 0; i < w; ++i) {
        const double p = (w > 1) ? static_cast<double>(i) / (w - 1) : 0.0;
        if (p > fraction)
            break;
        DrawLine(image, i, 0, i, h, BlendColor(color0, color1, p));
        drawn = i + 1;
    }
    FillRect(image, drawn, 0, w, h, buttonFace);
    return text;
}

} // namespace qw
