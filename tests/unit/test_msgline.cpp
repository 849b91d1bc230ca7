// The banner picture: font, markup, grid, clipping, progress line, the age counter and
// the logo steps. Expected pixels are worked out by hand from the line rule in
// PixelDraw.h and the glyph placement x = 5 * (gx + 2 * cursor) - 4, y = 5 * gy + offset.
#include <gtest/gtest.h>

#include <QDir>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Errors.h"
#include "shell/BannerFont.h"
#include "shell/MsgLine.h"

using namespace qw;

namespace {

using Pixels = std::vector<std::pair<int, int>>;

constexpr QRgb kOpaque = 0xff000000u;

QRgb At(const QImage& img, int x, int y)
{
    return img.pixel(x, y) | kOpaque;
}

QImage Black()
{
    QImage img(kMsgLineWidth, kMsgLineHeight, QImage::Format_RGB32);
    img.fill(kBannerBackground);
    return img;
}

// A text drawn alone (no grid) on a black picture.
QImage TextOnly(const std::string& text, int offset = 2)
{
    QImage img = Black();
    QRgb pen = kBannerDefaultText;
    DrawBannerText(img, text, offset, pen);
    return img;
}

// The non-black pixels, row by row.
Pixels Lit(const QImage& img)
{
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) != (kBannerBackground | kOpaque))
                out.emplace_back(x, y);
    return out;
}

QImage Render(const std::string& t1, const std::string& t2, const UnpackProgressView& p = {})
{
    QImage img;
    RenderMessageLine(img, kMsgLineWidth, t1, t2, p);
    return img;
}

// Which colours occur in a rectangle (right and bottom exclusive).
std::set<QRgb> ColoursIn(const QImage& img, int left, int top, int right, int bottom)
{
    std::set<QRgb> out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            out.insert(At(img, x, y));
    return out;
}

UnpackProgressView Unpacking(int archive, int position)
{
    UnpackProgressView p;
    p.finished = false;
    p.archiveNumber = archive;
    p.position = position;
    return p;
}

} // namespace

TEST(BannerFontTest, FortyGlyphsWithWellFormedStrokes)
{
    std::set<char> chars;
    for (const BannerGlyph& g : BannerFont) {
        SCOPED_TRACE(g.character);
        chars.insert(g.character);
        EXPECT_GE(g.advance, 1);
        EXPECT_LE(g.advance, 3);
        bool seenEmpty = false;
        for (const BannerStroke& s : g.strokes) {
            if (s.empty()) {
                seenEmpty = true;
                EXPECT_EQ(s.x2 + s.y2, 0);
                continue;
            }
            EXPECT_FALSE(seenEmpty) << "strokes follow an empty one";
            EXPECT_LE(std::max(s.x1, s.x2), 6);
            EXPECT_LE(std::max(s.y1, s.y2), 4);
        }
    }
    EXPECT_EQ(chars.size(), 40u);
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 '-."))
        EXPECT_NE(FindBannerGlyph(c), nullptr) << c;
    for (char c : std::string("a!?,&\xe9"))
        EXPECT_EQ(FindBannerGlyph(c), nullptr) << c;
    EXPECT_TRUE(FindBannerGlyph(' ')->strokes[0].empty());
}

TEST(MsgLineTextTest, OneGlyphAtItsPlace)
{
    // "I" is one stroke (0,4)-(2,0): at cursor 1, offset 2, from (6,22) to (16,2); the
    // line covers x = 6 + round-half-up(k / 2), y = 22 - k for k = 0..19, plus the end.
    const Pixels i = {{16, 2}, {16, 3},  {15, 4},  {15, 5},  {14, 6},  {14, 7},  {13, 8},
                      {13, 9}, {12, 10}, {12, 11}, {11, 12}, {11, 13}, {10, 14}, {10, 15},
                      {9, 16}, {9, 17},  {8, 18},  {8, 19},  {7, 20},  {7, 21},  {6, 22}};
    const QImage img = TextOnly("I");
    EXPECT_EQ(Lit(img), i);
    EXPECT_EQ(At(img, 6, 22), kBannerDefaultText | kOpaque);

    // The full stop's stroke has no length: only its end pixel is set.
    EXPECT_EQ(Lit(TextOnly(".")), (Pixels{{6, 22}}));
    // The hyphen (0,2)-(2,2) in the bottom text: x 6..16 on y = 5 * 2 + 27.
    Pixels hyphen;
    for (int x = 6; x <= 16; ++x)
        hyphen.emplace_back(x, 37);
    EXPECT_EQ(Lit(TextOnly("-", 27)), hyphen);
    // Advances: "I" moves the cursor by 1, so ".I" and "I." place the dot 10 apart.
    EXPECT_EQ(Lit(TextOnly("I.")).size(), 22u);
    EXPECT_EQ(Lit(TextOnly("I.")).back(), (std::pair{16, 22}));
    EXPECT_EQ(Lit(TextOnly("W.")).back(), (std::pair{36, 22}));
    EXPECT_EQ(Lit(TextOnly(" .")), (Pixels{{16, 22}}));
}

