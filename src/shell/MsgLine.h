#pragma once
// The banner's message line: two texts drawn with the banner font on a dark-green grid
// into a 564 x 50 picture, the unpack progress line between them, the age counter that
// brings back the ready text, and the logo animation beside the banner.
#include <QImage>

#include <array>
#include <cstdint>
#include <string>

namespace qw {

inline constexpr const char* kReadyText = "&Gready&t28&rorq corporation";
inline constexpr int kMsgLineWidth = 564; // MsgLineImg's width in the main window
inline constexpr int kMsgLineHeight = 50;
inline constexpr int kMessageAgeLimit = 50; // ticks until the ready text returns
inline constexpr int kLogoFrameCount = 30;

inline constexpr QRgb kBannerBackground = qRgb(0, 0, 0);
inline constexpr QRgb kBannerGrid = qRgb(0, 95, 0);
inline constexpr QRgb kBannerDefaultText = qRgb(175, 255, 63); // also code Y
inline constexpr QRgb kBannerColorG = qRgb(0, 255, 0);
inline constexpr QRgb kBannerColorR = qRgb(255, 63, 63);
inline constexpr QRgb kBannerColorB = qRgb(63, 255, 255);
inline constexpr std::array<QRgb, 3> ProgressColors = {qRgb(0, 95, 0), qRgb(0, 255, 0),
                                                       qRgb(63, 255, 255)};

// What the progress line needs from the picture unpacker.
struct UnpackProgressView {
    bool finished = true;  // UnpackFinished: no progress line once set
    int archiveNumber = 1; // UnpackArchiveNumber, 1 or 2
    int position = 0;      // ImgUnpBar's position (UnpackProgress)
    int maximum = 251;     // ImgUnpBar's maximum
};

struct MsgLineState {
    std::string MessageLine1 = "quenwick";
    std::string MessageLine2 = kReadyText;
    std::int32_t MessageAge = 0;
    int logoFrameIndex = 0;    // 0..29
    int width = kMsgLineWidth; // width of the picture to draw
    QImage picture;            // the banner last drawn; null before the first call
};

// Draws the banner from the two texts into state.picture and stores them as
// MessageLine1 and MessageLine2; MessageAge becomes 0 first when text2 differs from
// the stored MessageLine2. Returns the new picture (the UI shows it in MsgLineImg,
// stretched without smoothing).
const QImage& ShowMessageLine(MsgLineState& state, std::string text1, std::string text2,
                              const UnpackProgressView& progress = {});

// UpdateAll's redraw while unpacking: the current texts again, with the progress line.
const QImage& RedrawMessageLine(MsgLineState& state, const UnpackProgressView& progress);

// UpdateAll's aging step: MessageAge + 1; when it becomes exactly 50, shows
// MessageLine1 with the ready text and returns true (the UI then shows the new picture
// and moves the focus from the Pokemon quick-search box to the list).
bool AgeMessageLine(MsgLineState& state, const UnpackProgressView& progress = {});

// UpdateAll's logo step: the frame index advances by one (mod 30); OrqCurBG comes to
// the front for an odd index, OrqCurFrame for an even one, and that image gets the
// frame of that index.
enum class LogoImage { OrqCurFrame, OrqCurBG };
struct LogoStep {
    int frameIndex = 0;
    LogoImage front = LogoImage::OrqCurFrame;
};
LogoStep AdvanceLogo(MsgLineState& state);

// The pieces of the banner picture, for the tests and the benchmark.
// The whole picture: background, grid, text1 at offset 2, text2 at offset 27 (the
// colour carried over from text1), then the progress line unless finished.
void RenderMessageLine(QImage& picture, int width, const std::string& text1,
                       const std::string& text2, const UnpackProgressView& progress);
// The grid lines in the grid colour.
void DrawMsgLineGrid(QImage& picture);
// One text with its markup from cursor 1 at a vertical offset; pen is the colour in
// force, changed by the colour codes and carried to the next text.
void DrawBannerText(QImage& picture, const std::string& text, int offset, QRgb& pen);
// The 2-pixel progress track and bar at y = 25 (rows 24 and 25); nothing once finished.
void DrawProgressLine(QImage& picture, const UnpackProgressView& progress);

} // namespace qw
