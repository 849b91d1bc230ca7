#include "ui/widgets/TextFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qw {
namespace {

// What each character's glyph box covers, per font: measured once per font and
// character. The font's key is formed once per lookup of a whole text list, not per text.
using GlyphTable = QHash<QChar, TextInk>;

GlyphTable& GlyphsOf(const QFont& font)
{
    static QHash<QString, GlyphTable> cache;
    return cache[font.key()];
}

TextInk GlyphExtent(GlyphTable& known, const QFontMetrics& fm, const QString& text)
{
    TextInk e{0, -1};
    bool any = false;
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        auto it = known.find(c);
        if (it == known.end()) {
            const QRect r = fm.tightBoundingRect(QString(c));
            it = known.insert(c, r.isEmpty() ? TextInk{0, -1} : TextInk{r.top(), r.bottom()});
        }
        if (it->empty())
            continue;
        e.top = any ? std::min(e.top, it->top) : it->top;
        e.bottom = any ? std::max(e.bottom, it->bottom) : it->bottom;
        any = true;
    }
    return e;
}

bool Fits(const QFontMetrics& fm, const TextInk& glyphs, int height, Qt::Alignment align)
{
    if (glyphs.bottom < glyphs.top)
        return true;
    int top = (height - fm.height()) / 2;
    if (align & Qt::AlignTop)
        top = 0;
    else if (align & Qt::AlignBottom)
        top = height - fm.height();
    const int baseline = top + fm.ascent();
    return baseline + glyphs.top >= 0 && baseline + glyphs.bottom <= height - 1;
}

} // namespace

int FittingHeight(const QFont& font, const QStringList& texts, int height, Qt::Alignment align)
{
    const QFontMetrics fm(font);
    const TextInk all = InkOfTexts(font, fm, texts);
    const int most = height + 2 * fm.height();
    for (int h = height; h < most; ++h)
        if (Fits(fm, all, h, align))
            return h;
    return most;
}

void GrowToFit(QLabel* label, const QStringList& texts)
{
    const QRect room = label->contentsRect();
    const int frame = label->height() - room.height();
    int need = room.height();
    if (label->wordWrap()) {
        const QFontMetrics fm(label->font());
        const QStringList all = texts.isEmpty() ? QStringList{label->text()} : texts;
        auto wrappedHeight = [&](int width) {
            int h = room.height();
            for (const QString& t : all)
                h = std::max(h, fm.boundingRect(QRect(0, 0, width, 0),
                                                Qt::TextWordWrap | int(label->alignment()), t)
                                    .height());
            return h;
        };
        need = wrappedHeight(room.width());
        // Growing down past the parent's bottom edge would cut the last lines: widen
        // first, only as far as the text needs and the parent's right edge allows.
        const QWidget* parent = label->parentWidget();
        if (parent && need > room.height()) {
            const int below = parent->height() - label->y() - frame;
            const int frameWidth = label->width() - room.width();
            const int widest = parent->width() - label->x() - frameWidth;
            int width = room.width();
            while (need > std::max(below, room.height()) && width < widest)
                need = wrappedHeight(++width);
            if (width != room.width())
                label->resize(width + frameWidth, label->height());
        }
    } else {
        QStringList plain = texts.isEmpty() ? QStringList{label->text()} : texts;
        for (QString& t : plain)
            t.remove(QLatin1Char('&'));
        need = FittingHeight(label->font(), plain, room.height(), label->alignment());
    }
    if (need > room.height())
        label->resize(label->width(), need + frame);
}

void GrowToLineHeight(QLabel* label)
{
    const int frame = label->height() - label->contentsRect().height();
    const int need = QFontMetrics(label->font()).height() + frame;
    if (label->height() >= need)
        return;
    QRect g = label->geometry();
    if (!(label->alignment() & Qt::AlignTop))
        g.moveTop(g.top() - (need - g.height()) / 2);
    g.setHeight(need);
    label->setGeometry(g);
}

QFont ScaledFont(const QFont& font, double scale)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    return f;
}

namespace {

// The largest value of [lo, hi] for which fits holds, lo - 1 when none does, for a fits
// that holds up to some value and not above it; the search starts at guess.
int LargestFitting(int lo, int hi, int guess, const std::function<bool(int)>& fits)
{
    if (hi < lo)
        return lo - 1;
    int v = std::clamp(guess, lo, hi);
    if (fits(v)) {
        while (v < hi && fits(v + 1))
            ++v;
        return v;
    }
    while (--v >= lo)
        if (fits(v))
            return v;
    return lo - 1;
}

} // namespace

