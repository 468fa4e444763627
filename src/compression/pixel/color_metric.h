#pragma once

#include "compression/pixel/pixel_layout.h"

#include <cstdlib>

namespace quorel {

// How the filter compares and blends the pixels of one layout.
struct ColorMetric {
    static constexpr uint32_t kWeightUnit = 16;
    static constexpr uint32_t kHighSevenBits = 0xFEFEFEFE; // of each byte

    std::array<uint32_t, kPixelBytes> weights{}; // of each byte of a pixel, in sixteenths
    uint32_t mask = 0;
    uint32_t white = 0;

    static constexpr ColorMetric of(const PixelLayout& layout, PixelCoding coding)
    {
        constexpr uint32_t kRgbWeights[] = {6, 8, 4, 0};
        constexpr uint32_t kCmykWeights[] = {3, 6, 1, 6};
        ColorMetric metric{.mask = layout.mask(coding), .white = layout.white(coding)};
        for (size_t channel = 0; channel < kPixelBytes; ++channel) {
            metric.weights[layout.positions[channel]] = (layout.isRgb ? kRgbWeights : kCmykWeights)[channel];
        }
        return metric;
    }

    uint32_t distance(uint32_t a, uint32_t b) const
    {
        uint32_t sum = 0;
        for (size_t byte = 0; byte < kPixelBytes; ++byte) {
            const int difference = static_cast<uint8_t>(a >> 8 * byte) - static_cast<uint8_t>(b >> 8 * byte);
            sum += weights[byte] * std::abs(difference);
        }
        return sum / kWeightUnit;
    }

    // Byte by byte, rounded down.
    uint32_t average(uint32_t a, uint32_t b) const { return ((a & b) + (((a ^ b) & kHighSevenBits) >> 1)) & mask; }
};

} // namespace quorel
