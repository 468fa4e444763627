// The wide loops of the normalizers and of the Bert and Taos encoders, on the best vectors that the processor has.
// Rows may lie at any alignment, and nothing outside them is read.
#pragma once

#include "compression/pixel/pixel_layout.h"
#include "compression/pixel/row_scan.h"

#include <cstddef>
#include <cstdint>

namespace quorel {

// Copies pixels, keeping the bits of `mask`.
void maskPixels(const uint8_t* row, size_t width, uint32_t mask, uint32_t* out);

// The same for pixels of three bytes, which start at byte `firstByte` (0 or 1) of their words.
void widenPixels(const uint8_t* row, size_t width, size_t firstByte, uint32_t mask, uint32_t* out);

// Finds the commands of a row. Its last pixel counts as changed, and is part of no run.
void scanRow(const uint8_t* row, const uint32_t* seed, size_t width, RowScan& scan);

// Writes the data of `count` pixels, and up to kOvershoot bytes too many; returns the data's end. `available` pixels,
// `count` or more, may be read.
using PixelWriter = uint8_t* (*)(const uint8_t* pixels, const uint32_t* seed, size_t count, size_t available,
                                 uint8_t* out);

PixelWriter pixelWriterFor(const PixelLayout& layout, PixelCoding coding);

} // namespace quorel
