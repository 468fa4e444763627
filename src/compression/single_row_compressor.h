#pragma once

#include "compression/compressor.h"

#include <optional>
#include <vector>

namespace quorel {

// What all compressors but the Kovra pipelines share: they encode a row at once, and hold it until it is fetched.
class SingleRowCompressor : public ICompressor {
public:
    bool Init(bool compress, const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) final;
    std::span<const uint8_t> GetCompressedRow() final;
    int GetNumCompressedAvailableRows() const final { return m_pCompressedRow ? 1 : 0; }
    bool End() override;

protected:
    static constexpr uint32_t kSpareBytes = 100;

    // That many percent of the input, rounded up, and kSpareBytes. It stops at UINT32_MAX.
    static uint32_t grownSize(uint64_t inputBytes, uint32_t percent);

    // The class's own share of Init. It may throw std::bad_alloc.
    virtual bool setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) = 0;

    // Takes the caller's buffer, or makes one if that is empty. False if it is too small, or `size` too large.
    bool setUpOutput(std::span<uint8_t> callersBuffer, size_t size);

    RowResult offer(std::span<const uint8_t> encoded, TCompressionMethod method)
    {
        m_pCompressedRow = encoded;
        return {false, 1, method};
    }

    RowResult abandon(TCompressionMethod method)
    {
        m_pCompressedRow.reset();
        return {true, 0, method};
    }

    std::span<uint8_t> m_pOutputBuffer;

private:
    std::vector<uint8_t> m_ownOutputBuffer;
    std::optional<std::span<const uint8_t>> m_pCompressedRow;
};

} // namespace quorel
