#include "ui/widgets/GlyphButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/Style.h"

namespace qw {

QImage NavigationGlyph(bool forward, GlyphState state)
{
    // A right-pointing arrow in a 10 x 9 box: a head of five columns narrowing to the
    // tip, and a shaft three rows high. Back is its mirror image.
    auto arrow = [forward](int x, int y) {
        const int cx = forward ? x : 9 - x;
        if (cx >= 5)
            return y >= cx - 5 && y <= 13 - cx;
        return cx >= 1 && y >= 3 && y <= 5;
    };
    QImage img(11, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    auto paint = [&](int dx, int dy, QRgb colour) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 10; ++x)
                if (arrow(x, y))
                    img.setPixel(x + dx, y + dy, colour);
    };
    switch (state) {
    case GlyphState::Up:
        paint(0, 0, qRgb(0, 0, 0));
        break;
    case GlyphState::Down:
        paint(0, 0, kHotTrack);
        break;
    case GlyphState::Disabled:
        // Engraved: a white copy one pixel down and right under a grey one.
        paint(1, 1, kButtonLight);
        paint(0, 0, kButtonShadow);
        break;
    }
    return img;
}

GlyphButton::GlyphButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void GlyphButton::setGlyphs(const QImage& up, const QImage& disabled, const QImage& down)
{
    glyphs_[0] = up;
    glyphs_[1] = disabled;
    glyphs_[2] = down;
    update();
}

const QImage& GlyphButton::glyph(GlyphState state) const
{
    return glyphs_[static_cast<int>(state)];
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    opt.icon = QIcon();
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    const GlyphState state = !isEnabled() ? GlyphState::Disabled
                             : isDown()   ? GlyphState::Down
                                          : GlyphState::Up;
    const QImage& g = glyph(state);
    if (g.isNull())
        return;
    QPoint at((width() - g.width() + 1) / 2, (height() - g.height() + 1) / 2);
    if (state == GlyphState::Down)
        at += QPoint(1, 1);
    // Made at the screen's density: a painter scaling the glyph would smooth it.
    p.drawPixmap(at, StretchPixmap(g, g.size(), devicePixelRatioF()));
}

} // namespace qw
