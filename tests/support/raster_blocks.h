// Raster blocks for the tests of the writers and drivers.
#pragma once

#include "config/model/raster_transfer_info.h"
#include "config/model/row_geometry.h"
#include "support/raster_formats.h"
#include "support/stream_reader.h"

namespace quorel::test {

inline _TRasterTransferInfo blockOf(const CRasterFormat& format, uint32_t width, uint32_t rows, uint32_t offX = 0,
                                    uint32_t offY = 0)
{
    return {format, {}, width, rows, width, rows, offX, offY};
}

// Plane by plane, as the job does. Each plane lies in memory of its own, so that the sanitizer sees a read past it.
template <typename Writer>
void sendRows(Writer& writer, const _TRasterTransferInfo& block, const std::vector<PixelRow>& rows)
{
    const RowGeometry geometry = RowGeometry::of(block.format, block.srcX).value();
    for (const PixelRow& row : rows) {
        for (uint32_t plane = 0; plane < geometry.planeCount(); ++plane) {
            const auto first = row.begin() + geometry.plane(plane).offset;
            writer.SendRowPlane(PixelRow(first, first + geometry.plane(plane).bytes).data(), plane);
        }
    }
}

} // namespace quorel::test