QFont LargestFontFitting(const std::function<QFont(int)>& fontOfSize, int largest, int height)
{
    if (largest < 7)
        return fontOfSize(6);
    const int lineAtLargest = QFontMetrics(fontOfSize(largest)).height();
    if (lineAtLargest <= height)
        return fontOfSize(largest);
    // A line grows about in proportion to the size.
    const int guess = largest * height / std::max(lineAtLargest, 1);
    const int size = LargestFitting(7, largest - 1, guess, [&](int s) {
        return QFontMetrics(fontOfSize(s)).height() <= height;
    });
    return fontOfSize(std::max(size, 6));
}

int LowestInk(const QLabel* label, double scale)
{
    const QFont font = ScaledFont(label->font(), scale);
    const QFontMetrics fm(font);
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int n = static_cast<int>(lines.size());
    const QRect room = label->contentsRect();
    const int top = static_cast<int>(std::lround(room.top() * scale));
    const int height = static_cast<int>(std::lround(room.height() * scale));
    const int box = fm.height() + (n - 1) * fm.lineSpacing();
    int first = top + (height - box) / 2;
    if (label->alignment() & Qt::AlignTop)
        first = top;
    else if (label->alignment() & Qt::AlignBottom)
        first = top + height - box;
    int lowest = -1;
    GlyphTable& known = GlyphsOf(font);
    for (int i = 0; i < n; ++i) {
        const TextInk e = GlyphExtent(known, fm, lines[i]);
        if (e.bottom >= e.top)
            lowest = std::max(lowest, first + i * fm.lineSpacing() + fm.ascent() + e.bottom);
    }
    return lowest;
}

void PlaceBelowInk(const QWidget* label, const std::function<int(double)>& lowestInk,
                   QWidget* control)
{
    QRect g = control->geometry();
    const int bottom = g.bottom();
    for (const double scale : kDesktopScales) {
        const int ink = lowestInk(scale);
        if (ink < 0)
            continue;
        const auto labelTop = static_cast<int>(std::lround(label->y() * scale));
        while (std::lround(g.top() * scale) <= labelTop + ink + 1)
            g.setTop(g.top() + 1);
    }
    g.setBottom(bottom);
    control->setGeometry(g);
}

void RaiseAboveControl(QWidget* label, const std::function<int(double)>& lowestInk, int controlTop)
{
    int top = label->y();
    for (const double scale : kDesktopScales) {
        const int ink = lowestInk(scale);
        if (ink < 0)
            continue;
        const auto below = std::lround(controlTop * scale);
        while (top > 0 && std::lround(top * scale) + ink + 1 >= below)
            --top;
    }
    label->move(label->x(), top);
}

TextInk InkOfTexts(const QFont& font, const QFontMetrics& fm, const QStringList& texts)
{
    GlyphTable& known = GlyphsOf(font);
    TextInk all{0, -1};
    for (const QString& t : texts) {
        const TextInk e = GlyphExtent(known, fm, t);
        if (e.empty())
            continue;
        all = all.empty() ? e : TextInk{std::min(all.top, e.top), std::max(all.bottom, e.bottom)};
    }
    return all;
}

int InkCentredBaseline(const QFontMetrics& fm, const TextInk& ink, int rows)
{
    if (ink.empty())
        return (rows - fm.height()) / 2 + fm.ascent();
    return (rows - (ink.bottom - ink.top + 1)) / 2 - ink.top;
}

int InkCentredBaseline(const QFont& font, const QFontMetrics& fm, const QStringList& texts,
                       int rows)
{
    return InkCentredBaseline(fm, InkOfTexts(font, fm, texts), rows);
}

int RowHeightClearOfFocusFrame(const QFont& font, const QStringList& texts, int height)
{
    // The texts' ink at each scale does not depend on the row height: measured once.
    struct AtScale {
        double scale;
        QFontMetrics fm;
        TextInk ink;
    };
    std::vector<AtScale> scales;
    for (const double scale : kDesktopScales) {
        const QFont f = ScaledFont(font, scale);
        const QFontMetrics fm(f);
        const TextInk ink = InkOfTexts(f, fm, texts);
        if (!ink.empty())
            scales.push_back({scale, fm, ink});
    }
    for (int h = height; h < height + 3 * font.pixelSize(); ++h) {
        bool clear = true;
        for (const AtScale& s : scales) {
            const auto rows = static_cast<int>(std::lround(h * s.scale));
            const auto frame = static_cast<int>(std::ceil(s.scale));
            const int baseline = InkCentredBaseline(s.fm, s.ink, rows);
            if (baseline + s.ink.top < frame || baseline + s.ink.bottom > rows - 1 - frame)
                clear = false;
        }
        if (clear)
            return h;
    }
    return height;
}

} // namespace qw
