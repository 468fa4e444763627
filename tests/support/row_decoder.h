#pragma once

#include "config/model/raster_format.h"
#include "support/pixel_decoder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorel::test {

using Bytes = std::vector<uint8_t>;

// Decodes the rows of one plane as a printer does: each row, however it came, is the seed of the next.
// It shares no code with the compressors.
class RowDecoder {
public:
    // Bert and Taos rows come out with their bytes in the order of `pixelLetters`: "RGB", "BGRX", "KCMY" and so on.
    RowDecoder(size_t rowBytes, uint8_t seedFill, std::string_view pixelLetters = "BGRX")
        : m_row(rowBytes, seedFill), m_pixels(pixelLetters)
    {}

    // `method` is the one that the compressor reported. Throws std::runtime_error for a malformed row.
    const Bytes& decode(TCompressionMethod method, std::span<const uint8_t> encoded);

private:
    Bytes m_row;
    PixelDecoder m_pixels;
};

} // namespace quorel::test