TEST(MsgLineTextTest, MarkupCodes)
{
    // A colour switch: the second "I" starts at (16,22) in colour R.
    const QImage two = TextOnly("I&RI");
    EXPECT_EQ(At(two, 6, 22), kBannerDefaultText | kOpaque);
    EXPECT_EQ(At(two, 16, 22), kBannerColorR | kOpaque);
    EXPECT_EQ(At(two, 16, 2), kBannerDefaultText | kOpaque); // the first one's end
    EXPECT_EQ(At(two, 26, 2), kBannerColorR | kOpaque);
    EXPECT_EQ(At(TextOnly("&gI"), 6, 22), kBannerColorG | kOpaque);
    EXPECT_EQ(At(TextOnly("&bI"), 6, 22), kBannerColorB | kOpaque);
    EXPECT_EQ(At(TextOnly("&R&yI"), 6, 22), kBannerDefaultText | kOpaque);

    // &Tnn moves the cursor: column 5 is x = 46, column 28 x = 276.
    EXPECT_EQ(Lit(TextOnly("&t05.")), (Pixels{{46, 22}}));
    EXPECT_EQ(Lit(TextOnly("xyz&T28.")).back(), (std::pair{276, 22}));

    // Texts that must draw exactly like another one.
    struct Same {
        std::string text, like;
        const char* why;
    };
    const Same same[] = {
        {"&GI", "&gI", "codes ignore case"},
        {"pik", "PIK", "small letters are capitals"},
        {"PI!K", "PIK", "no glyph: nothing drawn, the cursor stays"},
        {"I?,I", "II", "no glyph"},
        {"I&", "I", "a lone & at the end"},
        {"&TI", "I", "&T without two digits is dropped"},
        {"&T5I", "5I", "&T with one digit"},
        {"I&T2", "I2", "&T with one digit at the end"},
        {"&XI", "I", "any other code does nothing"},
        {"&&I", "I", "& as the code character"},
        {"&t28", "", "codes draw nothing"},
        {"&t01CD", "CD", "column 1 is where a text starts"},
    };
    for (const Same& c : same) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TextOnly(c.text), TextOnly(c.like)) << c.text;
    }
}

TEST(MsgLineTextTest, ClippedAtThePictureEdges)
{
    // At cursor 0 the stroke starts at x = -4: the pixels left of the picture vanish.
    const Pixels lit = Lit(TextOnly("&t00I"));
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(lit.back(), (std::pair{0, 15}));
    EXPECT_EQ(lit.front(), (std::pair{6, 2}));
    EXPECT_TRUE(Lit(TextOnly("&t60I")).empty());
    EXPECT_TRUE(Lit(TextOnly("&t99WWWW")).empty());
    // Bottom text: offset 27 puts the glyph rows on 27, 37, 47; nothing below 50.
    EXPECT_EQ(Lit(TextOnly("I", 27)).back(), (std::pair{6, 47}));
}

TEST(MsgLineTest, Grid)
{
    const QImage img = Render("", "");
    const QRgb grid = kBannerGrid | kOpaque, black = kBannerBackground | kOpaque;
    struct P {
        int x, y;
        QRgb c;
    };
    const P cases[] = {
        {0, 2, grid},  {563, 47, grid}, {300, 27, grid}, // horizontal lines
        {6, 0, grid},  {6, 49, grid},   {556, 25, grid}, // verticals at 10k - 4
        {0, 15, grid}, {0, 16, black},                   // first diagonal, clipped
        {7, 21, grid}, {7, 20, grid},   {8, 21, black},  // diagonal k = 1
        {7, 46, grid}, {16, 28, grid},  {17, 28, black}, // lower diagonal k = 1
        {1, 0, black}, {3, 24, black},  {563, 49, black},
    };
    for (const P& p : cases) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(At(img, p.x, p.y), p.c);
    }
    EXPECT_EQ(ColoursIn(img, 0, 0, kMsgLineWidth, kMsgLineHeight), (std::set{black, grid}));
}

