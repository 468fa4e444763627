#include "compression/byte/byte_compressor.h"

namespace quorel {
namespace {

// Where a plane's resolution is no multiple of the lowest, the rows come out longer than the block's, never shorter.
std::optional<RowGeometry> geometryOfTotalWidth(const CRasterFormat& format, uint32_t totalWidth)
{
    const std::optional<RowGeometry> onePixel = RowGeometry::of(format, 1);
    return onePixel ? RowGeometry::of(format, totalWidth / onePixel->totalWidth()) : std::nullopt;
}

} // namespace

bool ByteCompressor::setUp(const CRasterFormat& format, uint32_t totalWidth, const _ICompressorData* data)
{
    const std::optional<RowGeometry> geometry = geometryOfTotalWidth(format, totalWidth);
    return geometry && setUpBlock({format, totalWidth, *geometry}, data);
}

bool ByteCompressor::setUpBlock(const Block& block, const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const SetUpData*>(data);
    if (record == nullptr) {
        return false;
    }
    m_ratioLimit = record->ratioLimit;
    return setUpOutput(record->pOutputBuffer, outputBufferSize(block.geometry.longestPlaneBytes()));
}

} // namespace quorel
