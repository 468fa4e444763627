#pragma once

#include "config/model/raster_format.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorel::test {

using Bytes = std::vector<uint8_t>;

// Decodes the rows of one plane as a printer does: each row, however it came, is the seed of the next.
// It shares no code with the compressors.
class RowDecoder {
public:
    RowDecoder(size_t rowBytes, uint8_t seedFill) : m_row(rowBytes, seedFill) {}

    // `method` is the one that the compressor reported. Throws std::runtime_error for a malformed row.
    const Bytes& decode(TCompressionMethod method, std::span<const uint8_t> encoded);

private:
    Bytes m_row;
};

} // namespace quorel::test
