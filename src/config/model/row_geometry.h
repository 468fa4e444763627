#pragma once

#include "config/model/raster_format.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorel {

// The sizes of one row of a raster block, plane by plane. Worked out once, where the block starts; every size in
// it fits 31 bits, so the row loops can trust it.
class RowGeometry {
public:
    struct Plane {
        uint32_t width;  // pixels at the plane's own resolution
        uint32_t bits;   // per pixel
        uint32_t bytes;  // (width * bits + 8 * alignment - 1) / 8, which need not be a multiple of the alignment
        uint32_t offset; // of the plane in a row that holds all planes, one after the other
    };

    static constexpr uint64_t kMaxSize = INT32_MAX;

    // `width` counts pixels at the format's lowest horizontal resolution. Nothing for a width, a resolution or an
    // alignment of 0, for a format without planes, and for a row that is too large.
    static std::optional<RowGeometry> of(const CRasterFormat& format, uint64_t width);

    uint32_t width() const { return m_width; }
    uint32_t totalWidth() const { return m_totalWidth; } // the planes' widths together
    uint32_t rowBytes() const { return m_rowBytes; }     // the planes' bytes together
    uint32_t longestPlaneBytes() const { return std::ranges::max(m_planes, {}, &Plane::bytes).bytes; }
    uint32_t planeCount() const { return static_cast<uint32_t>(m_planes.size()); }
    const Plane& plane(uint32_t number) const { return m_planes[number]; }
    const std::vector<Plane>& planes() const { return m_planes; }

private:
    uint32_t m_width = 0;
    uint32_t m_totalWidth = 0;
    uint32_t m_rowBytes = 0;
    std::vector<Plane> m_planes;
};

} // namespace quorel
