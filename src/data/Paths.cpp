#include "data/Paths.h"

#include <algorithm>

namespace qw {

std::string ToFsPath(const std::string& programPath)
{
    std::string s = programPath;
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string ToProgramPath(const std::string& fsPath)
{
    std::string s = fsPath;
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

std::string ZeroPaddedNumber(long long number, int width)
{
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

} // namespace qw
