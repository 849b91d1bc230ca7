#include "ui/widgets/TextFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace qw {
namespace {

// The rows a text's glyphs cover, relative to its baseline (top negative): the union
// of its characters' glyph boxes, measured once per font and character.
struct Extent {
    int top = 0, bottom = -1;
};

Extent GlyphExtent(const QFont& font, const QFontMetrics& fm, const QString& text)
{
    static QHash<QString, QHash<QChar, Extent>> cache;
    QHash<QChar, Extent>& known = cache[font.key()];
    Extent e{0, -1};
    bool any = false;
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        auto it = known.find(c);
        if (it == known.end()) {
            const QRect r = fm.tightBoundingRect(QString(c));
            it = known.insert(c, r.isEmpty() ? Extent{0, -1} : Extent{r.top(), r.bottom()});
        }
        if (it->bottom < it->top)
            continue;
        e.top = any ? std::min(e.top, it->top) : it->top;
        e.bottom = any ? std::max(e.bottom, it->bottom) : it->bottom;
        any = true;
    }
    return e;
}

bool Fits(const QFontMetrics& fm, const Extent& glyphs, int height, Qt::Alignment align)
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
    Extent all{0, -1};
    for (const QString& t : texts) {
        const Extent e = GlyphExtent(font, fm, t);
        if (e.bottom < e.top)
            continue;
        all = all.bottom < all.top
                  ? e
                  : Extent{std::min(all.top, e.top), std::max(all.bottom, e.bottom)};
    }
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
    for (int i = 0; i < n; ++i) {
        const Extent e = GlyphExtent(font, fm, lines[i]);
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

namespace {

Extent InkOf(const QFont& font, const QFontMetrics& fm, const QStringList& texts)
{
    Extent all{0, -1};
    for (const QString& t : texts) {
        const Extent e = GlyphExtent(font, fm, t);
        if (e.bottom < e.top)
            continue;
        all = all.bottom < all.top
                  ? e
                  : Extent{std::min(all.top, e.top), std::max(all.bottom, e.bottom)};
    }
    return all;
}

} // namespace

int InkCentredBaseline(const QFont& font, const QFontMetrics& fm, const QStringList& texts,
                       int rows)
{
    const Extent ink = InkOf(font, fm, texts);
    if (ink.bottom < ink.top)
        return (rows - fm.height()) / 2 + fm.ascent();
    return (rows - (ink.bottom - ink.top + 1)) / 2 - ink.top;
}

int RowHeightClearOfFocusFrame(const QFont& font, const QStringList& texts, int height)
{
    for (int h = height; h < height + 3 * font.pixelSize(); ++h) {
        bool clear = true;
        for (const double scale : kDesktopScales) {
            const QFont f = ScaledFont(font, scale);
            const QFontMetrics fm(f);
            const Extent all = InkOf(f, fm, texts);
            if (all.bottom < all.top)
                continue;
            const auto rows = static_cast<int>(std::lround(h * scale));
            const auto frame = static_cast<int>(std::ceil(scale));
            const int baseline = InkCentredBaseline(f, fm, texts, rows);
            if (baseline + all.top < frame || baseline + all.bottom > rows - 1 - frame)
                clear = false;
        }
        if (clear)
            return h;
    }
    return height;
}

} // namespace qw
