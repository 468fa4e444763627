#include "compression/single_row_compressor.h"

#include "compression/set_up.h"
#include "config/model/row_geometry.h"

#include <algorithm>
#include <utility>

namespace quorel {

bool SingleRowCompressor::Init(bool compress, const CRasterFormat& format, uint32_t totalWidth,
                               const _ICompressorData* data)
{
    return compress && setUpOrEnd(*this, [&] { return setUp(format, totalWidth, data); });
}

std::span<const uint8_t> SingleRowCompressor::GetCompressedRow()
{
    return std::exchange(m_pCompressedRow, std::nullopt).value_or(std::span<const uint8_t>());
}

bool SingleRowCompressor::End()
{
    m_pCompressedRow.reset();
    m_pOutputBuffer = {};
    m_ownOutputBuffer = std::vector<uint8_t>();
    return true;
}

uint32_t SingleRowCompressor::grownSize(uint64_t inputBytes, uint32_t percent)
{
    const uint64_t size = (inputBytes * percent + 99) / 100 + kSpareBytes;
    return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

bool SingleRowCompressor::setUpOutput(std::span<uint8_t> callersBuffer, size_t size)
{
    if (size > RowGeometry::kMaxSize) {
        return false;
    }
    m_pOutputBuffer = callersBuffer;
    if (m_pOutputBuffer.empty()) {
        m_ownOutputBuffer.resize(size);
        m_pOutputBuffer = m_ownOutputBuffer;
    }
    return m_pOutputBuffer.size() >= size;
}

} // namespace quorel
