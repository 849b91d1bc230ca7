#include "import/Strings.h"

#include <stdexcept>

namespace qw::import {

std::vector<std::string> Split(std::string_view s, std::string_view sep)
{
    if (sep.empty())
        throw std::invalid_argument("Split: empty separator");
    std::vector<std::string> out;
    std::size_t b = 0;
    for (std::size_t e; (e = s.find(sep, b)) != std::string_view::npos; b = e + sep.size())
        out.emplace_back(s.substr(b, e - b));
    out.emplace_back(s.substr(b));
    return out;
}

std::vector<std::string> Words(std::string_view s, char sep)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    while (b < s.size()) {
        std::size_t e = s.find(sep, b);
        if (e == std::string_view::npos)
            e = s.size();
        if (e > b)
            out.emplace_back(s.substr(b, e - b));
        b = e + 1;
    }
    return out;
}

} // namespace qw::import
