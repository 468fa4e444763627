#pragma once

#include "compression/output_bytes.h"
#include "compression/single_row_compressor.h"
#include "config/model/row_geometry.h"

namespace quorel {

// What the compressors that work on bytes share: they take any format, and can give a row up at a ratio limit.
class ByteCompressor : public SingleRowCompressor {
public:
    struct SetUpData : _ICompressorData {
        uint32_t ratioLimit = 0;          // percent of a row's bytes at which it is abandoned; 0 for no limit
        std::span<uint8_t> pOutputBuffer; // the caller's, of outputBufferSize bytes; empty for one of its own
    };

    // Run-length coding can double a row, which is more than GetMaxCompressedSize says. The buffer holds both.
    static constexpr size_t outputBufferSize(size_t rowBytes) { return 2 * rowBytes + kSpareBytes + kOvershoot; }

    uint32_t GetMaxCompressedSize(uint32_t inputBytes) const final { return grownSize(inputBytes, kGrowthPercent); }

    bool hasLimit() const { return m_ratioLimit != 0; }

    size_t limitFor(size_t rowBytes) const { return uint64_t{rowBytes} * m_ratioLimit / 100; }

    // Whether this much output ends the attempt on a row of that size.
    bool reachesLimit(size_t output, size_t rowBytes) const { return hasLimit() && output >= limitFor(rowBytes); }

protected:
    struct Block {
        const CRasterFormat& format;
        uint32_t totalWidth;
        const RowGeometry& geometry;
    };

    // The rest of setUp, once the sizes of the rows are known.
    virtual bool setUpBlock(const Block& block, const _ICompressorData* data);

    // An empty row is always within it.
    RowResult offerWithinLimit(std::span<const uint8_t> encoded, size_t countedSize, size_t rowBytes,
                               TCompressionMethod method)
    {
        return !encoded.empty() && reachesLimit(countedSize, rowBytes) ? abandon(method) : offer(encoded, method);
    }

private:
    static constexpr uint32_t kGrowthPercent = 150;

    bool setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) final;

    uint32_t m_ratioLimit = 0;
};

} // namespace quorel
