#include "compression/pixel/kovra_compressor.h"

#include <new>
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
    const auto* record = dynamic_cast<const SetUpData*>(data);
    if (record == nullptr || !m_normalizer.Init(format, totalWidth, nullptr)) {
        return false;
    }
    const CRasterFormat& normalized = m_normalizer.GetNormalizedRasterFormat();
    PixelCompressor::SetUpData encoderData;
    encoderData.seedRowFill = record->seedRowFill;
    CErnieFilter::_TErnieFilterData filterData;
    filterData.filterLevel = record->filterLevel;
    filterData.filterMode = m_compressor.coding();

    // The encoder comes first, since it vouches for the width.
    if (m_compressor.Init(compress, normalized, totalWidth, &encoderData) && allocateLines(totalWidth) &&
        m_filter.Init(normalized, totalWidth, m_pLines.data(), &filterData)) {
        return true;
    }
    End();
    return false;
}

template <typename Normalizer, typename Encoder>
bool KovraPipeline<Normalizer, Encoder>::allocateLines(uint32_t width)
{
    try {
        for (PixelLine& line : m_pLines) {
            line = PixelLine(width);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

template <typename Normalizer, typename Encoder>
ICompressor::RowResult KovraPipeline<Normalizer, Encoder>::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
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

template class KovraPipeline<CBertNormalizer, CBertCompressor>;
template class KovraPipeline<CTaosNormalizer, CTaosCompressor>;

} // namespace quorel
