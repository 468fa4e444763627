#include "compression/pixel/pixel_compressor.h"

#include "compression/output_bytes.h"
#include "config/model/row_geometry.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace quorel {
namespace {

constexpr uint64_t kSpareBytes = 100;
static_assert(kSpareBytes > kOvershoot);

uint64_t worstCase(uint64_t inputBytes)
{
    return (inputBytes * 115 + 99) / 100 + kSpareBytes;
}

bool acceptsWidth(uint64_t width)
{
    return width > 0 && worstCase(width * kPixelBytes) <= RowGeometry::kMaxSize;
}

template <typename Element>
bool isTooSmall(std::span<Element> callersBuffer, size_t size)
{
    return !callersBuffer.empty() && callersBuffer.size() < size;
}

} // namespace

uint32_t PixelCompressor::GetMaxCompressedSize(uint32_t inputBytes) const
{
    return static_cast<uint32_t>(std::min<uint64_t>(worstCase(inputBytes), UINT32_MAX));
}

TCompressionMethod PixelCompressor::method() const
{
    return m_coding == PixelCoding::Bert ? TCompressionMethod::Bert : TCompressionMethod::Taos;
}

bool PixelCompressor::Init(bool compress, const CRasterFormat& format, uint32_t totalWidth,
                           const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const SetUpData*>(data);
    const PixelLayout* layout = PixelLayout::of(format);
    if (!compress || record == nullptr || layout == nullptr || !acceptsWidth(totalWidth)) {
        return false;
    }

    const size_t outputSize = worstCase(totalWidth * kPixelBytes);
    if (isTooSmall(record->pOutputBuffer, outputSize) || isTooSmall(record->pSeedRow, totalWidth)) {
        return false;
    }

    m_width = totalWidth;
    m_pOutputBuffer = record->pOutputBuffer.data();
    m_pSeedRow = record->pSeedRow.data();
    m_bUpdateSeedRow = record->pSeedRow.empty() || record->updateSeedRow;
    try {
        m_encoder.emplace(*layout, m_coding, m_width);
        if (record->pOutputBuffer.empty()) {
            m_ownOutputBuffer.resize(outputSize);
            m_pOutputBuffer = m_ownOutputBuffer.data();
        }
        if (record->pSeedRow.empty()) {
            m_ownSeedRow = PixelLine(m_width);
            m_pSeedRow = m_ownSeedRow.pixels();
        }
    } catch (const std::bad_alloc&) {
        End();
        return false;
    }

    if (m_bUpdateSeedRow) {
        std::fill_n(m_pSeedRow, m_width, record->seedRowFill * 0x01010101U & layout->mask(m_coding));
    }
    return true;
}

ICompressor::RowResult PixelCompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    if (compressIfChanged(row.data()) && m_bUpdateSeedRow) {
        m_encoder->copyChanges(row.data(), m_pSeedRow);
    }
    return {false, 1, method()};
}

void PixelCompressor::compressAndExchange(PixelLine& line)
{
    compressIfChanged(reinterpret_cast<const uint8_t*>(line.pixels()));
    std::swap(line, m_ownSeedRow);
    m_pSeedRow = m_ownSeedRow.pixels();
}

void PixelCompressor::compressUnchanged()
{
    m_compressedLength = m_encoder->encodeUnchanged(m_pSeedRow, m_pOutputBuffer) - m_pOutputBuffer;
}

bool PixelCompressor::compressIfChanged(const uint8_t* row)
{
    if (std::memcmp(row, m_pSeedRow, m_width * kPixelBytes) == 0) {
        compressUnchanged();
        return false;
    }
    m_compressedLength = m_encoder->encode(row, m_pSeedRow, m_pOutputBuffer) - m_pOutputBuffer;
    return true;
}

std::span<const uint8_t> PixelCompressor::GetCompressedRow()
{
    return {m_pOutputBuffer, std::exchange(m_compressedLength, std::nullopt).value_or(0)};
}

bool PixelCompressor::End()
{
    m_encoder.reset();
    m_ownOutputBuffer = std::vector<uint8_t>();
    m_ownSeedRow = PixelLine();
    m_pOutputBuffer = nullptr;
    m_pSeedRow = nullptr;
    m_compressedLength.reset();
    return true;
}

} // namespace quorel
