#pragma once
// The look of the program: one fixed palette of classic light-grey desktop colours,
// the default and fixed-pitch fonts in pixel sizes, and nearest-neighbour stretching
// for the pixel-art pictures. Set once at start so that the offscreen platform, Xvfb
// and a desktop draw the same colours and metrics.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>

#include "shell/Gauge.h" // kButtonFace

class QApplication;
class QImage;
class QSize;

namespace qw {

// Classic desktop colours used by the palette and by our own drawing (the button face,
// kButtonFace, is the core's).
inline constexpr QRgb kButtonLight = 0xFFFFFFFF;  // highlight edge of a bevel
inline constexpr QRgb kButtonShadow = 0xFF808080; // shadow edge of a bevel
inline constexpr QRgb kButtonDarkShadow = 0xFF404040;
inline constexpr QRgb kHighlight = 0xFF0A246A; // selected list rows
inline constexpr QRgb kHotTrack = 0xFF000080;  // caption of a tab under the mouse
inline constexpr QRgb kGrayText = 0xFF808080;  // disabled text

// The application palette (the same in every colour group except the disabled texts).
QPalette QuenwickPalette();

// The font roles. Every face is a free family from a Debian font package that the
// install script installs and the package depends on, named directly so that what
// else is installed never changes a face:
//   default sans-serif, button and dialog faces, bold variants: DejaVu Sans
//     (fonts-dejavu-core), standing in for "MS Sans Serif";
//   fixed pitch for lists, values and titles, bold variants: Noto Sans Mono
//     (fonts-noto-mono), standing in for "Lucida Console".
// The banner draws with its own stroke font and needs no system face.
inline constexpr char kSansFamily[] = "DejaVu Sans";
inline constexpr char kFixedFamily[] = "Noto Sans Mono";

// The default font: the sans-serif family, 11 pixels.
QFont DefaultFont();

// The fixed-pitch family (with the monospace hint and fixed pitch), in pixels.
QFont FixedFont(int pixelSize, bool bold = false);

// The classic style, the palette and the default font for the whole program; the
// classic family names map to the font roles' families.
void ApplyQuenwickStyle(QApplication& app);

// A picture stretched to size without smoothing (the pictures are pixel art). dpr is
// the device pixel ratio of the screen it is shown on: the pixmap is made with that
// many device pixels per pixel of size, so that no painter scales it again on a
// scaled desktop (a painter would smooth it).
QPixmap StretchPixmap(const QImage& image, QSize size, qreal dpr = 1.0);

} // namespace qw
