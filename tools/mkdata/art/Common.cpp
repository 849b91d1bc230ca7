// Colour, mask and font helpers of the picture makers.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <QPainter>

#include "art/ArtInternal.h"

namespace qw::art::detail {

QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

QRgb Mix(QRgb a, QRgb b, double t)
{
    auto lerp = [t](int x, int y) {
        return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
    };
    return qRgb(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

QImage ToIndexed(const QImage& source)
{
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> index;
    QVector<QRgb> table;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y) | 0xFF000000u;
            if (index.emplace(c, static_cast<int>(table.size())).second) {
                table.push_back(c);
                if (table.size() > 256)
                    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
            }
        }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            line[x] = static_cast<uchar>(index[img.pixel(x, y) | 0xFF000000u]);
    }
    return out;
}

void Mask::Or(const Mask& other)
{
    for (std::size_t i = 0; i < on.size() && i < other.on.size(); ++i)
        on[i] = on[i] | other.on[i];
}

void Mask::Subtract(const Mask& other)
{
    for (std::size_t i = 0; i < on.size() && i < other.on.size(); ++i)
        if (other.on[i])
            on[i] = 0;
}

Mask Rasterize(const QPainterPath& path, const QTransform& transform, int w, int h)
{
    QImage buf(w, h, QImage::Format_Grayscale8);
    buf.fill(0);
    {
        QPainter p(&buf);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.setTransform(transform);
        p.drawPath(path);
    }
    Mask m(w, h);
    for (int y = 0; y < h; ++y) {
        const uchar* line = buf.constScanLine(y);
        for (int x = 0; x < w; ++x)
            if (line[x] > 127)
                m.Set(x, y);
    }
    return m;
}

Mask Outline(const Mask& m)
{
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (m.At(x, y))
                continue;
            bool touch = false;
            for (int dy = -1; dy <= 1 && !touch; ++dy)
                for (int dx = -1; dx <= 1 && !touch; ++dx)
                    touch = m.At(x + dx, y + dy);
            if (touch)
                out.Set(x, y);
        }
    return out;
}

void Paint(QImage& img, const Mask& m, QRgb colour)
{
    for (int y = 0; y < m.h && y < img.height(); ++y)
        for (int x = 0; x < m.w && x < img.width(); ++x)
            if (m.At(x, y))
                img.setPixel(x, y, colour);
}

namespace {

// One glyph: its width and five rows, the leftmost pixel in the highest of `width` bits.
struct Glyph {
    int width;
    std::array<std::uint8_t, 5> rows;
};

const Glyph* FindGlyph(unsigned char c)
{
    static const std::array<Glyph, 26> kLetters = {{
        {3, {2, 5, 7, 5, 5}}, {3, {6, 5, 6, 5, 6}}, {3, {3, 4, 4, 4, 3}}, {3, {6, 5, 5, 5, 6}},
        {3, {7, 4, 6, 4, 7}}, {3, {7, 4, 6, 4, 4}}, {3, {3, 4, 5, 5, 3}}, {3, {5, 5, 7, 5, 5}},
        {3, {7, 2, 2, 2, 7}}, {3, {1, 1, 1, 5, 2}}, {3, {5, 5, 6, 5, 5}}, {3, {4, 4, 4, 4, 7}},
        {3, {5, 7, 7, 5, 5}}, {3, {6, 5, 5, 5, 5}}, {3, {2, 5, 5, 5, 2}}, {3, {6, 5, 6, 4, 4}},
        {3, {2, 5, 5, 6, 3}}, {3, {6, 5, 6, 5, 5}}, {3, {3, 4, 2, 1, 6}}, {3, {7, 2, 2, 2, 2}},
        {3, {5, 5, 5, 5, 7}}, {3, {5, 5, 5, 5, 2}}, {3, {5, 5, 7, 7, 5}}, {3, {5, 5, 2, 5, 5}},
        {3, {5, 5, 2, 2, 2}}, {3, {7, 1, 2, 4, 7}},
    }};
    static const std::array<Glyph, 10> kDigits = {{
        {3, {7, 5, 5, 5, 7}},
        {3, {2, 6, 2, 2, 7}},
        {3, {6, 1, 2, 4, 7}},
        {3, {6, 1, 2, 1, 6}},
        {3, {5, 5, 7, 1, 1}},
        {3, {7, 4, 6, 1, 6}},
        {3, {3, 4, 6, 5, 2}},
        {3, {7, 1, 2, 2, 2}},
        {3, {2, 5, 2, 5, 2}},
        {3, {2, 5, 3, 1, 6}},
    }};
    static const Glyph kDot{1, {0, 0, 0, 0, 1}};
    static const Glyph kHyphen{3, {0, 0, 7, 0, 0}};
    static const Glyph kApostrophe{1, {1, 1, 0, 0, 0}};
    static const Glyph kBlank{2, {0, 0, 0, 0, 0}};
    static const Glyph kSmallO{3, {0, 0, 2, 5, 2}};
    static const Glyph kMale{5, {7, 3, 29, 20, 28}};
    static const Glyph kFemale{3, {7, 5, 7, 2, 7}};
    if (c >= 'A' && c <= 'Z')
        return &kLetters[c - 'A'];
    if (c >= 'a' && c <= 'z')
        return c == 'o' ? &kSmallO : &kLetters[c - 'a'];
    if (c >= '0' && c <= '9')
        return &kDigits[c - '0'];
    switch (c) {
    case '.':
        return &kDot;
    case '-':
        return &kHyphen;
    case '\'':
        return &kApostrophe;
    case ' ':
        return &kBlank;
    case 11:
        return &kMale;
    case 12:
        return &kFemale;
    default:
        return nullptr;
    }
}

} // namespace

int TextWidth(const std::string& text)
{
    int w = 0;
    for (unsigned char c : text)
        if (const Glyph* g = FindGlyph(c))
            w += g->width + 1;
    return w > 0 ? w - 1 : 0;
}

int DrawText(QImage& img, int x, int y, const std::string& text, QRgb colour)
{
    int cx = x;
    for (unsigned char c : text) {
        const Glyph* g = FindGlyph(c);
        if (!g)
            continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < g->width; ++col)
                if (g->rows[static_cast<std::size_t>(row)] & (1u << (g->width - 1 - col))) {
                    int px = cx + col, py = y + row;
                    if (px >= 0 && py >= 0 && px < img.width() && py < img.height())
                        img.setPixel(px, py, colour);
                }
        cx += g->width + 1;
    }
    return cx > x ? cx - x - 1 : 0;
}

QRgb TypeColour(int type)
{
    static const std::array<QRgb, 18> kColours = {
        qRgb(160, 160, 160), // none
        qRgb(176, 168, 128), // Normal
        qRgb(240, 120, 48),  // Fire
        qRgb(88, 136, 232),  // Water
        qRgb(104, 192, 72),  // Grass
        qRgb(248, 200, 40),  // Electric
        qRgb(136, 208, 224), // Ice
        qRgb(200, 64, 48),   // Fighting
        qRgb(160, 72, 168),  // Poison
        qRgb(216, 176, 96),  // Ground
        qRgb(152, 144, 240), // Flying
        qRgb(240, 88, 144),  // Psychic
        qRgb(160, 184, 40),  // Bug
        qRgb(176, 152, 72),  // Rock
        qRgb(112, 88, 160),  // Ghost
        qRgb(104, 64, 232),  // Dragon
        qRgb(104, 84, 72),   // Dark
        qRgb(168, 176, 200), // Steel
    };
    return kColours[static_cast<std::size_t>(type >= 0 && type <= 17 ? type : 0)];
}

} // namespace qw::art::detail
