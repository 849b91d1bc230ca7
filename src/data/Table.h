#pragma once
// Fixed-size tables indexed from 1, every index range checked.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/Errors.h"

namespace qw {

template <class T, std::size_t N> struct Table1 {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }
    T& operator[](long long i)
    {
        CheckRange(i, 1, static_cast<long long>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](long long i) const
    {
        CheckRange(i, 1, static_cast<long long>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const Table1&) const = default;
};

// A square byte matrix of 251 x 251 stored row by row (the breeding tables).
struct Matrix251 {
    static constexpr int kSide = 251;
    static constexpr std::size_t kBytes = 251 * 251;
    std::array<std::uint8_t, kBytes> bytes{};

    std::uint8_t& operator()(long long row, long long col)
    {
        CheckRange(row, 1, kSide);
        CheckRange(col, 1, kSide);
        return bytes[static_cast<std::size_t>((row - 1) * kSide + (col - 1))];
    }
    std::uint8_t operator()(long long row, long long col) const
    {
        CheckRange(row, 1, kSide);
        CheckRange(col, 1, kSide);
        return bytes[static_cast<std::size_t>((row - 1) * kSide + (col - 1))];
    }
    bool operator==(const Matrix251&) const = default;
};

} // namespace qw
