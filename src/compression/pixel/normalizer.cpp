/*
 * Matches a raster format to a conversion, then masks or widens each row into 32-bit pixels. Init
 * picks the table entry and the output's layout, which the other methods dereference, so they may
 * be called only after it has returned true.
 */
#include "compression/pixel/normalizer.h"

#include "compression/pixel/pixel_formats.h"
#include "compression/simd/byte_kernels.h"
#include "compression/simd/pixel_kernels.h"

namespace quorel {

struct PixelNormalizer::Conversion {
    const CRasterFormat& input;
    const CRasterFormat& output;

    size_t inputPixelBytes() const { return input.components.size(); }
};

bool PixelNormalizer::Init(const CRasterFormat& format, uint32_t widthPixels, const _INormalizerData* /*data*/)
{
    // Static, because m_pConversion keeps pointing into it after Init returns.
    static constexpr Conversion kConversions[] = {
        {g_PixelFormatBGR, g_PixelFormatBGRX},  {g_PixelFormatRGB, g_PixelFormatXRGB},
        {g_PixelFormatBGRX, g_PixelFormatBGRX}, {g_PixelFormatXRGB, g_PixelFormatXRGB},
        {g_PixelFormatCMYK, g_PixelFormatCMYK}, {g_PixelFormatKCMY, g_PixelFormatKCMY},
    };
    for (const Conversion& conversion : kConversions) {
        if (conversion.input.HasSameComponentLayout(format)) {
            m_pConversion = &conversion;
            m_layout = PixelLayout::of(conversion.output);
            m_width = widthPixels;
            return true;
        }
    }
    return false;
}

void PixelNormalizer::Normalize(const uint8_t* source, uint32_t* destination) const
{
    convert(source, m_width, destination);
}

const CRasterFormat& PixelNormalizer::GetNormalizedRasterFormat() const
{
    return m_pConversion->output;
}

bool PixelNormalizer::isBlank(const uint8_t* source) const
{
    uint32_t first = 0;
    // One converted pixel decides the colour, and the raw bytes decide whether the rest repeat it.
    // For Bert, a BGR pixel of three 0xFF bytes becomes 0x00FFFFFE, which is white. A white row
    // whose pad bytes vary is not reported as blank and is merely converted in full.
    convert(source, 1, &first);
    const size_t pixelBytes = m_pConversion->inputPixelBytes();
    return first == m_layout->white(m_coding) && isFlat({source, m_width * pixelBytes}, pixelBytes);
}

void PixelNormalizer::convert(const uint8_t* source, size_t width, uint32_t* destination) const
{
    const uint32_t mask = m_layout->mask(m_coding);
    if (m_pConversion->inputPixelBytes() == kPixelBytes) {
        maskPixels(source, width, mask, destination);
    } else {
        // The colour bytes begin at byte 1 in XRGB and at byte 0 in BGRX.
        const bool padComesFirst = m_layout->positions[PixelLayout::kPadOrBlack] == 0;
        widenPixels(source, width, padComesFirst ? 1 : 0, mask, destination);
    }
}

} // namespace quorel
