#pragma once

#include "compression/byte/byte_compressor.h"

namespace quorel {

// PackBits: literals of 1 to 128 bytes after the byte (length - 1), and runs of 2 to 128 as (1 - length, value).
// The printer fills a short row with zeros, so a run of them that ends the row is left out.
class CTIFFCompressor final : public ByteCompressor {
public:
    struct _TTIFFCompressorData : SetUpData {};

    // That of a row without runs: a count byte for each literal.
    static size_t longestEncodingOf(size_t rowBytes);

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;

    // The same without a scan, for a row whose bytes are known to be all equal.
    RowResult compressFlatRow(std::span<const uint8_t> row);
};

} // namespace quorel
