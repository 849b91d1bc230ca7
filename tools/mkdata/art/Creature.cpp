// The creatures of the species pictures: a body in the shape of the species' first
// type (a flame for Fire, a drop for Water, a gear for Steel...), shaded, outlined,
// with a face whose features come from the species' evolution family.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>

#include "art/ArtInternal.h"

namespace qw::art::detail {

namespace {

constexpr double kPi = std::numbers::pi;

// Where the face sits on a body, in the body's unit box (x and y in -1..1, y = 1 at
// the feet).
struct FaceSpot {
    double eyeY = 0.1;
    double spacing = 0.32;
};

QPainterPath Star(double cx, double cy, int points, double outer, double inner, double turn)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        double a = turn + kPi * i / points - kPi / 2;
        QPointF q(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QPainterPath Triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    p.lineTo(c);
    p.closeSubpath();
    return p;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// The body of a creature of the given type, and where its face goes.
QPainterPath BodyPath(int type, std::uint32_t seed, int variant, FaceSpot* face)
{
    FaceSpot f;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (type) {
    case 2: // Fire: a flame with three tongues
        p.moveTo(0, 1);
        p.cubicTo(-0.95, 1, -0.95, 0.1, -0.55, -0.35);
        p.quadTo(-0.45, 0.0, -0.25, -0.1);
        p.quadTo(-0.35, -0.7, 0.05, -1.0);
        p.quadTo(0.05, -0.45, 0.35, -0.3);
        p.quadTo(0.45, -0.55, 0.62, -0.68);
        p.cubicTo(0.95, -0.1, 0.95, 1, 0, 1);
        f = {0.45, 0.3};
        break;
    case 3: // Water: a drop
        p.moveTo(0, -1);
        p.cubicTo(0.35, -0.45, 0.85, -0.1, 0.85, 0.4);
        p.cubicTo(0.85, 0.8, 0.45, 1, 0, 1);
        p.cubicTo(-0.45, 1, -0.85, 0.8, -0.85, 0.4);
        p.cubicTo(-0.85, -0.1, -0.35, -0.45, 0, -1);
        f = {0.38, 0.32};
        break;
    case 4: // Grass: a round body with a leaf on top
        p.addPath(Ellipse(0, 0.35, 0.88, 0.65));
        p.moveTo(-0.05, -0.25);
        p.quadTo(0.0, -0.95, 0.75, -1.0);
        p.quadTo(0.55, -0.3, -0.05, -0.25);
        f = {0.3, 0.34};
        break;
    case 5: // Electric: a spark
        p.addPath(Star(0, 0.12, 7, 0.98, 0.7, 0.2));
        f = {0.1, 0.3};
        break;
    case 6: { // Ice: a crystal
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            double a = kPi / 3 * i;
            QPointF q(0.88 * std::cos(a), 0.1 + 0.86 * std::sin(a));
            if (i == 0)
                hex.moveTo(q);
            else
                hex.lineTo(q);
        }
        hex.closeSubpath();
        p.addPath(hex);
        p.addPath(Triangle({-0.2, -0.6}, {0, -1}, {0.2, -0.6}));
        f = {0.12, 0.3};
        break;
    }
    case 7: // Fighting: a sturdy body with two fists
        p.addRoundedRect(QRectF(-0.7, -0.8, 1.4, 1.8), 0.4, 0.4);
        p.addPath(Ellipse(-0.78, 0.35, 0.25, 0.25));
        p.addPath(Ellipse(0.78, 0.35, 0.25, 0.25));
        f = {-0.05, 0.3};
        break;
    case 8: // Poison: a blob with drips
        p.addPath(Ellipse(0, 0.05, 0.86, 0.8));
        p.addPath(Ellipse(-0.5, 0.8, 0.22, 0.2));
        p.addPath(Ellipse(0.1, 0.86, 0.2, 0.14));
        p.addPath(Ellipse(0.55, 0.75, 0.2, 0.25));
        p.addPath(Ellipse(0.7, -0.88, 0.12, 0.12));
        f = {0.05, 0.32};
        break;
    case 9: // Ground: a mound
        p.moveTo(-1, 1);
        p.cubicTo(-1, -0.3, -0.5, -0.75, 0, -0.75);
        p.cubicTo(0.5, -0.75, 1, -0.3, 1, 1);
        p.closeSubpath();
        p.addPath(Ellipse(-0.45, -0.62, 0.16, 0.2));
        p.addPath(Ellipse(0.45, -0.62, 0.16, 0.2));
        f = {0.2, 0.34};
        break;
    case 10: // Flying: a round bird with wings and a crest
        p.addPath(Ellipse(0, 0.2, 0.62, 0.78));
        p.addPath(Ellipse(-0.72, 0.1, 0.3, 0.5));
        p.addPath(Ellipse(0.72, 0.1, 0.3, 0.5));
        p.addPath(Triangle({-0.2, -0.45}, {0.05, -1.0}, {0.2, -0.45}));
        p.addPath(Triangle({0.0, -0.45}, {0.4, -0.9}, {0.3, -0.4}));
        f = {0.0, 0.26};
        break;
    case 11: // Psychic: a round body with long ears
        p.addPath(Ellipse(0, 0.3, 0.78, 0.7));
        {
            QPainterPath ear = Ellipse(0, 0, 0.16, 0.45);
            p.addPath(QTransform().translate(-0.45, -0.45).rotate(-20).map(ear));
            p.addPath(QTransform().translate(0.45, -0.45).rotate(20).map(ear));
        }
        f = {0.25, 0.3};
        break;
    case 12: // Bug: head and body
        p.addPath(Ellipse(0, -0.15, 0.6, 0.55));
        p.addPath(Ellipse(0, 0.58, 0.75, 0.42));
        f = {-0.12, 0.26};
        break;
    case 13: { // Rock: a boulder with an uneven edge
        Rng rng(seed * 13 + 5);
        QPainterPath rock;
        const int corners = 9;
        for (int i = 0; i < corners; ++i) {
            double a = 2 * kPi * i / corners - kPi / 2;
            double r = 0.8 + 0.18 * rng.Unit();
            QPointF q(r * std::cos(a), std::min(1.0, 0.12 + r * std::sin(a)));
            if (i == 0)
                rock.moveTo(q);
            else
                rock.lineTo(q);
        }
        rock.closeSubpath();
        p.addPath(rock);
        f = {0.1, 0.32};
        break;
    }
    case 14: // Ghost: a sheet with a wavy hem
        p.moveTo(-0.8, 0.0);
        p.cubicTo(-0.8, -0.65, -0.4, -0.95, 0, -0.95);
        p.cubicTo(0.4, -0.95, 0.8, -0.65, 0.8, 0.0);
        p.lineTo(0.8, 0.85);
        p.quadTo(0.67, 0.6, 0.53, 0.85);
        p.quadTo(0.4, 1.0, 0.27, 0.85);
        p.quadTo(0.13, 0.6, 0.0, 0.85);
        p.quadTo(-0.13, 1.0, -0.27, 0.85);
        p.quadTo(-0.4, 0.6, -0.53, 0.85);
        p.quadTo(-0.67, 1.0, -0.8, 0.85);
        p.closeSubpath();
        f = {-0.2, 0.3};
        break;
    case 15: // Dragon: horns and a crest
        p.addPath(Ellipse(0, 0.25, 0.76, 0.75));
        p.addPath(Triangle({-0.5, -0.3}, {-0.7, -1.0}, {-0.15, -0.45}));
        p.addPath(Triangle({0.5, -0.3}, {0.7, -1.0}, {0.15, -0.45}));
        p.addPath(Triangle({-0.12, -0.45}, {0, -0.8}, {0.12, -0.45}));
        f = {0.15, 0.3};
        break;
    case 16: // Dark: sharp ears
        p.addPath(Ellipse(0, 0.25, 0.8, 0.75));
        p.addPath(Triangle({-0.8, 0.0}, {-0.7, -1.0}, {-0.2, -0.45}));
        p.addPath(Triangle({0.8, 0.0}, {0.7, -1.0}, {0.2, -0.45}));
        f = {0.18, 0.34};
        break;
    case 17: { // Steel: a cog
        QPainterPath cog = Ellipse(0, 0.1, 0.72, 0.72);
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            tooth.addRect(QRectF(-0.15, -0.92, 0.3, 0.35));
            cog.addPath(QTransform().translate(0, 0.1).rotate(45.0 * i + 22.5).map(tooth));
        }
        p.addPath(cog);
        f = {0.05, 0.3};
        break;
    }
    default: // Normal: a round body with pointed, round or drooping ears
        p.addPath(Ellipse(0, 0.2, 0.86, 0.8));
        if (variant == 1) {
            p.addPath(Ellipse(-0.58, -0.5, 0.26, 0.26));
            p.addPath(Ellipse(0.58, -0.5, 0.26, 0.26));
        } else if (variant == 2) { // a tuft on top and a round tail
            p.addPath(Triangle({-0.25, -0.45}, {-0.05, -1.0}, {0.1, -0.55}));
            p.addPath(Triangle({0.0, -0.5}, {0.35, -0.92}, {0.3, -0.45}));
            p.addPath(Ellipse(0.86, 0.55, 0.24, 0.24));
        } else {
            p.addPath(Triangle({-0.75, -0.2}, {-0.55, -0.95}, {-0.2, -0.55}));
            p.addPath(Triangle({0.75, -0.2}, {0.55, -0.95}, {0.2, -0.55}));
        }
        f = {0.1, 0.32};
        break;
    }
    if (face)
        *face = f;
    return p;
}

// The first species of a species' evolution family, and how many steps it is away.
int FamilyRoot(const DataSet& set, int species, int* stage)
{
    int s = species;
    int steps = 0;
    while (steps < 4) {
        int from = set.evolfrom[s];
        if (from < 1 || from > kSpeciesCount || from == s)
            break;
        s = from;
        ++steps;
    }
    if (stage)
        *stage = steps;
    return s;
}

void SetPixel(QImage& img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c);
}

