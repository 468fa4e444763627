#pragma once

#include "compression/row_compressor.h"

namespace quorel {

// Run-length coding: pairs (count, value), each standing for count + 1 copies of the value.
class CRLECompressor final : public RowCompressor {
public:
    struct _TRLECompressorData : OutputData {};

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
};

} // namespace quorel
