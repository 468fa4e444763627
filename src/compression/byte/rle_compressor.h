#pragma once

#include "compression/byte/byte_compressor.h"

namespace quorel {

// Run-length coding: pairs (count, value), each standing for count + 1 copies of the value.
class CRLECompressor final : public ByteCompressor {
public:
    struct _TRLECompressorData : SetUpData {};

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
};

} // namespace quorel
