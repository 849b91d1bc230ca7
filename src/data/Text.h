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
// The capital of a Windows-1252 letter above ASCII (0xE9 'é' -> 0xC9 'É', 0x9A 'š' ->
// 0x8A 'Š', 0xFF 'ÿ' -> 0x9F 'Ÿ'); any other byte, ASCII included, is returned as it is.
char FoldAnsiCase(char c);

} // namespace qw
