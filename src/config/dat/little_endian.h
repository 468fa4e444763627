// The 32-bit fields of a .dat image.
#pragma once

#include <cstdint>

namespace quorel {

constexpr uint32_t loadLittleEndian32(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

constexpr void storeLittleEndian32(uint8_t* bytes, uint32_t value)
{
    for (int index = 0; index < 4; ++index) {
        bytes[index] = static_cast<uint8_t>(value >> (8 * index));
    }
}

} // namespace quorel
