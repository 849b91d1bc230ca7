#pragma once
// Heights that let a text's glyphs show whole, from the font's real glyph boxes rather
// than its nominal size: controls keep their given place and grow only as far as their
// text needs.
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

namespace qw {

// The smallest height from `height` up at which the glyphs of every one-line text,
// drawn as align places a line of the font in a box of that height (vertically centred
// unless AlignTop or AlignBottom), lie inside the box.
int FittingHeight(const QFont& font, const QStringList& texts, int height,
                  Qt::Alignment align = Qt::AlignVCenter);

// Grows a label's height (top and width kept) until texts fit it; the label's own text
// when texts is empty. A word-wrapped label grows to its wrapped text's height; where
// that would reach past its parent's bottom edge, it first grows to the right (up to
// the parent's right edge) until the wrapped text fits above the edge.
void GrowToFit(QLabel* label, const QStringList& texts = {});

// Grows a one-line label whose text comes from the data to the height of its font's
// line, keeping its vertical centre (its top when it is top-aligned), so that every
// glyph shows at any desktop scale: the scaled font's metrics are rounded on their own
// and do not grow exactly with the control.
void GrowToLineHeight(QLabel* label);

// The desktop scales the layout is made for: controls grow by the factor, while a font's
// metrics at the scaled pixel size are rounded on their own.
inline constexpr double kDesktopScales[] = {1.0, 1.5, 2.0};

// The rows the glyphs of texts cover in a font, relative to the baseline (top above it,
// negative); empty when no text has ink. fm is the font's metrics.
struct TextInk {
    int top = 0, bottom = -1;
    bool empty() const { return bottom < top; }
};
TextInk InkOfTexts(const QFont& font, const QFontMetrics& fm, const QStringList& texts);

// Where a list row of `rows` pixels puts its texts' baseline (pixels from the row's top)
// so that the ink of all of them, taken together, sits centred in the row: a font's line
// box is taller than its capitals, so a line centred by its box sits low in a tight row.
// fm is the font as drawn (a scaled font at a desktop scale, in device pixels).
int InkCentredBaseline(const QFont& font, const QFontMetrics& fm, const QStringList& texts,
                       int rows);
// The same for texts whose ink is known.
int InkCentredBaseline(const QFontMetrics& fm, const TextInk& ink, int rows);

// The smallest row height from `height` up at which the glyphs of every text, with their
// ink centred in the row (InkCentredBaseline), keep clear of the row's focus frame (a line
// one pixel of the scale wide along its edges) at every desktop scale.
int RowHeightClearOfFocusFrame(const QFont& font, const QStringList& texts, int height);

// The largest font of fontOfSize(size), size from `largest` down to 7 (fontOfSize(6)
// when none fits), whose line (QFontMetrics::height) fits `height` pixels. A line grows
// with the size, so the search starts where the line at `largest` says the size must
// be and measures two or three fonts (each new font costs a font match) instead of
// every size from `largest` down.
QFont LargestFontFitting(const std::function<QFont(int)>& fontOfSize, int largest, int height);

// A font as a desktop at scale draws it: its pixel size scaled and rounded.
QFont ScaledFont(const QFont& font, double scale);

// The lowest row of ink of a label's lines as QLabel draws them (one line, or lines
// split at line breaks, placed as its alignment says), at a desktop scale: in device
// pixels from the label's top; -1 when the text has no ink.
int LowestInk(const QLabel* label, double scale);

// Moves a control's top down, keeping its bottom, until at every desktop scale it lies
// below the lowest ink of the label (lowestInk(scale): device pixels from the label's
// top), with a row of device pixels between.
void PlaceBelowInk(const QWidget* label, const std::function<int(double)>& lowestInk,
                   QWidget* control);
// The other way round: moves the label up (not past its parent's top) until its lowest
// ink lies above a control whose top is at controlTop (in the label's parent) at every
// desktop scale, the control keeping its place.
void RaiseAboveControl(QWidget* label, const std::function<int(double)>& lowestInk, int controlTop);

} // namespace qw
