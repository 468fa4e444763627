#pragma once

#include "compression/byte/byte_compressor.h"

namespace quorel {

// For each plane, the row that the printer received last.
using SeedRows = std::vector<std::vector<uint8_t>>;

SeedRows makeSeedRows(const RowGeometry& geometry, uint8_t fill);

// Delta row: commands that each skip bytes equal to the seed row's and then replace 1 to 8.
class CDeltaCompressor final : public ByteCompressor {
public:
    struct _TDeltaCompressorData : SetUpData {
        uint8_t seedRowFill = 0;
        SeedRows* pSeedRows = nullptr; // the caller's, made by makeSeedRows; null for rows of its own
        bool updateSeedRows = true;    // false leaves filling and updating the caller's rows to the caller
    };

    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
    bool End() override;

private:
    bool setUpBlock(const Block& block, const _ICompressorData* data) override;

    SeedRows m_ownSeedRows;
    SeedRows* m_ppSeedRows = nullptr;
    bool m_bUpdateSeedRows = false;
};

} // namespace quorel
