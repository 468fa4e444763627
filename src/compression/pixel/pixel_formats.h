// The pixel layouts that the pixel compressors, the normalizers and the filter know. Their resolutions are 0:
// compare with CRasterFormat::HasSameComponentLayout.
#pragma once

#include "config/model/raster_format.h"

namespace quorel {

extern const CRasterFormat g_PixelFormatBGR;
extern const CRasterFormat g_PixelFormatRGB;
extern const CRasterFormat g_PixelFormatBGRX;
extern const CRasterFormat g_PixelFormatXRGB;
extern const CRasterFormat g_PixelFormatCMYK;
extern const CRasterFormat g_PixelFormatKCMY;

} // namespace quorel
