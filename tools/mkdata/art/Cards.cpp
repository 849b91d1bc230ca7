// The species pictures: a card with the species' creature, number, name and type
// badges. Red and Yellow draw it in four shades of the type colour, like a handheld's
// screen, facing right; Silver, Gold and Crystal in full colour on a gradient inside a
// metal frame of the edition's colour, facing left.
#include <algorithm>
#include <cmath>

#include "art/Art.h"
#include "art/ArtInternal.h"
#include "data/Paths.h"

namespace qw::art::detail {

namespace {

constexpr int kSide = 56;

void FillRect(QImage& img, int x, int y, int w, int h, QRgb c)
{
    for (int j = std::max(0, y); j < std::min(img.height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.width(), x + w); ++i)
            img.setPixel(i, j, c);
}

void FrameRect(QImage& img, int x, int y, int w, int h, QRgb c)
{
    FillRect(img, x, y, w, 1, c);
    FillRect(img, x, y + h - 1, w, 1, c);
    FillRect(img, x, y, 1, h, c);
    FillRect(img, x + w - 1, y, 1, h, c);
}

void Shadow(QImage& img, double cx, double groundY, double rx, QRgb c)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, groundY + 0.5), rx, std::max(1.2, rx / 4));
    Paint(img, Rasterize(p, QTransform(), img.width(), img.height()), c);
}

double ShadowRadius(const Look& look, const Pose& pose, double box)
{
    double r = box * look.size * std::sqrt(look.aspect) * 0.42;
    return std::max(3.0, r * (1.0 + std::min(0.0, pose.dy) / 18.0));
}

QImage Gen1Card(const DataSet& set, int edition, int species, const Pose& pose)
{
    const Look look = LookOf(set, species);
    const bool yellow = edition == 2;
    const QRgb tint = TypeColour(look.type1);
    const QRgb paper = yellow ? Rgb(252, 244, 204) : Rgb(246, 246, 238);
    const QRgb ink = yellow ? Rgb(64, 44, 16) : Rgb(44, 20, 24);
    const QRgb light = Mix(paper, tint, 0.42);
    const QRgb dark = Mix(tint, ink, 0.45);
    const QRgb rim = yellow ? Rgb(216, 168, 32) : Rgb(200, 48, 40);

    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(paper);
    if (yellow) // a faint dotted ground
        for (int y = 10; y < 44; y += 3)
            for (int x = 4 + (y / 3) % 2 * 2; x < 52; x += 4)
                img.setPixel(x, y, light);
    FrameRect(img, 0, 0, kSide, kSide, ink);
    FrameRect(img, 1, 1, kSide - 2, kSide - 2, rim);
    FrameRect(img, 3, 3, kSide - 6, kSide - 6, light);

    DrawText(img, 5, 5, "No." + ZeroPaddedNumber(species, 3), ink);
    DrawTypeBadge(img, look.type2 ? 34 : 43, 4, 9, look.type1, light, ink);
    if (look.type2)
        DrawTypeBadge(img, 43, 4, 9, look.type2, paper, dark);

    const double ground = 45, box = 34;
    if (!yellow)
        for (int x = 6; x < 50; x += 2)
            img.setPixel(x, static_cast<int>(ground) + 1, light);
    Shadow(img, 28, ground, ShadowRadius(look, pose, box), light);
    CreatureColours c{};
    c.body = light;
    c.shade = dark;
    c.light = paper;
    c.outline = ink;
    c.belly = paper;
    c.eye = ink;
    c.shine = paper;
    c.cheek = dark;
    c.accent = dark;
    Pose p = pose;
    p.mirror = !pose.mirror; // the first-generation cards face right
    DrawCreature(img, 28, ground, box, look, p, c);

    const std::string& name = set.names[species];
    DrawText(img, (kSide - TextWidth(name)) / 2, 48, name, ink);
    return img;
}

struct Metal {
    QRgb light, mid, dark;
};

Metal MetalOf(int edition)
{
    switch (edition) {
    case 3:
        return {Rgb(232, 236, 244), Rgb(168, 176, 196), Rgb(84, 92, 116)}; // Silver
    case 4:
        return {Rgb(252, 232, 136), Rgb(220, 168, 48), Rgb(128, 88, 20)}; // Gold
    default:
        return {Rgb(184, 244, 252), Rgb(80, 184, 224), Rgb(28, 88, 152)}; // Crystal
    }
}

