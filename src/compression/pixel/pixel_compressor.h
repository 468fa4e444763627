#pragma once

#include "compression/pixel/pixel_line.h"
#include "compression/pixel/pixel_row_encoder.h"
#include "compression/single_row_compressor.h"

#include <optional>

namespace quorel {

// Encodes rows of BGRX, XRGB, CMYK or KCMY pixels against the row before: all of Bert and Taos but the choice
// between them.
class PixelCompressor : public SingleRowCompressor {
public:
    struct SetUpData : _ICompressorData {
        std::span<uint8_t> pOutputBuffer; // the caller's, of GetMaxCompressedSize bytes; empty for one of its own
        uint8_t seedRowFill = 0;
        std::span<uint32_t> pSeedRow; // the caller's; empty for one of its own
        bool updateSeedRow = true;    // false leaves the caller's seed row alone, and unfilled
    };

    uint32_t GetMaxCompressedSize(uint32_t inputBytes) const final { return grownSize(inputBytes, kGrowthPercent); }
    RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) override;
    bool End() override;

    // CompressRow without the copy: `line` becomes the seed row, which must be the compressor's own, and the caller
    // gets the old one in exchange.
    void compressAndExchange(PixelLine& line);
    // CompressRow for a row that is known to equal the one before.
    void compressUnchanged();

    PixelCoding coding() const { return m_coding; }
    TCompressionMethod method() const;

protected:
    explicit PixelCompressor(PixelCoding coding) : m_coding(coding) {}

private:
    static constexpr uint32_t kGrowthPercent = 115;

    bool setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data) final;
    bool compressIfChanged(const uint8_t* row);

    PixelCoding m_coding;
    size_t m_width = 0;
    std::optional<PixelRowEncoder> m_encoder;
    PixelLine m_ownSeedRow;
    uint32_t* m_pSeedRow = nullptr;
    bool m_bUpdateSeedRow = true;
};

// Gives a pixel as a 2-byte difference where that fits, and loses bit 0 of blue or yellow.
class CBertCompressor final : public PixelCompressor {
public:
    struct _TBertCompressorData : SetUpData {};

    CBertCompressor() : PixelCompressor(PixelCoding::Bert) {}
};

// Lossless: gives every pixel in full, and always the last of a row.
class CTaosCompressor final : public PixelCompressor {
public:
    struct _TTaosCompressorData : SetUpData {};

    CTaosCompressor() : PixelCompressor(PixelCoding::Taos) {}
};

} // namespace quorel
