#include "data/Text.h"

#include <array>

namespace qw {
namespace {
// Unicode code points of bytes 0x80..0x9F; 0 where the code page leaves a byte unused.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<std::size_t>(i)] == c && c != 0)
            return 0x80 + i;
    if (c >= 0x80 && c < 0xA0) {
        // An unused byte of the code page maps to the same control code point.
        int i = c - 0x80;
        if (kHigh[static_cast<std::size_t>(i)] == 0)
            return c;
    }
    return -1;
}
} // namespace

QString FromAnsi(const std::string& bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b < 0xA0) {
            char16_t u = kHigh[b - 0x80];
            out.append(QChar(u ? u : char16_t(b)));
        } else {
            out.append(QChar(char16_t(b)));
        }
    }
    return out;
}

std::string ToAnsi(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        int b = ByteOf(ch.unicode());
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool IsAnsiRepresentable(const QString& text)
{
    for (QChar ch : text)
        if (ByteOf(ch.unicode()) < 0)
            return false;
    return true;
}

std::string TrimRight(const std::string& s)
{
    std::size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ')
        --n;
    return s.substr(0, n);
}

std::string UpperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

char FoldAnsiCase(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x9A || b == 0x9C || b == 0x9E)
        return static_cast<char>(b - 0x10); // š œ ž
    if (b == 0xFF)
        return static_cast<char>(0x9F); // ÿ
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 0x20); // à..þ, not ÷
    return c;
}

} // namespace qw