QImage Gen2Card(const DataSet& set, int edition, int species, const Pose& pose)
{
    const Look look = LookOf(set, species);
    const Metal metal = MetalOf(edition);
    const QRgb white = Rgb(255, 255, 255);
    const QRgb type1 = TypeColour(look.type1);
    // Normal creatures come in several coats; the others wear their type colour.
    const QRgb coats[4] = {type1, Rgb(224, 196, 148), Rgb(176, 136, 104), Rgb(232, 180, 188)};
    const QRgb coat = look.type1 == 1 ? coats[look.hue & 3] : type1;
    const QRgb t1 = look.tone < 0   ? Mix(coat, Rgb(40, 24, 16), 0.18)
                    : look.tone > 0 ? Mix(coat, white, 0.18)
                                    : coat;
    const QRgb t2 = look.type2 ? TypeColour(look.type2) : type1;

    QImage img(kSide, kSide, QImage::Format_RGB32);
    // Background: four bands from the first type's colour to the second's, dithered
    // where they meet.
    const QRgb bands[4] = {Mix(type1, white, 0.8), Mix(type1, white, 0.68), Mix(t2, white, 0.58),
                           Mix(t2, white, 0.46)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            int band = std::min(3, y * 4 / 46);
            int next = std::min(3, (y + 2) * 4 / 46);
            int b = (next != band && (x + y) % 2 == 0) ? next : band;
            img.setPixel(x, y, bands[b]);
        }
    if (edition == 5) { // Crystal: sparkles
        Rng rng(static_cast<std::uint32_t>(species) * 97u + 3u);
        for (int i = 0; i < 4; ++i) {
            int sx = rng.Range(6, 49), sy = rng.Range(11, 30);
            if (std::abs(sx - 28) < 12)
                sx = sx < 28 ? sx - 12 : sx + 12;
            sx = std::clamp(sx, 5, 50);
            img.setPixel(sx, sy, white);
            img.setPixel(sx - 1, sy, metal.light);
            img.setPixel(sx + 1, sy, metal.light);
            img.setPixel(sx, sy - 1, metal.light);
            img.setPixel(sx, sy + 1, metal.light);
        }
    }

    const double ground = 44, box = 33;
    Shadow(img, 28, ground, ShadowRadius(look, pose, box), Mix(bands[3], Rgb(0, 0, 0), 0.22));
    CreatureColours c{};
    c.body = t1;
    c.shade = Mix(t1, Rgb(0, 0, 0), 0.28);
    c.light = Mix(t1, white, 0.6);
    c.outline = Mix(t1, Rgb(16, 16, 32), 0.72);
    c.belly = look.type2 ? Mix(t2, white, 0.2) : Mix(t1, white, 0.5);
    c.eye = Rgb(24, 24, 40);
    c.shine = white;
    c.cheek = Rgb(240, 112, 120);
    c.accent = look.type2 ? Mix(t2, Rgb(0, 0, 0), 0.1) : c.shade;
    DrawCreature(img, 28, ground, box, look, pose, c);

    // Metal frame with rounded corners.
    FrameRect(img, 0, 0, kSide, kSide, metal.dark);
    FrameRect(img, 1, 1, kSide - 2, kSide - 2, metal.mid);
    FillRect(img, 2, 2, kSide - 4, 1, metal.light);
    FillRect(img, 2, 2, 1, kSide - 4, metal.light);
    for (int k = 0; k < 2; ++k) {
        const QRgb bg = k == 0 ? bands[0] : bands[3];
        int y = k == 0 ? 0 : kSide - 1;
        img.setPixel(0, y, bg);
        img.setPixel(kSide - 1, y, bg);
        img.setPixel(1, k == 0 ? 1 : kSide - 2, metal.dark);
        img.setPixel(kSide - 2, k == 0 ? 1 : kSide - 2, metal.dark);
    }

    // Number tab, type badges and the name plate.
    FillRect(img, 3, 3, 15, 7, metal.dark);
    DrawText(img, 5, 4, ZeroPaddedNumber(species, 3), white);
    DrawTypeBadge(img, look.type2 ? 35 : 44, 3, 9, look.type1, type1,
                  Mix(type1, Rgb(16, 16, 32), 0.72));
    if (look.type2)
        DrawTypeBadge(img, 44, 3, 9, look.type2, t2, Mix(t2, Rgb(16, 16, 32), 0.72));
    const QRgb plate = Mix(metal.dark, Rgb(0, 0, 0), 0.3);
    FillRect(img, 2, 46, kSide - 4, 8, plate);
    FillRect(img, 2, 46, kSide - 4, 1, metal.mid);
    const std::string& name = set.names[species];
    DrawText(img, (kSide - TextWidth(name)) / 2, 48, name, white);
    return img;
}

} // namespace

QImage DrawSpeciesCard(const DataSet& set, int edition, int species, const Pose& pose)
{
    CheckRange(edition, 1, kEditionCount);
    CheckRange(species, 1, kSpeciesCount);
    return edition <= 2 ? Gen1Card(set, edition, species, pose)
                        : Gen2Card(set, edition, species, pose);
}

} // namespace qw::art::detail

namespace qw::art {

QImage SpeciesPicture(const DataSet& set, int edition, int species)
{
    return detail::ToIndexed(detail::DrawSpeciesCard(set, edition, species, detail::Pose{}));
}

} // namespace qw::art
