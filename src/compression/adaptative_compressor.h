#pragma once

#include "compression/delta_compressor.h"
#include "compression/rle_compressor.h"
#include "compression/tiff_compressor.h"

namespace quorel {

// Sends each row as the first of PackBits, run-length and delta row that stays under its limit, or else as it is.
// It keeps the seed rows itself, because every row is the seed of the next whichever method carried it.
class CAdaptativeCompressor final : public RowCompressor {
public:
    struct _TAdaptativeCompressorData : _ICompressorData {
        uint8_t seedRowFill = 0;
    };

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
    bool End() override;

private:
    bool setUp(const Block& block, const _ICompressorData* data) override;
    RowResult choose(std::span<const uint8_t> row, uint32_t plane, size_t runs);

    SeedRows m_ppSeedRows;
    std::vector<int> m_flatSeedValues; // for each plane, the one value that fills its seed row, if there is one
    CTIFFCompressor m_tiffCompressor;
    CRLECompressor m_rleCompressor;
    CDeltaCompressor m_deltaCompressor;
};

} // namespace quorel
