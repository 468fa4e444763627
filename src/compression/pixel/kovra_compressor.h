#pragma once

#include "compression/pixel/ernie_filter.h"
#include "compression/pixel/normalizer.h"
#include "compression/pixel/pixel_compressor.h"

namespace quorel {

// Normalizes rows of 24- or 32-bit pixels, filters them four at a time and encodes them. The one to three rows that
// are left at a block's end go out unfiltered.
template <typename Normalizer, typename Encoder>
class KovraPipeline : public ICompressor {
public:
    struct SetUpData : _ICompressorData {
        uint8_t seedRowFill = 0;
        uint32_t filterLevel = 0;
    };

    uint32_t GetMaxCompressedSize(uint32_t inputBytes) const override;
    bool Init(bool compress, const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) override;
    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
    std::span<const uint8_t> GetCompressedRow() override;
    int GetNumCompressedAvailableRows() const override { return m_pendingLines; }
    bool End() override;

private:
    static constexpr size_t kRingSize = CErnieFilter::kLinesPerBand;

    bool setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data);

    std::array<PixelLine, kRingSize> m_pLines;
    size_t m_readIndex = 0;
    int m_pendingLines = 0;
    // Much of a page is blank. A blank row is not written over a blank line, nor compared with a blank seed row.
    std::array<bool, kRingSize> m_isBlank{};
    bool m_isSeedBlank = false;
    Normalizer m_normalizer;
    CErnieFilter m_filter;
    Encoder m_compressor;
};

extern template class KovraPipeline<CBertNormalizer, CBertCompressor>;
extern template class KovraPipeline<CTaosNormalizer, CTaosCompressor>;

// The printer sees Bert rows.
class CKovraCompressor final : public KovraPipeline<CBertNormalizer, CBertCompressor> {
public:
    struct _TKovraCompressorData : SetUpData {};
};

// The printer sees Taos rows.
class CKovra2Compressor final : public KovraPipeline<CTaosNormalizer, CTaosCompressor> {
public:
    struct _TKovra2CompressorData : SetUpData {};
};

} // namespace quorel
