/*
 * Takes raster rows in and gives compressed rows out by way of a ring of four lines. CompressRow
 * normalizes a row into the next slot and announces it to the filter, which answers how many lines
 * are ready. GetCompressedRow encodes the oldest slot against the seed row and then frees it. A
 * caller must fetch ready rows before a fifth is pending, or the new row would overwrite the
 * oldest.
 */
#include "compression/pixel/kovra_compressor.h"

#include "compression/set_up.h"

#include <utility>

namespace quorel {

template <typename Normalizer, typename Encoder>
uint32_t KovraPipeline<Normalizer, Encoder>::GetMaxCompressedSize(uint32_t inputBytes) const
{
    return m_compressor.GetMaxCompressedSize(inputBytes);
}

template <typename Normalizer, typename Encoder>
bool KovraPipeline<Normalizer, Encoder>::Init(bool compress, const CRasterFormat& format, uint32_t totalWidth,
                                              const _ICompressorData* data)
{
    return compress && setUpOrEnd(*this, [&] { return setUp(format, totalWidth, data); });
}

template <typename Normalizer, typename Encoder>
bool KovraPipeline<Normalizer, Encoder>::setUp(const CRasterFormat& format, uint32_t totalWidth,
                                               const _ICompressorData* data)
{
    // SetUpData is nested in the template, so a record made for the other coding fails this cast,
    // as does null.
    const auto* record = dynamic_cast<const SetUpData*>(data);
    if (record == nullptr || !m_normalizer.Init(format, totalWidth, nullptr)) {
        return false;
    }
    const CRasterFormat& normalized = m_normalizer.GetNormalizedRasterFormat();

    // The encoder comes first, since it vouches for the width.
    PixelCompressor::SetUpData encoderData;
    // No output buffer or seed row is passed on, so the encoder uses its own, as
    // compressAndExchange requires.
    encoderData.seedRowFill = record->seedRowFill;
    if (!m_compressor.Init(true, normalized, totalWidth, &encoderData)) {
        return false;
    }
    for (PixelLine& line : m_pLines) {
        line = PixelLine(totalWidth);
    }
    CErnieFilter::_TErnieFilterData filterData;
    filterData.filterLevel = record->filterLevel;
    filterData.filterMode = m_compressor.coding();
    return m_filter.Init(normalized, totalWidth, m_pLines.data(), &filterData);
}

template <typename Normalizer, typename Encoder>
ICompressor::RowResult KovraPipeline<Normalizer, Encoder>::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    // The slot follows the pending lines: with m_readIndex 3 and two lines pending, (3 + 2) % 4
    // gives slot 1, and three are then pending.
    const size_t slot = (m_readIndex + m_pendingLines++) % kRingSize;
    const bool isBlank = m_normalizer.isBlank(row.data());
    if (!isBlank || !m_isBlank[slot]) {
        m_normalizer.Normalize(row.data(), m_pLines[slot].pixels());
    }
    m_isBlank[slot] = isBlank;
    return {false, static_cast<int>(m_filter.PushLine(isBlank)), m_compressor.method()};
}

template <typename Normalizer, typename Encoder>
std::span<const uint8_t> KovraPipeline<Normalizer, Encoder>::GetCompressedRow()
{
    if (m_isBlank[m_readIndex] && m_isSeedBlank) {
        m_compressor.compressUnchanged();
    } else {
        m_compressor.compressAndExchange(m_pLines[m_readIndex]);
        // The slot now holds the old seed row, so the flags change places too. A stale true here
        // would let CompressRow leave ink where a blank row belongs.
        std::swap(m_isBlank[m_readIndex], m_isSeedBlank);
    }
    m_readIndex = (m_readIndex + 1) % kRingSize;
    --m_pendingLines;
    m_filter.PopLine();
    return m_compressor.GetCompressedRow();
}

template <typename Normalizer, typename Encoder>
bool KovraPipeline<Normalizer, Encoder>::End()
{
    m_compressor.End();
    m_normalizer.End();
    m_filter.End();
    m_pLines = {};
    return true;
}

// The member bodies live in this file, so another pairing needs its own line here.
template class KovraPipeline<CBertNormalizer, CBertCompressor>;
template class KovraPipeline<CTaosNormalizer, CTaosCompressor>;

} // namespace quorel
