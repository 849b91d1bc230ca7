#pragma once
// The program names files with its own path texts ("Data\Crystal\~~~~0025.bmp",
// relative to the current directory); these two functions are the one place where
// they meet the file system's form ("Data/Crystal/~~~~0025.bmp").
#include <string>

namespace qw {

std::string ToFsPath(const std::string& programPath); // '\' -> '/'
std::string ToProgramPath(const std::string& fsPath); // '/' -> '\'
// ZeroPaddedNumber(number, width): the decimal number with leading zeros to width.
std::string ZeroPaddedNumber(long long number, int width);

} // namespace qw
