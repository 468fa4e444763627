#pragma once

#include "config/model/palette.h"
#include "config/model/raster_format.h"

#include <cstdint>

namespace quorel {

// What a driver is told when a raster block starts.
struct _TRasterTransferInfo {
    CRasterFormat format;
    CPalette palette; // indexed formats only
    uint32_t srcX = 0;
    uint32_t srcY = 0; // the rows that the host announces; 0 when it does not know
    uint32_t dstX = 0;
    uint32_t dstY = 0;
    uint32_t offX = 0;
    uint32_t offY = 0;
    int32_t compressionControl = 0; // 0 to 100
    bool completeWithBlanks = true; // rows that were announced but never came are sent blank
};

} // namespace quorel
