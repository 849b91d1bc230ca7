#pragma once
// The gauge painter behind every coloured bar of the program, and its colour blend.
#include <QImage>

#include <string>

namespace qw {

// The button-face colour of the application palette (ui/Style), which the gauges end in.
inline constexpr QRgb kButtonFace = qRgb(212, 208, 200);

// The colour at position f of the blend from color0 to color1: per byte
// trunc(f * (c1 - c0) + c0), truncated toward zero. Outside 0 <= f <= 1 a byte is
// kept within 0..255; an f that is not a number gives color0.
QRgb BlendColor(QRgb color0, QRgb color1, double f);

// Paints a horizontal gauge over the whole picture: column i (0-based, W columns) is
// drawn in BlendColor(color0, color1, i / (W - 1)) while that position is not beyond
// fraction; the rest is filled with buttonFace. So fraction 0 draws the leftmost
// column only, 1 or more every column, a negative fraction none. A one-column picture
// counts its column as position 0. Returns the text for the label over the gauge.
std::string DrawGauge(QImage& image, QRgb color0, const std::string& text, QRgb color1,
                      double fraction, QRgb buttonFace = kButtonFace);

} // namespace qw