void FillRect(QImage& img, int x, int y, int w, int h, QRgb c)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            SetPixel(img, x + i, y + j, c);
}

} // namespace

Look LookOf(const DataSet& set, int species)
{
    Look look;
    int t1 = set.types[species][0];
    int t2 = set.types[species][1];
    look.type1 = t1 >= 1 && t1 <= 17 ? t1 : 1;
    look.type2 = t2 >= 1 && t2 <= 17 && t2 != look.type1 ? t2 : 0;

    const PgenRecord& pg = set.pgendata[species];
    double inches = (pg.height / 100) * 12.0 + pg.height % 100;
    if (inches <= 0)
        inches = 24;
    look.size = std::clamp(0.6 + 0.12 * std::log2(std::max(inches, 6.0) / 12.0), 0.55, 1.0);
    double pounds = pg.weight > 0 ? pg.weight / 10.0 : inches;
    look.aspect = std::clamp(1.0 + 0.08 * std::log2(pounds / inches), 0.82, 1.25);

    // Features are chosen per evolution family, so relatives look alike.
    int stage = 0;
    int root = FamilyRoot(set, species, &stage);
    Rng rng(static_cast<std::uint32_t>(root) * 7919u + 17u);
    look.eyeStyle = rng.Range(0, 3);
    look.mouth = rng.Range(0, 3);
    look.cheeks = rng.Range(0, 2) == 0;
    look.pattern = rng.Range(0, 3);
    look.variant = rng.Range(0, 2);
    look.tone = rng.Range(-1, 1);
    look.hue = rng.Range(0, 3);
    if (stage >= 2)
        look.eyeStyle = 2;
    else if (stage == 1 && look.pattern == 0)
        look.pattern = 3;
    look.seed = static_cast<std::uint32_t>(species);
    return look;
}

