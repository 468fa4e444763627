/*
 * Defines the six pixel formats as constants built at program start, so the static initializers of
 * other source files cannot count on them.
 */
#include "compression/pixel/pixel_formats.h"

#include <string_view>

namespace quorel {
namespace {

// Gives each letter one 8-bit component: "BGR" yields three, and the normalizer takes that count
// as the bytes per pixel.
CRasterFormat bytePerComponent(std::string_view lettersInMemoryOrder)
{
    std::vector<_TRasterComponentData> components;
    for (const char letter : lettersInMemoryOrder) {
        components.push_back({.letter = letter, .bits = 8});
    }
    return {components, TPlanar::Interleaved, 1, {}};
}

} // namespace

const CRasterFormat g_PixelFormatBGR = bytePerComponent("BGR");
const CRasterFormat g_PixelFormatRGB = bytePerComponent("RGB");
const CRasterFormat g_PixelFormatBGRX = bytePerComponent("BGRX");
const CRasterFormat g_PixelFormatXRGB = bytePerComponent("XRGB");
const CRasterFormat g_PixelFormatCMYK = bytePerComponent("CMYK");
const CRasterFormat g_PixelFormatKCMY = bytePerComponent("KCMY");

} // namespace quorel
