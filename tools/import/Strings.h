#pragma once
// Splitting texts into their pieces, shared by every part of the import.
#include <string>
#include <string_view>
#include <vector>

namespace qw::import {

// Every field between separators, empty ones kept: Split("a,,b", ",") is {"a", "", "b"},
// Split("", ",") is {""}. `sep` must not be empty.
std::vector<std::string> Split(std::string_view s, std::string_view sep);

// The non-empty pieces between separators: Words(" a  b ", ' ') is {"a", "b"}.
std::vector<std::string> Words(std::string_view s, char sep = ' ');

} // namespace qw::import
