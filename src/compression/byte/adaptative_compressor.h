#pragma once

#include "compression/byte/delta_compressor.h"
#include "compression/byte/rle_compressor.h"
#include "compression/byte/tiff_compressor.h"

namespace quorel {

// Sends each row as the first of PackBits, run-length and delta row that stays under its limit, or else as it is.
// It keeps the seed rows itself, because every row is the seed of the next whichever method carried it.
class CAdaptativeCompressor final : public ByteCompressor {
public:
    struct _TAdaptativeCompressorData : _ICompressorData {
        uint8_t seedRowFill = 0;
    };

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
    bool End() override;

private:
    // This saves work and has no bearing on the output.
    struct LastRow {
        TCompressionMethod method = TCompressionMethod::Unencoded;
        bool flat = false; // one value fills the seed row
    };

    bool setUpBlock(const Block& block, const _ICompressorData* data) override;
    RowResult choose(std::span<const uint8_t> row, uint32_t plane, bool flat);

    SeedRows m_ppSeedRows;
    std::vector<LastRow> m_lastRows; // one for each plane
    CTIFFCompressor m_tiffCompressor;
    CRLECompressor m_rleCompressor;
    CDeltaCompressor m_deltaCompressor;
};

} // namespace quorel
