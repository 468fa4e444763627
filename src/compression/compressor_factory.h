#pragma once

#include "compression/compressor.h"

#include <memory>

namespace quorel {

// What differs between the blocks of one method.
struct CompressorSettings {
    uint8_t seedRowFill = 0;  // what the printer takes the row before the first to be
    uint32_t filterLevel = 0; // Kovra and Kovra2
};

// False for the methods whose rows go out as they are.
bool hasCompressor(TCompressionMethod method);

// The compressor of the format's method, ready for its first row. Null when the method has none or Init refuses;
// std::bad_alloc when memory runs out.
std::unique_ptr<ICompressor> makeCompressor(const CRasterFormat& format, uint32_t totalWidth,
                                            const CompressorSettings& settings);

} // namespace quorel
