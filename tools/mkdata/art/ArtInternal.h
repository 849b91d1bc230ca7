#pragma once
// Helpers shared by the picture makers: a seeded random source, colour mixing, the
// conversion of a drawn picture to a palette picture, pixel masks, a small pixel font
// and the type creatures of the species pictures.
#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include "datawriter/DataSet.h"

namespace qw::art::detail {

// xorshift32: the same seed gives the same pictures on every run.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u)
    {
        if (state_ == 0)
            state_ = 1;
        for (int i = 0; i < 4; ++i)
            Next();
    }
    std::uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Range(int lo, int hi)
    {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }

  private:
    std::uint32_t state_;
};

QRgb Mix(QRgb a, QRgb b, double t); // t = 0 gives a, 1 gives b
QRgb Rgb(int r, int g, int b);

// A palette picture with exactly the colours of img (first appearance first); Qt's own
// reduction only when img has more than 256 colours.
QImage ToIndexed(const QImage& img);

// A picture of every pixel's on/off state, same size as the picture it belongs to.
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> on;
    Mask() = default;
    Mask(int width, int height)
        : w(width), h(height), on(static_cast<std::size_t>(width * height), 0)
    {
    }
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<std::size_t>(y * w + x)] != 0;
    }
    void Set(int x, int y, bool v = true)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            on[static_cast<std::size_t>(y * w + x)] = v ? 1 : 0;
    }
    void Or(const Mask& other);
    void Subtract(const Mask& other);
};
// The pixels covered by path under transform, without smoothing.
Mask Rasterize(const QPainterPath& path, const QTransform& transform, int w, int h);
// Pixels outside m that touch it (8 neighbours).
Mask Outline(const Mask& m);
void Paint(QImage& img, const Mask& m, QRgb colour);

// Small capitals font, 5 pixels high (letters 3 wide, advance 4); bytes 11 and 12
// draw the male and female signs. Returns the width drawn.
int TextWidth(const std::string& text);
int DrawText(QImage& img, int x, int y, const std::string& text, QRgb colour);

// Colours of the 17 types (0 gives a neutral grey).
QRgb TypeColour(int type);

// What a species' creature looks like, derived from its facts.
struct Look {
    int type1 = 1;
    int type2 = 0;       // 0: single type
    double size = 0.8;   // 0.55 .. 1.0 of the box
    double aspect = 1.0; // width over height, 0.8 .. 1.25
    int eyeStyle = 0;    // 0 round, 1 tall, 2 fierce, 3 wide
    int mouth = 0;       // 0 smile, 1 open, 2 fang, 3 none
    bool cheeks = false;
    int pattern = 0; // 0 none, 1 spots, 2 stripes, 3 belly
    int variant = 0; // a second or third body shape of some types
    int tone = 0;    // -1 darker, 0, 1 lighter body colour
    int hue = 0;     // 0..3: the coat of a Normal creature
    std::uint32_t seed = 1;
};
Look LookOf(const DataSet& set, int species);

// A pose of the creature in an animation frame.
struct Pose {
    double dx = 0, dy = 0; // offset in pixels (dy < 0: up)
    double sx = 1, sy = 1; // squash and stretch, about the feet
    bool mirror = false;   // faces the other way
    bool blink = false;    // eyes shut
};

struct CreatureColours {
    QRgb body, shade, light, outline, belly, eye, shine, cheek, accent;
};

// Draws the creature standing on ground line `groundY`, centred on `cx`, `boxSize`
// pixels high at size 1.
void DrawCreature(QImage& img, double cx, double groundY, double boxSize, const Look& look,
                  const Pose& pose, const CreatureColours& colours);
// The type's symbol alone (no face), filling a square of `size` pixels at (x, y).
void DrawTypeBadge(QImage& img, int x, int y, int size, int type, QRgb fill, QRgb outline);

// The species picture drawn in the style of an edition (1..5) and a pose, before the
// palette conversion.
QImage DrawSpeciesCard(const DataSet& set, int edition, int species, const Pose& pose);

} // namespace qw::art::detail
