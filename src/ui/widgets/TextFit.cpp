#include "ui/widgets/TextFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <algorithm>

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

} // namespace qw
