#pragma once

#include "config/model/row_geometry.h"

#include <cstdint>
#include <vector>

namespace quorel {

// Widens a block's rows with white, plane by plane: tail gating prints them across the whole media.
class PaddedRow {
public:
    // Two geometries of one format; `padded` is at least as wide as `given`.
    PaddedRow(const RowGeometry& given, const RowGeometry& padded, uint8_t fill);

    // Reads the pixels of `row` and nothing after them. The result is valid until the next call.
    const uint8_t* pad(const uint8_t* row);

private:
    struct Plane {
        uint32_t from;
        uint32_t to;
        uint32_t wholeBytes;
        uint8_t lastByteMask; // the pixels in the byte after those
    };

    std::vector<Plane> m_planes;
    std::vector<uint8_t> m_bytes; // filled once: every row overwrites the same bits
    uint8_t m_fill;
};

} // namespace quorel
