#include "ui/widgets/TextFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace qw {
namespace {

bool Fits(const QFontMetrics& fm, const QString& text, int height, Qt::Alignment align)
{
    if (text.isEmpty())
        return true;
    int top = (height - fm.height()) / 2;
    if (align & Qt::AlignTop)
        top = 0;
    else if (align & Qt::AlignBottom)
        top = height - fm.height();
    const int baseline = top + fm.ascent();
    const QRect glyphs = fm.tightBoundingRect(text);
    return baseline + glyphs.top() >= 0 && baseline + glyphs.bottom() <= height - 1;
}

} // namespace

int FittingHeight(const QFont& font, const QStringList& texts, int height, Qt::Alignment align)
{
    const QFontMetrics fm(font);
    const int most = height + 2 * fm.height();
    for (int h = height; h < most; ++h) {
        bool all = true;
        for (const QString& t : texts)
            all = all && Fits(fm, t, h, align);
        if (all)
            return h;
    }
    return most;
}

void GrowToFit(QLabel* label, const QStringList& texts)
{
    const QRect room = label->contentsRect();
    const int frame = label->height() - room.height();
    int need = room.height();
    if (label->wordWrap()) {
        const QFontMetrics fm(label->font());
        for (const QString& t : texts.isEmpty() ? QStringList{label->text()} : texts)
            need = std::max(need, fm.boundingRect(QRect(0, 0, room.width(), 0),
                                                  Qt::TextWordWrap | int(label->alignment()), t)
                                      .height());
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
