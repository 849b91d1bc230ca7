#pragma once
// The banner's own stroke font: 40 glyphs drawn as line segments on a 5-pixel grid.
#include <array>
#include <cstdint>

namespace qw {

struct BannerStroke {
    std::uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // grid units; x1 = y1 = 0 marks "empty"
    bool empty() const { return x1 == 0 && y1 == 0; }
};

struct BannerGlyph {
    char character = 0;
    std::uint8_t advance = 0;            // in cursor units (10 pixels each)
    std::array<BannerStroke, 6> strokes; // in drawing order; unused ones empty
};

inline constexpr int kBannerGlyphCount = 40;
extern const std::array<BannerGlyph, kBannerGlyphCount> BannerFont;

// The glyph of a character (capitals, digits, blank, apostrophe, hyphen, full stop);
// nullptr when the character has none. Small letters have no glyph of their own: the
// caller turns them into capitals first.
const BannerGlyph* FindBannerGlyph(char c);

} // namespace qw
