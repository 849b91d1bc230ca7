#pragma once
// The one way the windows make their controls: a child of parent with its object name
// and place, and labels with their caption, font and alignment.
#include <QLabel>
#include <QRect>
#include <QString>

#include "ui/widgets/TextFit.h"

namespace qw {

template <class W> W* Make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// A label (QLabel or a label class such as ClickLabel) showing text in its parent's
// font. A geometry without a size puts the label at its top-left corner, sized to its
// text.
template <class L = QLabel>
L* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* l = Make<L>(parent, name, geometry);
    l->setText(text);
    if (geometry.size().isEmpty())
        l->adjustSize();
    return l;
}

// The same in a font of its own, with an alignment.
template <class L = QLabel>
L* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
             const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = Make<L>(parent, name, geometry);
    l->setFont(font);
    l->setAlignment(align);
    l->setText(text);
    if (geometry.size().isEmpty())
        l->adjustSize();
    return l;
}

// The same for a one-line text that comes from the data: at least as high as the font's
// line, so that its glyphs show whole at any desktop scale (GrowToLineHeight).
template <class L = QLabel>
L* MakeLineLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                 const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = MakeLabel<L>(parent, name, geometry, text, font, align);
    GrowToLineHeight(l);
    return l;
}

} // namespace qw