TEST(MsgLineTest, ReadyBannerColours)
{
    MsgLineState state;
    const QImage& img = ShowMessageLine(state, "quenwick", "&Gready&t28&rorq corporation");
    ASSERT_EQ(img.size(), QSize(564, 50));
    img.scaled(564 * 2, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir::temp().filePath("quenwick_banner.png"));

    const QRgb black = kBannerBackground | kOpaque, grid = kBannerGrid | kOpaque;
    const QRgb text = kBannerDefaultText | kOpaque, green = kBannerColorG | kOpaque,
               red = kBannerColorR | kOpaque;
    // QUENWICK fills cursors 1..16 (x up to 166) of the top line; READY cursors 1..10
    // (x up to 106) and ORQ CORPORATION cursors 28..54 (x 276..546) of the bottom one.
    EXPECT_EQ(ColoursIn(img, 0, 0, 167, 25), (std::set{black, grid, text}));
    EXPECT_EQ(ColoursIn(img, 167, 0, 564, 25), (std::set{black, grid}));
    EXPECT_EQ(ColoursIn(img, 0, 25, 107, 50), (std::set{black, grid, green}));
    EXPECT_EQ(ColoursIn(img, 107, 25, 276, 50), (std::set{black, grid}));
    EXPECT_EQ(ColoursIn(img, 276, 25, 547, 50), (std::set{black, grid, red}));
    EXPECT_EQ(ColoursIn(img, 547, 25, 564, 50), (std::set{black, grid}));
    // First strokes of Q (cursor 1), K (15), R (1), D (7), O (28), N (53); Q's top bar.
    EXPECT_EQ(At(img, 6, 22), text);
    EXPECT_EQ(At(img, 146, 22), text);
    EXPECT_EQ(At(img, 21, 2), text);
    EXPECT_EQ(At(img, 6, 47), green);
    EXPECT_EQ(At(img, 66, 47), green);
    EXPECT_EQ(At(img, 276, 47), red);
    EXPECT_EQ(At(img, 526, 47), red);
    EXPECT_EQ(At(img, 1, 2), grid);
    EXPECT_EQ(At(img, 200, 37), grid);
}

TEST(MsgLineTest, ColourCarriesIntoTheSecondTextAndResetsPerCall)
{
    MsgLineState state;
    EXPECT_EQ(At(ShowMessageLine(state, "&BI", "I"), 6, 47), kBannerColorB | kOpaque);
    // A second text ending in a colour code does not colour the next call's first text.
    ShowMessageLine(state, "I", "&R");
    EXPECT_EQ(At(ShowMessageLine(state, "I", "x"), 6, 22), kBannerDefaultText | kOpaque);
}

TEST(MsgLineTest, ProgressLine)
{
    const QRgb black = kBannerBackground | kOpaque;
    const QRgb c0 = ProgressColors[0] | kOpaque, c1 = ProgressColors[1] | kOpaque,
               c2 = ProgressColors[2] | kOpaque;
    // The track runs over x 122..441 (282 - 160 up to 282 + 160), rows 24 and 25;
    // the bar over 320 * p / 251 rounded pixels from x = 122.
    struct Case {
        const char* name;
        UnpackProgressView view;
        std::set<QRgb> bar, track;
        int split; // first track pixel after the bar
    };
    const Case cases[] = {
        {"first archive, nothing yet", Unpacking(1, 0), {}, {c0}, 122},
        {"first archive, 126: 160.6 -> 161", Unpacking(1, 126), {c1}, {c0}, 283},
        {"second archive, 125: 159.4 -> 159", Unpacking(2, 125), {c2}, {c1}, 281},
        {"second archive done", Unpacking(2, 251), {c2}, {}, 442},
        {"beyond the maximum", Unpacking(1, 400), {c1}, {}, 442},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Render("quenwick", kReadyText, c.view);
        EXPECT_EQ(ColoursIn(img, 122, 24, c.split, 26), c.bar);
        EXPECT_EQ(ColoursIn(img, c.split, 24, 442, 26), c.track);
        EXPECT_EQ(ColoursIn(img, 121, 24, 122, 26), (std::set{black}));
        EXPECT_EQ(ColoursIn(img, 442, 24, 443, 26), (std::set{black}));
        EXPECT_EQ(ColoursIn(img, 122, 23, 442, 24), ColoursIn(Render("", ""), 122, 23, 442, 24));
        EXPECT_EQ(ColoursIn(img, 200, 26, 202, 27), (std::set{black}));
    }
    // Finished: no line at all.
    UnpackProgressView finished = Unpacking(1, 100);
    finished.finished = true;
    EXPECT_EQ(Render("a", "b", finished), Render("a", "b"));
    EXPECT_EQ(ColoursIn(Render("a", "b", finished), 200, 24, 202, 26), (std::set{black}));
    // An archive number other than 1 or 2 is a range error.
    try {
        Render("a", "b", Unpacking(3, 0));
        FAIL() << "no error";
    } catch (const QuenwickError& e) {
        EXPECT_STREQ(e.what(), kRangeCheck);
    }
}

