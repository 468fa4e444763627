#pragma once

#include "compression/pixel/pixel_layout.h"
#include "compression/simd/pixel_kernels.h"

namespace quorel {

// The command frame that Bert and Taos share. A command passes over pixels that equal the seed row, then gives a run
// of one pixel or a literal of several:
//
//   command byte   bit 7: a run; bits 6-5: where the first pixel comes from; 4-3: pixels passed over; 2-0: length
//   the rest of the count of pixels passed over, when its field is full
//   the pixels' data, and the rest of the length when its field is full
class PixelRowEncoder {
public:
    // Throws std::bad_alloc.
    PixelRowEncoder(const PixelLayout& layout, PixelCoding coding, size_t width);

    // Every byte becomes `fill`, less the bits that the coding does not carry.
    void InitSeedRow(uint32_t* seed, uint8_t fill) const;

    // Both return the end of the encoded row, and may scribble on kOvershoot bytes beyond it.
    uint8_t* EncodeRow(const uint8_t* row, const uint32_t* seed, uint8_t* out);
    // For a row that is known to equal its seed row.
    uint8_t* encodeUnchanged(const uint32_t* seed, uint8_t* out);
    // Makes the seed row equal to the row that was just given to EncodeRow.
    void copyChanges(const uint8_t* row, uint32_t* seed) const;

private:
    template <PixelCoding kCoding>
    uint8_t* writeCommands(const uint8_t* row, const uint32_t* seed, uint8_t* out);

    PixelCoding m_coding;
    size_t m_width;
    uint32_t m_mask;
    uint32_t m_white;
    uint32_t m_cachedColor; // Taos keeps it from row to row
    PixelWriter m_writePixels;
    RowScan m_scan;
};

} // namespace quorel
