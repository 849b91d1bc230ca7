// The studio logo beside the banner: the letters ORQ leaning right like the banner's
// own glyphs, bright green on the banner's black with a faint grid; a spark circles
// the word once per loop and a gleam runs over the letters. 30 frames that loop.
#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include "art/Art.h"
#include "art/ArtInternal.h"

namespace qw::art {

namespace {

constexpr int kW = 100;
constexpr int kH = 50;
constexpr double kPi = std::numbers::pi;

// The three letters as filled outlines, upright, in a 100 x 50 box.
QPainterPath Letters()
{
    QPainterPath strokes;
    // O
    strokes.addRoundedRect(QRectF(10, 12, 22, 26), 10, 12);
    // R: stem, bowl and leg
    strokes.moveTo(41, 38);
    strokes.lineTo(41, 12);
    strokes.lineTo(52, 12);
    strokes.cubicTo(62, 12, 62, 26, 52, 26);
    strokes.lineTo(41, 26);
    strokes.moveTo(50, 26);
    strokes.lineTo(59, 38);
    // Q: a ring and its tail
    strokes.addRoundedRect(QRectF(67, 12, 22, 26), 10, 12);
    strokes.moveTo(80, 31);
    strokes.lineTo(91, 41);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath outline = stroker.createStroke(strokes).simplified();
    // Lean right, about the baseline.
    QTransform lean(1, 0, -0.22, 1, 0.22 * 38, 0);
    return lean.map(outline);
}

QPointF Orbit(double angle)
{
    // A tilted ellipse around the word.
    const double rx = 46, ry = 15, tilt = -0.18;
    double x = rx * std::cos(angle), y = ry * std::sin(angle);
    return QPointF(50 + x * std::cos(tilt) - y * std::sin(tilt),
                   25 + x * std::sin(tilt) + y * std::cos(tilt));
}

void Spark(QPainter& p, QPointF at, double radius, QColor colour)
{
    QRadialGradient glow(at, radius * 2.2);
    QColor outer = colour;
    outer.setAlpha(0);
    glow.setColorAt(0, colour);
    glow.setColorAt(0.45, colour);
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, radius * 2.2, radius * 2.2);
}

} // namespace

QImage LogoFrame(int frame)
{
    CheckRange(frame, 0, 29);
    const double t = frame / 30.0;
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 0));
    QPainter p(&img);

    // The banner's grid, dimmed.
    p.setPen(QPen(QColor(0, 40, 0), 1));
    for (int y : {2, 12, 22, 27, 37, 47})
        p.drawLine(0, y, kW, y);
    for (int k = 0; k <= kW / 10 + 1; ++k) {
        p.drawLine(10 * k - 4, 0, 10 * k - 4, kH);
        p.drawLine(10 * k - 4, 22, 10 * k + 6, 2);
        p.drawLine(10 * k - 4, 47, 10 * k + 6, 27);
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    const double angle = 2 * kPi * t + kPi * 0.15;
    const bool behind = std::sin(angle) < 0;
    auto drawSpark = [&] {
        for (int k = 5; k >= 1; --k) { // the trail
            QColor c(63, 255, 255, 40 + 25 * (5 - k));
            Spark(p, Orbit(angle - 0.16 * k), 1.3 - 0.15 * k, c);
        }
        Spark(p, Orbit(angle), behind ? 1.4 : 2.0,
              behind ? QColor(40, 170, 170) : QColor(200, 255, 255));
    };
    if (behind)
        drawSpark();

    const QPainterPath letters = Letters();
    // Shadow, then the letters in a top-to-bottom green, then their rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 95, 0));
    p.drawPath(letters.translated(2, 2));
    QLinearGradient fill(0, 10, 0, 42);
    fill.setColorAt(0, QColor(200, 255, 110));
    fill.setColorAt(0.5, QColor(120, 240, 40));
    fill.setColorAt(1, QColor(0, 170, 0));
    p.setBrush(fill);
    p.drawPath(letters);
    // The gleam: a slanted bright band crossing during the first half of the loop.
    if (t < 0.5) {
        double x = -20 + t / 0.5 * 140;
        QLinearGradient gleam(x - 8, 0, x + 8, 0);
        gleam.setColorAt(0, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.5, QColor(255, 255, 230, 210));
        gleam.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        p.setClipPath(letters);
        p.setBrush(gleam);
        p.drawRect(QRectF(0, 0, kW, kH));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 120, 0), 1));
    p.drawPath(letters);

    if (!behind)
        drawSpark();
    p.end();
    return img;
}

} // namespace qw::art