TEST(MsgLineTest, ShowStoresTextsAndResetsAgeOnlyOnANewSecondText)
{
    MsgLineState state;
    EXPECT_EQ(state.MessageLine1, "quenwick");
    EXPECT_EQ(state.MessageLine2, kReadyText);
    EXPECT_TRUE(state.picture.isNull());

    state.MessageAge = 7;
    ShowMessageLine(state, "Unpacking images...", kReadyText);
    EXPECT_EQ(state.MessageAge, 7);
    EXPECT_EQ(state.MessageLine1, "Unpacking images...");
    ShowMessageLine(state, state.MessageLine1, "&gsearching for &yPIK");
    EXPECT_EQ(state.MessageAge, 0);
    EXPECT_EQ(state.MessageLine1, "Unpacking images...");
    EXPECT_EQ(state.MessageLine2, "&gsearching for &yPIK");
    EXPECT_EQ(state.picture, Render("Unpacking images...", "&gsearching for &yPIK"));

    // Texts taken from the state itself, even crosswise.
    ShowMessageLine(state, state.MessageLine2, state.MessageLine1);
    EXPECT_EQ(state.MessageLine1, "&gsearching for &yPIK");
    EXPECT_EQ(state.MessageLine2, "Unpacking images...");

    state.width = 300;
    EXPECT_EQ(RedrawMessageLine(state, Unpacking(1, 10)).size(), QSize(300, 50));
}

TEST(MsgLineTest, ReadyTextReturnsAtTheFiftiethTick)
{
    MsgLineState state;
    ShowMessageLine(state, "quenwick", "&gsearching for &rXYZ!");
    const QImage before = state.picture;
    for (int tick = 1; tick <= 49; ++tick)
        ASSERT_FALSE(AgeMessageLine(state)) << tick;
    EXPECT_EQ(state.MessageAge, 49);
    EXPECT_EQ(state.MessageLine2, "&gsearching for &rXYZ!");
    EXPECT_EQ(state.picture, before);

    EXPECT_TRUE(AgeMessageLine(state));
    EXPECT_EQ(state.MessageLine1, "quenwick");
    EXPECT_EQ(state.MessageLine2, kReadyText);
    EXPECT_EQ(state.MessageAge, 0); // the second text changed
    EXPECT_EQ(state.picture, Render("quenwick", kReadyText));

    // Once more 50 ticks later, with no visible change; then the age keeps growing.
    for (int tick = 1; tick <= 49; ++tick)
        ASSERT_FALSE(AgeMessageLine(state));
    EXPECT_TRUE(AgeMessageLine(state));
    EXPECT_EQ(state.MessageAge, 50);
    for (int tick = 1; tick <= 200; ++tick)
        ASSERT_FALSE(AgeMessageLine(state));
    EXPECT_EQ(state.MessageAge, 250);
}

TEST(MsgLineTest, AgingRedrawKeepsTheProgressLine)
{
    MsgLineState state;
    ShowMessageLine(state, "Unpacking images...", "x", Unpacking(1, 100));
    state.MessageAge = 49;
    EXPECT_TRUE(AgeMessageLine(state, Unpacking(1, 100)));
    EXPECT_EQ(state.picture, Render("Unpacking images...", kReadyText, Unpacking(1, 100)));
}

TEST(LogoTest, ThirtyFramesAlternatingTheTwoImages)
{
    MsgLineState state;
    for (int tick = 1; tick <= 61; ++tick) {
        const LogoStep step = AdvanceLogo(state);
        SCOPED_TRACE(tick);
        EXPECT_EQ(step.frameIndex, tick % 30);
        EXPECT_EQ(state.logoFrameIndex, tick % 30);
        EXPECT_EQ(step.front, (tick % 2) ? LogoImage::OrqCurBG : LogoImage::OrqCurFrame);
    }
}
