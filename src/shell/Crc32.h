#pragma once
// CRC32 with zlib's polynomial and conventions, as RAR archives carry it for their
// entries' data.
#include <cstddef>
#include <cstdint>

namespace qw {

// The CRC32 of size bytes at data; chain by passing the previous result as crc. Folds
// with carry-less multiplication where the processor has it (about ten times the
// speed of the table walk that serves the rest).
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

} // namespace qw
