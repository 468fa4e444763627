// The two documents that come with a raster block. What is wrong with one is logged under `operation`.
#pragma once

#include "config/model/palette.h"
#include "config/model/raster_format.h"

#include <optional>

namespace quorel {

// A valid format without compression, in which no resolution and no alignment is 0.
std::optional<CRasterFormat> readRasterFormatDocument(const char* text, bool planesAreBitPlanes, const char* operation);

std::optional<CPalette> readPaletteDocument(const char* text, uint32_t bitsPerPixel, const char* operation);

} // namespace quorel
