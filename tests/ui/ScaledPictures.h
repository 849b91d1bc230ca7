#pragma once
// Checks that the pixel-art pictures stay sharp on a scaled desktop: a test program
// sets QT_SCALE_FACTOR before its QApplication exists and runs these, which look at
// the device pixels a control paints. A smoothed picture shows colours that are in
// none of its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <set>

#include "pokemon/PokeButtons.h"
#include "ui/App.h"
#include "ui/pokemon/AnimTimer.h"
#include "ui/widgets/GlyphButton.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/PixelIcon.h"

#include "UiTestApp.h"

namespace qw::test {

// The app at the given desktop scale (the variable is read when the app is made) in
// the program's style.
inline void EnsureScaledApp(const char* factor)
{
    qputenv("QT_SCALE_FACTOR", factor);
    InitApplication(EnsureApp()); // the program's style: flat button faces
}

inline QImage DevicePixels(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline std::set<QRgb> OpaqueColours(const QImage& image, QRect r = {})
{
    if (r.isNull())
        r = image.rect();
    std::set<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// Colours of the device pixels in r that are neither in the picture nor the ground.
inline int StrayColours(const QImage& shown, QRect r, const std::set<QRgb>& picture, QRgb ground)
{
    std::set<QRgb> stray;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = shown.pixel(x, y) | 0xff000000u;
            if (c != (ground | 0xff000000u) && !picture.count(c))
                stray.insert(c);
        }
    return static_cast<int>(stray.size());
}

// A picture of 3 x 2 pixels in six colours.
inline QImage SixColours()
{
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb c[6] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff000000, 0xffffffff};
    for (int i = 0; i < 6; ++i)
        img.setPixel(i % 3, i / 3, c[i]);
    return img;
}

// Every control that shows a picture, at scale dpr: each device pixel has the colour
// of the picture's pixel it lies in.
inline void ExpectSharpPictures(double dpr)
{
    QWidget top;
    top.resize(200, 100);
    auto* image = new ImageLabel(&top);
    image->setGeometry(0, 0, 30, 20); // each picture pixel is 10 x 10
    image->setImage(SixColours());
    auto* frame = new QLabel(&top); // the animation's picture without a frame sink
    frame->setGeometry(40, 0, 30, 20);
    frame->setScaledContents(true);
    AnimTimer::ShowFrame(frame, SixColours());
    top.show();
    ASSERT_DOUBLE_EQ(top.devicePixelRatioF(), dpr);

    const QImage src = SixColours();
    for (QLabel* shown : {static_cast<QLabel*>(image), frame}) {
        const QImage px = DevicePixels(shown);
        ASSERT_EQ(px.size(), QSize(30, 20) * dpr);
        int wrong = 0;
        for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < px.width(); ++x)
                wrong += px.pixel(x, y) != src.pixel(x * 3 / px.width(), y * 2 / px.height());
        EXPECT_EQ(wrong, 0) << shown->metaObject()->className();
    }

    // The Back button's glyph, drawn in the middle of the button.
    auto* back = new GlyphButton(&top);
    back->setGeometry(80, 0, 18, 18);
    const QImage glyph = NavigationGlyph(false, GlyphState::Up);
    back->setGlyphs(glyph, NavigationGlyph(false, GlyphState::Disabled),
                    NavigationGlyph(false, GlyphState::Down));
    {
        const QImage px = DevicePixels(back);
        const QPoint at((18 - glyph.width() + 1) / 2, (18 - glyph.height() + 1) / 2);
        const QRect r(at * dpr, glyph.size() * dpr);
        const QRgb ground = px.pixel(r.topLeft() + QPoint(0, -1));
        EXPECT_EQ(StrayColours(px, r, OpaqueColours(glyph), ground), 0);
    }

    // A flat speed button's picture.
    auto* sort = new QToolButton(&top);
    sort->setGeometry(100, 0, 32, 32);
    sort->setAutoRaise(true);
    const QImage picture = SortButtonPicture(1);
    sort->setIcon(PixelIcon(picture));
    sort->setIconSize(picture.size());
    {
        const QImage px = DevicePixels(sort);
        EXPECT_EQ(StrayColours(px, px.rect(), OpaqueColours(picture), px.pixel(0, 0)), 0);
    }
}

} // namespace qw::test
