// The CRC32 that checks archive entries: the folded form for long runs and the table
// walk for the rest give zlib's CRC at every length and alignment, chained or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "RarPack.h"
#include "shell/Crc32.h"

namespace {

TEST(Crc32, MatchesTheBytewiseCrcAtEveryLengthAlignmentAndStart)
{
    EXPECT_EQ(qw::Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(qw::Crc32(nullptr, 0), 0u);

    std::mt19937 random(7);
    std::vector<unsigned char> bytes(4096 + 64);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    int wrong = 0;
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t size = 0; size <= 600; ++size) {
            const std::uint32_t start = static_cast<std::uint32_t>(random());
            wrong += qw::Crc32(bytes.data() + offset, size, start) !=
                     rarpack::Crc32(bytes.data() + offset, size, start);
        }
    EXPECT_EQ(wrong, 0);
    // A long run, whole and in pieces that do not fall on 16-byte steps.
    const std::uint32_t whole = rarpack::Crc32(bytes.data(), bytes.size());
    EXPECT_EQ(qw::Crc32(bytes.data(), bytes.size()), whole);
    std::uint32_t chained = 0;
    for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 + 1)
        chained = qw::Crc32(bytes.data() + at, std::min(step, bytes.size() - at), chained);
    EXPECT_EQ(chained, whole);
    // All ones and all zeros, where a wrong fold constant would show at once.
    for (unsigned char fill : {0x00, 0xFF}) {
        std::vector<unsigned char> run(1000, fill);
        EXPECT_EQ(qw::Crc32(run.data(), run.size()), rarpack::Crc32(run.data(), run.size()))
            << int(fill);
    }
}

} // namespace
