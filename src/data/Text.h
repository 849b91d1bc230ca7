#pragma once
// Single-byte Windows-1252 text, kept as bytes in the logic and converted at the Qt
// boundary. Bytes 0x80..0x9F use the code page's own table; the rest is Latin-1.
#include <QString>
#include <string>

namespace qw {

QString FromAnsi(const std::string& bytes);
// Characters the code page cannot hold become '?'.
std::string ToAnsi(const QString& text);
// True when every character of the text has a Windows-1252 byte.
bool IsAnsiRepresentable(const QString& text);

std::string TrimRight(const std::string& s); // removes trailing characters <= ' '
std::string UpperAscii(std::string s);

} // namespace qw
