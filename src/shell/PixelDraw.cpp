#include "shell/PixelDraw.h"

#include <algorithm>
#include <cstdlib>

namespace qw {

namespace {

bool IsDirect32(const QImage& image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// k * d / n rounded to the nearest integer, halves away from zero (towards the end).
int StepOffset(long long k, int d, int n)
{
    const long long mag = (2 * k * std::abs(d) + n) / (2LL * n);
    return static_cast<int>(d < 0 ? -mag : mag);
}

} // namespace

void SetPixelClipped(QImage& image, int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    if (IsDirect32(image))
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = color | 0xff000000u;
    else
        image.setPixelColor(x, y, QColor::fromRgb(color | 0xff000000u));
}

void DrawLine(QImage& image, int x0, int y0, int x1, int y1, QRgb color, int penWidth)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0)
        return;
    const bool mostlyHorizontal = std::abs(dx) >= std::abs(dy);
    const int width = std::max(penWidth, 1);
    const int first = -(width / 2);
    for (int k = 0; k < n; ++k) {
        const int x = x0 + StepOffset(k, dx, n);
        const int y = y0 + StepOffset(k, dy, n);
        for (int j = 0; j < width; ++j) {
            if (mostlyHorizontal)
                SetPixelClipped(image, x, y + first + j, color);
            else
                SetPixelClipped(image, x + first + j, y, color);
        }
    }
}

void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width());
    bottom = std::min(bottom, image.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb opaque = color | 0xff000000u;
    for (int y = top; y < bottom; ++y) {
        if (IsDirect32(image)) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(row + left, row + right, opaque);
        } else {
            for (int x = left; x < right; ++x)
                image.setPixelColor(x, y, QColor::fromRgb(opaque));
        }
    }
}

void DrawPattern(QImage& image, int x0, int y0, std::span<const char* const> rows, QRgb ink,
                 int scale)
{
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; rows[y][x] != '\0'; ++x)
            if (rows[y][x] == '#') {
                const int left = x0 + scale * x;
                const int top = y0 + scale * static_cast<int>(y);
                FillRect(image, left, top, left + scale, top + scale, ink);
            }
}

} // namespace qw
