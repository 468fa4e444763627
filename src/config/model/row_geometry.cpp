#include "config/model/row_geometry.h"

namespace quorel {

std::optional<RowGeometry> RowGeometry::of(const CRasterFormat& format, uint64_t width)
{
    const uint32_t lowestResolution = format.GetMinHorizontalResolution();
    const uint32_t planeCount = format.GetNumPlanes();
    if (width == 0 || width > kMaxSize || lowestResolution == 0 || format.alignment == 0 || planeCount == 0) {
        return std::nullopt;
    }

    RowGeometry geometry;
    geometry.m_width = static_cast<uint32_t>(width);
    for (uint32_t plane = 0; plane < planeCount; ++plane) {
        uint32_t hres = 0;
        uint32_t vres = 0;
        format.GetPlaneResolution(plane, hres, vres);
        const uint64_t planeWidth = width * hres / lowestResolution;
        if (geometry.m_totalWidth + planeWidth > kMaxSize) {
            return std::nullopt;
        }
        const uint32_t bits = format.GetPlaneBits(plane);
        const uint64_t bytes = (planeWidth * bits + uint64_t{8} * format.alignment - 1) / 8;
        if (geometry.m_rowBytes + bytes > kMaxSize) {
            return std::nullopt;
        }
        const Plane sizes{static_cast<uint32_t>(planeWidth), bits, static_cast<uint32_t>(bytes), geometry.m_rowBytes};
        geometry.m_planes.push_back(sizes);
        geometry.m_totalWidth += sizes.width;
        geometry.m_rowBytes += sizes.bytes;
    }
    return geometry;
}

} // namespace quorel
