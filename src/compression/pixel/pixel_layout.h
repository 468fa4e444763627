// The four 32-bit pixel formats, as the numbers in which they differ. A pixel is one little-endian word.
#pragma once

#include "config/model/raster_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorel {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

inline constexpr size_t kPixelBytes = sizeof(uint32_t);

// Bert does not carry bit 0 of blue or yellow; Taos carries every colour bit.
enum class PixelCoding { Bert, Taos };

struct PixelLayout {
    static constexpr size_t kBlueOrYellow = 2; // in `positions`
    static constexpr size_t kPadOrBlack = 3;

    bool isRgb;
    std::array<uint8_t, kPixelBytes> positions; // the bytes that hold R, G, B and the pad, or C, M, Y and K

    // Null for any other format.
    static const PixelLayout* of(const CRasterFormat& format);

    constexpr size_t channelCount() const { return isRgb ? 3 : 4; }

    // The bits of a pixel that the coding carries.
    constexpr uint32_t mask(PixelCoding coding) const
    {
        const uint32_t pad = isRgb ? 0xFFU << 8 * positions[kPadOrBlack] : 0;
        const uint32_t dropped = coding == PixelCoding::Bert ? 1U << 8 * positions[kBlueOrYellow] : 0;
        return ~(pad | dropped);
    }

    constexpr uint32_t white(PixelCoding coding) const { return isRgb ? mask(coding) : 0; }
};

inline constexpr PixelLayout kLayoutBGRX{true, {2, 1, 0, 3}};
inline constexpr PixelLayout kLayoutXRGB{true, {1, 2, 3, 0}};
inline constexpr PixelLayout kLayoutCMYK{false, {0, 1, 2, 3}};
inline constexpr PixelLayout kLayoutKCMY{false, {1, 2, 3, 0}};

// Pixel x of a row that may lie at any alignment.
inline uint32_t pixelAt(const uint8_t* row, size_t x)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * kPixelBytes, kPixelBytes);
    return pixel;
}

} // namespace quorel
