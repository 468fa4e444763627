#pragma once

#include "compression/compressor.h"
#include "compression/output_bytes.h"
#include "config/model/row_geometry.h"

#include <optional>
#include <vector>

namespace quorel {

// What the compressors that work on bytes share: they take any format, and hold one encoded row at a time.
class RowCompressor : public ICompressor {
public:
    struct OutputData : _ICompressorData {
        uint32_t ratioLimit = 0;          // percent of a row's bytes at which it is abandoned; 0 for no limit
        std::span<uint8_t> pOutputBuffer; // the caller's, of outputBufferSize bytes; empty for one of its own
    };

    // Run-length coding can double a row, which is more than GetMaxCompressedSize says. The buffer holds both.
    static constexpr size_t outputBufferSize(size_t rowBytes) { return 2 * rowBytes + kSpareBytes + kOvershoot; }

    uint32_t GetMaxCompressedSize(uint32_t inputBytes) const override;
    bool Init(bool compress, const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) final;
    std::span<const uint8_t> GetCompressedRow() final;
    int GetNumCompressedAvailableRows() const final { return m_pCompressedRow ? 1 : 0; }
    bool End() override;

    bool hasLimit() const { return m_ratioLimit != 0; }

    // Whether this much output ends the attempt on a row of that size.
    bool reachesLimit(size_t output, size_t rowBytes) const
    {
        return hasLimit() && output >= uint64_t{rowBytes} * m_ratioLimit / 100;
    }

protected:
    struct Block {
        const CRasterFormat& format;
        uint32_t totalWidth;
        const RowGeometry& geometry;
    };

    // The class's own share of Init. It may throw std::bad_alloc.
    virtual bool setUp(const Block& block, const _ICompressorData* data);
    bool setUpOutput(const Block& block, const OutputData& data);

    RowResult offer(std::span<const uint8_t> encoded, TCompressionMethod method)
    {
        m_pCompressedRow = encoded;
        return {false, 1, method};
    }

    // An empty row is always within it.
    RowResult offerWithinLimit(std::span<const uint8_t> encoded, size_t countedSize, size_t rowBytes,
                               TCompressionMethod method)
    {
        if (!encoded.empty() && reachesLimit(countedSize, rowBytes)) {
            m_pCompressedRow.reset();
            return {true, 0, method};
        }
        return offer(encoded, method);
    }

    std::span<uint8_t> m_pOutputBuffer;

private:
    static constexpr size_t kSpareBytes = 100; // what GetMaxCompressedSize allows beyond its share of the row

    std::vector<uint8_t> m_ownOutputBuffer;
    std::optional<std::span<const uint8_t>> m_pCompressedRow;
    uint32_t m_ratioLimit = 0;
};

} // namespace quorel
