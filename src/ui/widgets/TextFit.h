#pragma once
// Heights that let a text's glyphs show whole, from the font's real glyph boxes rather
// than its nominal size: controls keep their given place and grow only as far as their
// text needs.
#include <QFont>
#include <QStringList>

class QLabel;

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

} // namespace qw
