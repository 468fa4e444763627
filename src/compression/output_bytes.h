// Writing an encoded row in steps of a fixed size, which is much faster than stopping at the exact byte. What is
// written too much is overwritten by the next item, or falls into the buffer's kOvershoot.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace quorel {

inline constexpr size_t kOvershoot = 64;

// In a chain of count bytes, this one says that another follows.
inline constexpr size_t kChainStep = 255;

// Two bytes as they lie in memory.
constexpr uint16_t pairOf(size_t first, uint8_t second)
{
    static_assert(std::endian::native == std::endian::little);
    return static_cast<uint16_t>(second << 8 | first);
}

// Each of these gives the end of what it was asked to write.

inline uint8_t* putPair(uint8_t* out, size_t first, uint8_t second)
{
    out[0] = static_cast<uint8_t>(first);
    out[1] = second;
    return out + 2;
}

inline uint8_t* putPairs(uint8_t* out, size_t count, uint8_t first, uint8_t second)
{
    const uint64_t four = pairOf(first, second) * uint64_t{0x0001'0001'0001'0001};
    const std::array pairs{four, four, four, four};
    uint8_t* const end = out + 2 * count;
    do {
        std::memcpy(out, pairs.data(), sizeof pairs);
        out += sizeof pairs;
    } while (out < end);
    return end;
}

// What a count has beyond its field in the command byte: a byte of kChainStep for each whole one, then the remainder.
inline uint8_t* putChain(uint8_t* out, size_t rest)
{
    const size_t steps = rest / kChainStep;
    putPairs(out, (steps + 1) / 2, kChainStep, kChainStep);
    out[steps] = static_cast<uint8_t>(rest % kChainStep);
    return out + steps + 1;
}

// Reads nothing beyond the row.
template <size_t kStep>
uint8_t* putBytes(uint8_t* out, std::span<const uint8_t> row, size_t from, size_t count)
{
    static_assert(kStep <= kOvershoot);
    if (from + count + kStep > row.size()) [[unlikely]] {
        return std::copy_n(&row[from], count, out);
    }
    size_t copied = 0;
    do {
        std::memcpy(out + copied, &row[from + copied], kStep);
        copied += kStep;
    } while (copied < count);
    return out + count;
}

} // namespace quorel
