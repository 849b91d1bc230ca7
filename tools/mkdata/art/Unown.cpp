// The 26 Unown letter pictures, 56 x 56: angular runes carved into a stone tablet,
// each stroke ending in a round knob.
#include <array>
#include <cmath>
#include <vector>

#include <QPainterPathStroker>

#include "art/Art.h"
#include "art/ArtInternal.h"

namespace qw::art {

namespace {

using detail::Rgb;

constexpr int kSide = 56;

// Strokes of each letter on a 5 x 7 grid (x 0..4, y 0..6); -1 ends a stroke, -2 the letter.
const std::vector<int>& LetterStrokes(int letter)
{
    static const std::array<std::vector<int>, 26> kStrokes = {{
        {0, 6, 2, 0, 4, 6, -1, 1, 4, 3, 4, -1},                                         // A
        {0, 0, 0, 6, -1, 0, 0, 3, 0, 4, 1, 3, 3, 0, 3, -1, 3, 3, 4, 5, 3, 6, 0, 6, -1}, // B
        {4, 0, 1, 0, 0, 1, 0, 5, 1, 6, 4, 6, -1},                                       // C
        {0, 0, 0, 6, 2, 6, 4, 4, 4, 2, 2, 0, 0, 0, -1},                                 // D
        {4, 0, 0, 0, 0, 6, 4, 6, -1, 0, 3, 3, 3, -1},                                   // E
        {4, 0, 0, 0, 0, 6, -1, 0, 3, 3, 3, -1},                                         // F
        {4, 1, 3, 0, 1, 0, 0, 1, 0, 5, 1, 6, 3, 6, 4, 5, 4, 3, 2, 3, -1},               // G
        {0, 0, 0, 6, -1, 4, 0, 4, 6, -1, 0, 3, 4, 3, -1},                               // H
        {2, 0, 2, 6, -1, 0, 0, 4, 0, -1, 0, 6, 4, 6, -1},                               // I
        {4, 0, 4, 5, 3, 6, 1, 6, 0, 5, -1},                                             // J
        {0, 0, 0, 6, -1, 4, 0, 0, 3, 4, 6, -1},                                         // K
        {0, 0, 0, 6, 4, 6, -1},                                                         // L
        {0, 6, 0, 0, 2, 3, 4, 0, 4, 6, -1},                                             // M
        {0, 6, 0, 0, 4, 6, 4, 0, -1},                                                   // N
        {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0, -1},                     // O
        {0, 6, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3, -1},                                 // P
        {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0, -1, 2, 4, 4, 6, -1},     // Q
        {0, 6, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3, -1, 2, 3, 4, 6, -1},                 // R
        {4, 0, 1, 0, 0, 1, 0, 2, 1, 3, 3, 3, 4, 4, 4, 5, 3, 6, 0, 6, -1},               // S
        {0, 0, 4, 0, -1, 2, 0, 2, 6, -1},                                               // T
        {0, 0, 0, 5, 1, 6, 3, 6, 4, 5, 4, 0, -1},                                       // U
        {0, 0, 2, 6, 4, 0, -1},                                                         // V
        {0, 0, 1, 6, 2, 3, 3, 6, 4, 0, -1},                                             // W
        {0, 0, 4, 6, -1, 4, 0, 0, 6, -1},                                               // X
        {0, 0, 2, 3, 4, 0, -1, 2, 3, 2, 6, -1},                                         // Y
        {0, 0, 4, 0, 0, 6, 4, 6, -1},                                                   // Z
    }};
    return kStrokes[static_cast<std::size_t>(letter - 1)];
}

} // namespace

QImage UnownPicture(int letter)
{
    CheckRange(letter, 1, 26);
    const QRgb stone = Rgb(214, 204, 176), stoneDark = Rgb(176, 164, 136),
               stoneLight = Rgb(236, 228, 204);
    // The ink shifts from violet at A to deep teal at Z.
    const double k = (letter - 1) / 25.0;
    const QRgb ink = detail::Mix(Rgb(60, 40, 96), Rgb(24, 80, 88), k);
    const QRgb inkLight = detail::Mix(Rgb(124, 96, 168), Rgb(64, 148, 152), k);
    const QRgb groove = Rgb(150, 138, 112);

    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(Rgb(92, 84, 72));
    // The tablet: rounded, with a bevel and speckles.
    for (int y = 2; y < kSide - 2; ++y)
        for (int x = 2; x < kSide - 2; ++x) {
            int cx = x < 6 ? 6 - x : x > kSide - 7 ? x - (kSide - 7) : 0;
            int cy = y < 6 ? 6 - y : y > kSide - 7 ? y - (kSide - 7) : 0;
            if (cx * cx + cy * cy > 16)
                continue;
            QRgb c = stone;
            if (x == 2 || y == 2 ||
                (cx * cx + cy * cy > 9 && (x < 28) == (y < 28) && x + y < kSide))
                c = stoneLight;
            if (x == kSide - 3 || y == kSide - 3)
                c = stoneDark;
            std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                              static_cast<std::uint32_t>(y) * 668265263u +
                              static_cast<std::uint32_t>(letter) * 2147483647u;
            h = (h ^ (h >> 13)) * 1274126177u;
            if ((h >> 24) % 17 == 0)
                c = stoneDark;
            img.setPixel(x, y, c);
        }

    // The rune: strokes on the grid, slightly tilted, knobs at the free ends.
    detail::Rng rng(static_cast<std::uint32_t>(letter) * 40503u);
    QTransform t;
    t.translate(28, 28);
    t.rotate((rng.Unit() - 0.5) * 8);
    t.translate(-14, -19);
    t.scale(7, 6.3);
    QPainterPath lines, knobs;
    const std::vector<int>& s = LetterStrokes(letter);
    std::vector<QPointF> stroke;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] < 0) {
            if (stroke.size() >= 2) {
                lines.moveTo(stroke.front());
                for (std::size_t k = 1; k < stroke.size(); ++k)
                    lines.lineTo(stroke[k]);
                if (stroke.front() != stroke.back()) {
                    for (QPointF end : {stroke.front(), stroke.back()}) {
                        QPointF c = t.map(end);
                        knobs.addEllipse(c, 4.2, 4.2);
                    }
                }
            }
            stroke.clear();
            ++i;
            continue;
        }
        stroke.emplace_back(s[i], s[i + 1]);
        i += 2;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(6.0);
    stroker.setJoinStyle(Qt::BevelJoin);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath rune = stroker.createStroke(t.map(lines));
    rune.addPath(knobs);
    rune.setFillRule(Qt::WindingFill);

    const detail::Mask m = detail::Rasterize(rune, QTransform(), kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (m.At(x, y))
                img.setPixel(x, y, m.At(x - 1, y - 1) && m.At(x, y - 1) ? ink : inkLight);
            else if (m.At(x - 1, y - 1) || m.At(x, y - 1))
                img.setPixel(x, y, groove); // the carved edge catches a shadow below
        }
    return detail::ToIndexed(img);
}

} // namespace qw::art
