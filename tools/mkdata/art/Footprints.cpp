// Footprints, 16 x 16 in two colours: the background (the top-left pixel) and the
// print. The kind of print follows the first type (paws, bird tracks, webbed feet,
// claws, heavy pads, insect tracks, a ghostly ring), its size the weight, and its
// details (toes, tilt, one print or a pair) the species number.
#include <algorithm>
#include <cmath>

#include <QPainterPathStroker>

#include "art/Art.h"
#include "art/ArtInternal.h"

namespace qw::art {

namespace {

using detail::Rng;

constexpr int kSide = 16;

QPainterPath Oval(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath Line(QPointF a, QPointF b, double width)
{
    QPainterPath l;
    l.moveTo(a);
    l.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(l);
}

// One print in a unit box (-1..1), toes pointing up.
QPainterPath Print(int type, Rng& rng)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (type) {
    case 10: { // Flying: three toes forward, one back
        for (double a : {-0.5, 0.0, 0.5})
            p.addPath(Line({0, 0.2}, {0.95 * std::sin(a), 0.2 - 1.1 * std::cos(a)}, 0.32));
        p.addPath(Line({0, 0.2}, {0, 0.95}, 0.3));
        break;
    }
    case 3: { // Water: webbed
        QPainterPath web;
        web.moveTo(0, 0.85);
        web.lineTo(-0.85, -0.55);
        web.quadTo(-0.45, -0.25, 0, -0.75);
        web.quadTo(0.45, -0.25, 0.85, -0.55);
        web.closeSubpath();
        p.addPath(web);
        break;
    }
    case 14:
    case 11: // Ghost, Psychic: a ring left by floating
        p.addPath(Oval(0, 0, 0.85, 0.85));
        p = p.subtracted(Oval(0, 0, 0.42, 0.42));
        p.addPath(Oval(0, 0, 0.14, 0.14));
        break;
    case 15: // Dragon: three long claws
        p.addPath(Oval(0, 0.45, 0.5, 0.42));
        for (double a : {-0.45, 0.0, 0.45})
            p.addPath(Line({0.6 * std::sin(a), 0.2},
                           {1.05 * std::sin(a), -0.95 * std::cos(a) + 0.05}, 0.3));
        break;
    case 13:
    case 9:
    case 17: { // Rock, Ground, Steel: a heavy pad with notches
        p.addPath(Oval(0, 0.1, 0.85, 0.9));
        int notches = rng.Range(2, 4);
        for (int i = 0; i < notches; ++i) {
            double x = -0.6 + 1.2 * (i + 0.5) / notches;
            p = p.subtracted(Oval(x, -0.95, 0.14, 0.28));
        }
        break;
    }
    case 12: // Bug: tiny dots in pairs
        for (int i = 0; i < 3; ++i) {
            double y = -0.7 + 0.7 * i;
            p.addPath(Oval(-0.5, y, 0.3, 0.3));
            p.addPath(Oval(0.5, y + 0.2, 0.3, 0.3));
        }
        break;
    default: { // paws: a pad and two to five toes
        int toes = rng.Range(2, 5);
        p.addPath(Oval(0, 0.45, 0.58, 0.48));
        for (int i = 0; i < toes; ++i) {
            double a = toes == 1 ? 0 : -0.9 + 1.8 * i / (toes - 1);
            double r = toes >= 4 ? 0.22 : 0.28;
            p.addPath(Oval(0.78 * std::sin(a), 0.1 - 0.82 * std::cos(a), r, r * 1.2));
        }
        break;
    }
    }
    return p;
}

} // namespace

QImage FootprintPicture(const DataSet& set, int species)
{
    CheckRange(species, 1, kSpeciesCount);
    int type = set.types[species][0];
    Rng rng(static_cast<std::uint32_t>(species) * 2246822519u + 11u);
    const QPainterPath shape = Print(type, rng);
    const double pounds = set.pgendata[species].weight / 10.0;
    const bool pair = pounds < 30 && type != 14 && type != 11;
    const double tilt = (rng.Unit() - 0.5) * 40;

    detail::Mask m(kSide, kSide);
    if (pair) {
        const double r = 3.9;
        for (int k = 0; k < 2; ++k) {
            QTransform t;
            t.translate(k == 0 ? 5 : 11, k == 0 ? 10.5 : 5);
            t.rotate(tilt + (k == 0 ? -8 : 8));
            t.scale(r, r);
            m.Or(detail::Rasterize(shape, t, kSide, kSide));
        }
    } else {
        double r = std::clamp(4.5 + std::log2(std::max(pounds, 1.0) / 60.0) * 0.9, 4.5, 6.8);
        QTransform t;
        t.translate(8, 8);
        t.rotate(tilt);
        t.scale(r, r);
        m = detail::Rasterize(shape, t, kSide, kSide);
    }
    m.Set(0, 0, false); // the top-left pixel is the background

    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 255));
    detail::Paint(img, m, qRgb(40, 32, 24));
    return detail::ToIndexed(img);
}

} // namespace qw::art