void DrawCreature(QImage& img, double cx, double groundY, double boxSize, const Look& look,
                  const Pose& pose, const CreatureColours& col)
{
    FaceSpot face;
    const QPainterPath body = BodyPath(look.type1, look.seed, look.variant, &face);
    const double half = boxSize * look.size / 2;
    const double ws = half * std::sqrt(look.aspect) * pose.sx;
    const double hs = half / std::sqrt(look.aspect) * pose.sy;
    QTransform t;
    t.translate(cx + pose.dx, groundY + pose.dy - hs);
    t.scale(pose.mirror ? -ws : ws, hs);

    const int w = img.width(), h = img.height();
    const Mask m = Rasterize(body, t, w, h);
    const int d = std::max(1, static_cast<int>(std::lround(half / 9)));

    // Body, shaded on the side away from the light (top left).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m.At(x, y))
                img.setPixel(x, y,
                             (!m.At(x + d, y + d) || !m.At(x, y + d + 1)) ? col.shade : col.body);

    // Belly, spots or stripes, in the second colour.
    auto inner = [&](int x, int y) {
        return m.At(x, y) && m.At(x + d, y + d) && m.At(x, y + d + 1);
    };
    if (look.pattern == 3 || look.pattern == 1 || look.pattern == 2) {
        Mask deco(w, h);
        if (look.pattern == 3)
            deco = Rasterize(Ellipse(0, 0.62, 0.48, 0.34), t, w, h);
        else if (look.pattern == 1) {
            Rng rng(look.seed * 31 + 7);
            QPainterPath spots;
            for (int i = 0; i < 3; ++i) {
                double sx = (rng.Unit() - 0.5) * 1.1;
                double sy = 0.5 + rng.Unit() * 0.35;
                spots.addPath(Ellipse(sx, sy, 0.13, 0.11));
            }
            spots.addPath(Ellipse(0.55, -0.3, 0.12, 0.1));
            deco = Rasterize(spots, t, w, h);
        } else {
            QPainterPath stripes;
            stripes.addRect(QRectF(-1, 0.5, 2, 0.1));
            stripes.addRect(QRectF(-1, 0.72, 2, 0.1));
            deco = Rasterize(stripes, t, w, h);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (deco.At(x, y) && inner(x, y))
                    img.setPixel(x, y, look.pattern == 3 ? col.belly : col.accent);
    }

    // A spot of light on the upper left.
    {
        QPointF spot = t.map(QPointF(pose.mirror ? 0.42 : -0.42, face.eyeY - 0.38));
        int sx = static_cast<int>(spot.x()), sy = static_cast<int>(spot.y());
        for (int j = 0; j < d + 1; ++j)
            for (int i = 0; i < d + 1; ++i)
                if (inner(sx + i, sy + j) && !(i == d && j == d))
                    img.setPixel(sx + i, sy + j, col.light);
    }

    Paint(img, Outline(m), col.outline);

    // Type extras.
    if (look.type1 == 7) { // a headband
        QPointF a = t.map(QPointF(-1, face.eyeY - 0.32));
        int by = static_cast<int>(a.y());
        for (int y = by; y < by + std::max(1, d); ++y)
            for (int x = 0; x < w; ++x)
                if (m.At(x, y))
                    img.setPixel(x, y, col.accent);
    } else if (look.type1 == 11) { // a gem on the forehead
        QPointF g = t.map(QPointF(0, face.eyeY - 0.4));
        int gx = static_cast<int>(g.x()), gy = static_cast<int>(g.y());
        SetPixel(img, gx, gy - 1, col.shine);
        SetPixel(img, gx - 1, gy, col.accent);
        SetPixel(img, gx, gy, col.shine);
        SetPixel(img, gx + 1, gy, col.accent);
        SetPixel(img, gx, gy + 1, col.accent);
    } else if (look.type1 == 12) { // antennae
        for (int side = -1; side <= 1; side += 2) {
            QPointF a = t.map(QPointF(0.2 * side, -0.62));
            QPointF b = t.map(QPointF(0.55 * side, -1.15));
            const int steps = 8;
            for (int i = 0; i <= steps; ++i) {
                double k = double(i) / steps;
                SetPixel(img, static_cast<int>(a.x() + (b.x() - a.x()) * k),
                         static_cast<int>(a.y() + (b.y() - a.y()) * k), col.outline);
            }
            FillRect(img, static_cast<int>(b.x()) - 1, static_cast<int>(b.y()) - 1, 2, 2,
                     col.accent);
        }
    }

    // The face, turned a little towards where the creature looks.
    const double look_x = -0.1;
    const int e = std::max(1, static_cast<int>(std::lround(half / 8.5)));
    for (int side = -1; side <= 1; side += 2) {
        QPointF c = t.map(QPointF(look_x + side * face.spacing, face.eyeY));
        int ex = static_cast<int>(std::lround(c.x())) - e / 2;
        int ey = static_cast<int>(std::lround(c.y())) - e / 2;
        if (pose.blink) {
            FillRect(img, ex - (e > 1 ? 1 : 0), ey + e / 2, e + (e > 1 ? 2 : 1), 1, col.eye);
            continue;
        }
        int ew = e, eh = e + 1;
        if (look.eyeStyle == 1)
            eh = e + 2, ey -= 1;
        if (look.eyeStyle == 3)
            ew = e + 1, eh = e + 1;
        FillRect(img, ex, ey, ew, eh, col.eye);
        if (e >= 2 || look.eyeStyle == 3)
            SetPixel(img, ex, ey, col.shine);
        if (look.eyeStyle == 2) { // a slanted brow over each eye
            int inward = (pose.mirror ? -side : side) < 0 ? ew : -1;
            for (int i = 0; i < ew + 1; ++i) {
                int bx = inward >= 0 ? ex + ew - i : ex + i - 1;
                SetPixel(img, bx, ey - 2 + (i * 2) / (ew + 1), col.outline);
            }
        }
        if (look.cheeks) {
            QPointF k = t.map(QPointF(look_x + side * (face.spacing + 0.22), face.eyeY + 0.28));
            FillRect(img, static_cast<int>(k.x()) - e / 2, static_cast<int>(k.y()), std::max(2, e),
                     1, col.cheek);
        }
    }
    QPointF mc = t.map(QPointF(look_x, face.eyeY + 0.3));
    int mx = static_cast<int>(std::lround(mc.x())), my = static_cast<int>(std::lround(mc.y()));
    switch (look.mouth) {
    case 0: // smile
        SetPixel(img, mx - 1, my, col.eye);
        SetPixel(img, mx, my + 1, col.eye);
        SetPixel(img, mx + 1, my, col.eye);
        break;
    case 1: // open
        FillRect(img, mx - 1, my, 2 + (e > 1 ? 1 : 0), 2, col.eye);
        SetPixel(img, mx, my + 1, col.cheek);
        break;
    case 2: // a fang
        FillRect(img, mx - 1, my, 3, 1, col.eye);
        SetPixel(img, pose.mirror ? mx - 1 : mx + 1, my + 1, col.shine);
        break;
    default:
        break;
    }
}

void DrawTypeBadge(QImage& img, int x, int y, int size, int type, QRgb fill, QRgb outline)
{
    const QPainterPath body = BodyPath(type >= 1 && type <= 17 ? type : 1, 1, 0, nullptr);
    QTransform t;
    t.translate(x + size / 2.0, y + size / 2.0);
    t.scale((size - 2) / 2.0, (size - 2) / 2.0);
    const Mask m = Rasterize(body, t, img.width(), img.height());
    Paint(img, m, fill);
    Paint(img, Outline(m), outline);
}

} // namespace qw::art::detail
