#include "pdls/last_sent.h"
#include "pdls/rtl/rtl_context.h"

#include <utility>

namespace quorel {

void CRTLContext::PushPalette()
{
    send("\033*p0P");
}

void CRTLContext::PopPalette()
{
    send("\033*p1P");
}

void CRTLContext::pushBlockPalette()
{
    if (!m_palettePushed) {
        PushPalette();
        m_palettePushed = true;
    }
}

void CRTLContext::popBlockPalette()
{
    if (m_palettePushed) {
        PopPalette();
        m_palettePushed = false;
    }
}

void CRTLContext::ConfigureImageData(const CRasterFormat& format, bool base)
{
    constexpr int kDeviceRgb = 0;
    constexpr int kIndexedByPixel = 1;
    constexpr int kDirectByPixel = 3;
    constexpr uint32_t kBitsPerPrimary = 8;

    const ImageData wanted{format.IsIndexed(), format.IsIndexed() ? format.GetBitsPerPixel() : kBitsPerPrimary};
    if (!remember(m_sent.imageData, wanted)) {
        return;
    }
    m_sent.rasterData = {};
    InvalidatePaletteCache();

    if (base) {
        popBlockPalette();
        m_sent.baseImageData = wanted;
    } else if (wanted == m_sent.baseImageData) {
        popBlockPalette();
        return;
    } else {
        pushBlockPalette();
    }
    constexpr BinaryField kPrimary = binary<1>(kBitsPerPrimary);
    send("\033*v6W");
    send(binary<1>(kDeviceRgb), binary<1>(wanted.indexed ? kIndexedByPixel : kDirectByPixel),
         binary<1>(wanted.bitsPerIndex), kPrimary, kPrimary, kPrimary);
}

void CRTLContext::SendPalette(const CPalette& palette, uint32_t firstIndex, bool swapRedBlue)
{
    pushBlockPalette();
    if (std::exchange(m_paletteCacheInvalid, false)) {
        m_paletteCache.fill(kNoColor);
    }

    const uint32_t room = CPalette::GetMaxNumEntries() - std::min(firstIndex, CPalette::GetMaxNumEntries());
    const uint32_t count = std::min(palette.GetNumEntries(), room);
    bool sequenceOpen = false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t color = swapRedBlue ? swapRedAndBlue(palette.GetEntry(i)) : palette.GetEntry(i);
        const bool isLast = i + 1 == count;
        // The last entry's capital letter ends the sequence, so it goes out with any other.
        if (remember(m_paletteCache[firstIndex + i], color) || (isLast && sequenceOpen)) {
            if (!std::exchange(sequenceOpen, true)) {
                send("\033*v");
            }
            send(redOf(color), 'a', greenOf(color), 'b', blueOf(color), 'c', firstIndex + i, isLast ? 'I' : 'i');
        }
    }
}

} // namespace quorel
