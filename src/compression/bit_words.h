// The scans note one flag for each byte, pixel or column, in words whose lowest bit is the leftmost.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorel {

inline constexpr size_t kWordBits = 64;

// `count` is below kWordBits.
constexpr uint64_t lowBits(size_t count)
{
    return (uint64_t{1} << count) - 1;
}

// For each flag, the one that lies `distance` to its left, which may be in the word before.
constexpr uint64_t bitsToTheLeft(uint64_t bits, uint64_t before, size_t distance)
{
    return bits << distance | before >> (kWordBits - distance);
}

// Clears the lowest set bit and gives its place. If there is none it gives the top place, which takes no branch.
constexpr size_t takeLowestBit(uint64_t& bits)
{
    const size_t place = std::countr_zero(bits | uint64_t{1} << (kWordBits - 1));
    bits &= bits - 1;
    return place;
}

} // namespace quorel
