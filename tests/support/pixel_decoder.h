#pragma once

#include "config/model/raster_format.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace quorel::test {

// Decodes Bert and Taos rows. It shares no code with the compressors.
class PixelDecoder {
public:
    // The letters name the bytes of a decoded pixel: "RGB", "BGRX", "KCMY" and so on.
    explicit PixelDecoder(std::string_view letters) : m_letters(letters) {}

    // Turns the seed row into the next row. Pad bytes come out as 0, and so does the bit that Bert drops.
    // Throws std::runtime_error for a malformed row.
    void apply(TCompressionMethod method, std::span<const uint8_t> encoded, std::span<uint8_t> row);

private:
    std::string m_letters;
    std::optional<std::array<int, 4>> m_cachedColor;
};

} // namespace quorel::test
