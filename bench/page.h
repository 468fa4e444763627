#pragma once

#include "config/model/raster_format.h"
#include "config/model/row_geometry.h"
#include "pictures.h"

#include <span>

namespace quorel::bench {

enum class Layout {
    RGB,
    BGRX,
    KCMY, // four halftoned planes of one bit
};

std::string_view nameOf(Layout layout);

// A picture as the rows that a host hands over.
struct Page {
    CRasterFormat format; // names no compression
    RowGeometry geometry;
    std::vector<uint8_t> bytes;

    // All of its planes, one after the other.
    std::span<const uint8_t> row(int y) const
    {
        return std::span(bytes).subspan(size_t{geometry.rowBytes()} * y, geometry.rowBytes());
    }
};

// Made on first use and then kept.
const Page& pageOf(Picture picture, Layout layout);

} // namespace quorel::bench
