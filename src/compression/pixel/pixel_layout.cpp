/*
 * Finds the layout numbers for a raster format by comparing component layouts.
 */
#include "compression/pixel/pixel_layout.h"

#include "compression/pixel/pixel_formats.h"

#include <utility>

namespace quorel {

const PixelLayout* PixelLayout::of(const CRasterFormat& format)
{
    // Holds addresses only, so the table can be constexpr although the formats themselves are
    // built at run time.
    static constexpr std::pair<const CRasterFormat*, const PixelLayout*> kLayouts[] = {
        {&g_PixelFormatBGRX, &kLayoutBGRX},
        {&g_PixelFormatXRGB, &kLayoutXRGB},
        {&g_PixelFormatCMYK, &kLayoutCMYK},
        {&g_PixelFormatKCMY, &kLayoutKCMY},
    };
    for (const auto& [descriptor, layout] : kLayouts) {
        if (descriptor->HasSameComponentLayout(format)) {
            return layout;
        }
    }
    return nullptr;
}

} // namespace quorel
