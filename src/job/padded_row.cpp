#include "job/padded_row.h"

#include <cstring>

namespace quorel {

PaddedRow::PaddedRow(const RowGeometry& given, const RowGeometry& padded, uint8_t fill)
    : m_bytes(padded.rowBytes(), fill), m_fill(fill)
{
    for (uint32_t number = 0; number < given.planeCount(); ++number) {
        const RowGeometry::Plane& plane = given.plane(number);
        const uint64_t bits = uint64_t{plane.width} * plane.bits;
        m_planes.push_back({plane.offset, padded.plane(number).offset, static_cast<uint32_t>(bits / 8),
                            static_cast<uint8_t>(0xFF00 >> bits % 8)});
    }
}

const uint8_t* PaddedRow::pad(const uint8_t* row)
{
    for (const Plane& plane : m_planes) {
        const uint8_t* from = row + plane.from;
        uint8_t* to = m_bytes.data() + plane.to;
        std::memcpy(to, from, plane.wholeBytes);
        if (const uint8_t mask = plane.lastByteMask; mask != 0) {
            to[plane.wholeBytes] = static_cast<uint8_t>((from[plane.wholeBytes] & mask) | (m_fill & ~mask));
        }
    }
    return m_bytes.data();
}

} // namespace quorel
