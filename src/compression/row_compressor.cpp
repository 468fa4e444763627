/*
 * Manages the output buffer and the one finished row that byte-wise compressors share. Init works
 * out the row geometry, takes the caller's buffer or allocates one, and on failure calls End to
 * drop what was set up. After that, a row that is offered waits as a view until it is fetched.
 */
#include "compression/row_compressor.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quorel {
namespace {

// Where a plane's resolution is no multiple of the lowest, the rows come out longer than the block's, never shorter.
std::optional<RowGeometry> geometryOfTotalWidth(const CRasterFormat& format, uint32_t totalWidth)
{
    // The total width of one pixel tells how many pixels the whole width holds; a remainder is
    // dropped.
    const std::optional<RowGeometry> onePixel = RowGeometry::of(format, 1);
    return onePixel ? RowGeometry::of(format, totalWidth / onePixel->totalWidth()) : std::nullopt;
}

} // namespace

uint32_t RowCompressor::GetMaxCompressedSize(uint32_t inputBytes) const
{
    // Half as much again, rounded up, plus the spare bytes: 101 gives 152 + 100 = 252. In 32 bits
    // the product could overflow.
    const uint64_t size = (uint64_t{inputBytes} * 150 + 99) / 100 + kSpareBytes;
    return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

bool RowCompressor::Init(bool compress, const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data)
{
    if (!compress) {
        return false;
    }
    bool ready = false;
    try {
        const std::optional<RowGeometry> geometry = geometryOfTotalWidth(format, totalWidth);
        // The block refers to the local geometry, so setUp must not keep it beyond the call.
        ready = geometry && setUp({format, totalWidth, *geometry}, data);
    } catch (const std::bad_alloc&) {
        ready = false;
    }
    if (!ready) {
        End();
    }
    return ready;
}

std::span<const uint8_t> RowCompressor::GetCompressedRow()
{
    // Fetching empties the slot, so a second call gives an empty span and the count of available
    // rows drops to 0.
    return std::exchange(m_pCompressedRow, std::nullopt).value_or(std::span<const uint8_t>());
}

bool RowCompressor::End()
{
    m_pCompressedRow.reset();
    m_pOutputBuffer = {};
    // Assigning a new vector gives the memory back, which clear() would not do.
    m_ownOutputBuffer = std::vector<uint8_t>();
    return true;
}

bool RowCompressor::setUp(const Block& block, const _ICompressorData* data)
{
    // Null data, or data of another type, gives a null pointer here and makes Init fail.
    const auto* output = dynamic_cast<const OutputData*>(data);
    return output != nullptr && setUpOutput(block, *output);
}

bool RowCompressor::setUpOutput(const Block& block, const OutputData& data)
{
    const size_t size = outputBufferSize(block.geometry.longestPlaneBytes());
    if (size > RowGeometry::kMaxSize) {
        return false;
    }
    m_ratioLimit = data.ratioLimit;
    m_pOutputBuffer = data.pOutputBuffer;
    if (m_pOutputBuffer.empty()) {
        m_ownOutputBuffer.resize(size);
        m_pOutputBuffer = m_ownOutputBuffer;
    }
    return m_pOutputBuffer.size() >= size;
}

} // namespace quorel
