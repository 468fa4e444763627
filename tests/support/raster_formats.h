// Raster formats for tests, written as their component letters.
#pragma once

#include "config/model/raster_format.h"

#include <string_view>

namespace quorel::test {

inline CRasterFormat rasterFormat(std::string_view letters, uint32_t bits, TPlanar planar, TCompressionMethod method,
                                  uint32_t resolution)
{
    CRasterFormat format({}, planar, 1, {method, 0, 0});
    for (const char letter : letters) {
        format.components.push_back({letter, bits, false, resolution, resolution});
    }
    return format;
}

// One plane of whole pixels, 8 bits to a letter: interleaved("RGB").
inline CRasterFormat interleaved(std::string_view letters, TCompressionMethod method = TCompressionMethod::Unencoded,
                                 uint32_t resolution = 600)
{
    return rasterFormat(letters, 8, TPlanar::Interleaved, method, resolution);
}

// One 1-bit plane to a letter: bitPlanes("KCMY").
inline CRasterFormat bitPlanes(std::string_view letters, TCompressionMethod method = TCompressionMethod::Unencoded,
                               uint32_t resolution = 600)
{
    return rasterFormat(letters, 1, TPlanar::Planar, method, resolution);
}

} // namespace quorel::test
