#include "shell/MsgLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/Errors.h"
#include "shell/BannerFont.h"
#include "shell/PixelDraw.h"

namespace qw {

namespace {

char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Pixel x of a glyph point: one cursor unit is two grid units, one grid unit 5 pixels.
int GlyphX(int gridX, int cursor)
{
    return 5 * (gridX + 2 * cursor) - 4;
}

void DrawGlyph(QImage& picture, const BannerGlyph& glyph, int cursor, int offset, QRgb pen)
{
    for (const BannerStroke& s : glyph.strokes) {
        if (s.empty())
            continue;
        const int x1 = GlyphX(s.x1, cursor), y1 = 5 * s.y1 + offset;
        const int x2 = GlyphX(s.x2, cursor), y2 = 5 * s.y2 + offset;
        DrawLine(picture, x1, y1, x2, y2, pen);
        SetPixelClipped(picture, x2, y2, pen);
    }
}

} // namespace

void DrawMsgLineGrid(QImage& picture)
{
    const int w = picture.width();
    for (int y : {2, 12, 22, 27, 37, 47})
        DrawLine(picture, 0, y, w, y, kBannerGrid);
    for (int k = 0; k <= w / 10; ++k) {
        const int x = 10 * k - 4;
        DrawLine(picture, x, 0, x, 50, kBannerGrid);
        DrawLine(picture, x, 22, x + 10, 2, kBannerGrid);
        DrawLine(picture, x, 47, x + 10, 27, kBannerGrid);
    }
}

void DrawBannerText(QImage& picture, const std::string& text, int offset, QRgb& pen)
{
    int cursor = 1;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = UpperAscii(text[i]);
        if (c == '&') {
            if (i + 1 >= n)
                break; // a lone "&" at the end
            const char code = UpperAscii(text[++i]);
            switch (code) {
            case 'G':
                pen = kBannerColorG;
                break;
            case 'Y':
                pen = kBannerDefaultText;
                break;
            case 'R':
                pen = kBannerColorR;
                break;
            case 'B':
                pen = kBannerColorB;
                break;
            case 'T':
                // Without two digits the "&T" alone is dropped and what follows is drawn.
                if (i + 2 < n && IsDigit(text[i + 1]) && IsDigit(text[i + 2])) {
                    cursor = 10 * (text[i + 1] - '0') + (text[i + 2] - '0');
                    i += 2;
                }
                break;
            default:
                break;
            }
            continue;
        }
        if (const BannerGlyph* glyph = FindBannerGlyph(c)) {
            DrawGlyph(picture, *glyph, cursor, offset, pen);
            cursor += glyph->advance;
        }
    }
}

void DrawProgressLine(QImage& picture, const UnpackProgressView& progress)
{
    if (progress.finished)
        return;
    CheckRange(progress.archiveNumber, 1, 2);
    const int a = progress.archiveNumber;
    const int left = picture.width() / 2 - 160;
    DrawLine(picture, left, 25, left + 320, 25, ProgressColors[a - 1], 2);
    if (progress.maximum <= 0)
        return;
    // The progress bar holding the value keeps it within 0..maximum.
    const int p = std::clamp(progress.position, 0, progress.maximum);
    const int length = static_cast<int>(std::nearbyint(320.0 * p / progress.maximum));
    DrawLine(picture, left, 25, left + length, 25, ProgressColors[a], 2);
}

void RenderMessageLine(QImage& picture, int width, const std::string& text1,
                       const std::string& text2, const UnpackProgressView& progress)
{
    if (picture.width() != width || picture.height() != kMsgLineHeight ||
        picture.format() != QImage::Format_RGB32)
        picture = QImage(width, kMsgLineHeight, QImage::Format_RGB32);
    picture.fill(kBannerBackground);
    DrawMsgLineGrid(picture);
    QRgb pen = kBannerDefaultText;
    DrawBannerText(picture, text1, 2, pen);
    DrawBannerText(picture, text2, 27, pen);
    DrawProgressLine(picture, progress);
}

const QImage& ShowMessageLine(MsgLineState& state, std::string text1, std::string text2,
                              const UnpackProgressView& progress)
{
    if (text2 != state.MessageLine2)
        state.MessageAge = 0;
    RenderMessageLine(state.picture, state.width, text1, text2, progress);
    state.MessageLine1 = std::move(text1);
    state.MessageLine2 = std::move(text2);
    return state.picture;
}

const QImage& RedrawMessageLine(MsgLineState& state, const UnpackProgressView& progress)
{
    return ShowMessageLine(state, state.MessageLine1, state.MessageLine2, progress);
}

bool AgeMessageLine(MsgLineState& state, const UnpackProgressView& progress)
{
    // A signed 32-bit counter that wraps instead of overflowing after years of ticks.
    state.MessageAge = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.MessageAge) + 1u);
    if (state.MessageAge != kMessageAgeLimit)
        return false;
    ShowMessageLine(state, state.MessageLine1, kReadyText, progress);
    return true;
}

LogoStep AdvanceLogo(MsgLineState& state)
{
    state.logoFrameIndex = (state.logoFrameIndex + 1) % kLogoFrameCount;
    LogoStep step;
    step.frameIndex = state.logoFrameIndex;
    step.front = (step.frameIndex % 2 == 1) ? LogoImage::OrqCurBG : LogoImage::OrqCurFrame;
    return step;
}

} // namespace qw
