/*
 * Encodes each row against a seed row, which then normally takes on the new row's pixels.
 * CompressRow copies the changes into the seed row, while compressAndExchange swaps whole lines
 * instead. Both first compare the rows, so that an unchanged one takes the short path. The seed
 * row may belong to the caller or to the compressor.
 */
#include "compression/pixel/pixel_compressor.h"

#include "compression/output_bytes.h"

#include <cstring>
#include <utility>

namespace quorel {

TCompressionMethod PixelCompressor::method() const
{
    return m_coding == PixelCoding::Bert ? TCompressionMethod::Bert : TCompressionMethod::Taos;
}

ICompressor::RowResult PixelCompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    // copyChanges reads the scan that EncodeRow has just left, so it may run only when the row was
    // really encoded. An equal row needs no copy.
    if (compressIfChanged(row.data()) && m_bUpdateSeedRow) {
        m_encoder->copyChanges(row.data(), m_pSeedRow);
    }
    return {false, 1, method()};
}

void PixelCompressor::compressAndExchange(PixelLine& line)
{
    compressIfChanged(reinterpret_cast<const uint8_t*>(line.pixels()));
    std::swap(line, m_ownSeedRow);
    // The swap has moved the storage, so the pointer must be taken afresh.
    m_pSeedRow = m_ownSeedRow.pixels();
}

void PixelCompressor::compressUnchanged()
{
    uint8_t* const out = m_pOutputBuffer.data();
    offer({out, m_encoder->encodeUnchanged(m_pSeedRow, out)}, method());
}

bool PixelCompressor::compressIfChanged(const uint8_t* row)
{
    if (std::memcmp(row, m_pSeedRow, m_width * kPixelBytes) == 0) {
        compressUnchanged();
        return false;
    }
    uint8_t* const out = m_pOutputBuffer.data();
    offer({out, m_encoder->EncodeRow(row, m_pSeedRow, out)}, method());
    return true;
}

bool PixelCompressor::End()
{
    m_encoder.reset();
    m_ownSeedRow = PixelLine();
    m_pSeedRow = nullptr;
    return SingleRowCompressor::End();
}

bool PixelCompressor::setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data)
{
    static_assert(kSpareBytes > kOvershoot);
    const auto* record = dynamic_cast<const SetUpData*>(data);
    const PixelLayout* layout = PixelLayout::of(format);
    // A width of 0 is refused because the encoder computes width - 1. The product is taken in 64
    // bits, since 2^30 pixels already make 2^32 bytes.
    if (record == nullptr || layout == nullptr || totalWidth == 0 ||
        !setUpOutput(record->pOutputBuffer, grownSize(uint64_t{totalWidth} * kPixelBytes, kGrowthPercent))) {
        return false;
    }
    m_width = totalWidth;
    m_encoder.emplace(*layout, m_coding, m_width);

    // Only a caller's seed row can stay fixed; the compressor's own is updated whatever the record
    // says.
    m_bUpdateSeedRow = record->pSeedRow.empty() || record->updateSeedRow;
    m_pSeedRow = record->pSeedRow.data();
    if (record->pSeedRow.empty()) {
        m_ownSeedRow = PixelLine(m_width);
        m_pSeedRow = m_ownSeedRow.pixels();
    } else if (record->pSeedRow.size() < m_width) {
        return false;
    }
    if (m_bUpdateSeedRow) {
        m_encoder->InitSeedRow(m_pSeedRow, record->seedRowFill);
    }
    return true;
}

} // namespace quorel
