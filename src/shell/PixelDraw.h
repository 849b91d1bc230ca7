#pragma once
// The program's own pixel-exact drawing into QImages: single pixels, line segments with
// a pen width, filled rectangles. Everything is clipped to the picture. QPainter (and
// its antialiasing) never touches the pictures drawn with these.
#include <QImage>
#include <span>

namespace qw {

// Sets one pixel to an opaque colour; a pixel outside the picture is ignored.
void SetPixelClipped(QImage& image, int x, int y, QRgb color);

// Line rule: a segment from (x0, y0) to (x1, y1) takes n = max(|dx|, |dy|) steps and
// covers the n pixels k = 0 .. n - 1 at (x0 + m(k, dx), y0 + m(k, dy)), where
// m(k, d) = sign(d) * floor((2k|d| + n) / 2n), i.e. k * d / n rounded to the nearest
// integer with halves rounded towards the end point. It covers its start pixel and
// never its end pixel (a zero-length segment covers nothing); callers that want the
// end pixel set it themselves, as the banner glyphs do. A pen of width w > 1 widens
// every covered pixel across the segment: for |dx| >= |dy| into the rows
// y - w/2 .. y - w/2 + w - 1 (w/2 truncated), otherwise into those columns; so a
// 2-pixel horizontal line at y = 25 covers rows 24 and 25.
void DrawLine(QImage& image, int x0, int y0, int x1, int y1, QRgb color, int penWidth = 1);

// Fills the columns left .. right - 1 of the rows top .. bottom - 1 (right and bottom
// exclusive); an empty or inverted rectangle fills nothing.
void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb color);

// Draws a pattern: rows of '#' (ink) and '.' (left as it is), each cell a scale x scale
// square whose top-left corner is (x0 + scale * column, y0 + scale * row); clipped to
// the picture. The gender signs and the list buttons' pictures are drawn with it.
void DrawPattern(QImage& image, int x0, int y0, std::span<const char* const> rows, QRgb ink,
                 int scale = 1);

} // namespace qw
