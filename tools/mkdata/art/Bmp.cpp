// Windows bitmap writer: BITMAPINFOHEADER, bottom-up rows padded to four bytes,
// no compression; palette pictures at 1, 4 or 8 bits per pixel.
#include <cstdint>
#include <stdexcept>

#include "art/Art.h"

namespace qw::art {

namespace {

void Put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool IsIndexed(const QImage& img)
{
    return img.format() == QImage::Format_Indexed8 || img.format() == QImage::Format_Mono ||
           img.format() == QImage::Format_MonoLSB;
}

} // namespace

std::vector<unsigned char> ToBmp(const QImage& img)
{
    if (img.isNull())
        throw std::runtime_error("cannot write an empty picture as a bitmap");
    const int w = img.width();
    const int h = img.height();
    const bool indexed = IsIndexed(img) && img.colorCount() > 0;
    const int colours = indexed ? img.colorCount() : 0;
    const int bits = !indexed ? 24 : colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
    const std::uint32_t rowBytes = static_cast<std::uint32_t>((w * bits + 31) / 32 * 4);
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours) * 4;
    const std::uint32_t offset = 14 + 40 + paletteBytes;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);

    std::vector<unsigned char> out;
    out.reserve(offset + imageBytes);
    // File header.
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    // Info header.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(h)); // positive: rows bottom-up
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0); // no compression
    Put32(out, imageBytes);
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(colours));
    Put32(out, 0);
    // Palette: blue, green, red, reserved.
    for (int i = 0; i < colours; ++i) {
        QRgb c = img.color(i);
        out.push_back(static_cast<unsigned char>(qBlue(c)));
        out.push_back(static_cast<unsigned char>(qGreen(c)));
        out.push_back(static_cast<unsigned char>(qRed(c)));
        out.push_back(0);
    }
    // Pixels, last row first.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<unsigned char> row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            if (!indexed) {
                QRgb c = img.pixel(x, y);
                row[static_cast<std::size_t>(x * 3)] = static_cast<unsigned char>(qBlue(c));
                row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<unsigned char>(qGreen(c));
                row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<unsigned char>(qRed(c));
                continue;
            }
            const unsigned index = static_cast<unsigned>(img.pixelIndex(x, y));
            const int bit = x * bits;
            const int shift = 8 - bits - bit % 8; // leftmost pixel in the high bits
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<unsigned char>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace qw::art
