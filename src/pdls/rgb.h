// Colours packed as a palette holds them: 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace quorel {

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
// Equals no colour.
inline constexpr uint32_t kNoColor = 0xFFFFFFFF;

constexpr uint8_t redOf(uint32_t color)
{
    return static_cast<uint8_t>(color);
}

constexpr uint8_t greenOf(uint32_t color)
{
    return static_cast<uint8_t>(color >> 8);
}

constexpr uint8_t blueOf(uint32_t color)
{
    return static_cast<uint8_t>(color >> 16);
}

constexpr uint32_t swapRedAndBlue(uint32_t color)
{
    return uint32_t{redOf(color)} << 16 | uint32_t{greenOf(color)} << 8 | blueOf(color);
}

} // namespace quorel
