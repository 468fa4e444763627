#include "config/model/length.h"
#include "pdls/last_sent.h"
#include "pdls/rtl/rtl_context.h"

namespace quorel {
namespace {

// A count at one resolution as a count at another, rounded down.
int32_t rescale(uint32_t count, uint32_t from, uint32_t to)
{
    return static_cast<int32_t>(std::min<uint64_t>(uint64_t{count} * to / from, INT32_MAX));
}

// Black, and any ink that has no number of its own, is 0.
uint8_t colorIdOf(const CRasterFormat& format, size_t component)
{
    struct Ink {
        char letter;
        uint8_t id;
    };
    static constexpr Ink kInks[] = {{'K', 0}, {'C', 1}, {'M', 2}, {'Y', 3}, {'c', 52}, {'m', 53}};
    constexpr size_t kInterleavedInks = 4;

    // Whole pixels are announced as KCMY, whatever their letters.
    if (!format.IsPlanar()) {
        return component < kInterleavedInks ? kInks[component].id : 0;
    }
    const Ink* ink = std::ranges::find(kInks, format.components[component].letter, &Ink::letter);
    return ink != std::end(kInks) ? ink->id : 0;
}

} // namespace

std::optional<RasterContext::RowPlan> CRTLContext::planRows(const _TRasterTransferInfo& block) const
{
    if (block.format.GetMinVerticalResolution() == 0) {
        return std::nullopt;
    }
    // The cursor does the offsets and the input window the clipping. The seed row is zeros even where that is black.
    return RowPlan{.width = block.srcX};
}

std::optional<uint8_t> CRTLContext::blankByteOf(const _TRasterTransferInfo& block) const
{
    if (block.format.IsNonIndexed()) {
        return block.format.GetBlankByte();
    }
    uint32_t white = 0;
    while (white < block.palette.GetNumEntries() && block.palette.GetEntry(white) != kWhite) {
        ++white;
    }
    const uint32_t bits = block.format.GetBitsPerPixel();
    if (white == block.palette.GetNumEntries() || bits == 0) {
        return std::nullopt;
    }
    uint32_t fill = 0;
    for (uint32_t pixel = 0; pixel < 8 / bits; ++pixel) {
        fill |= white << (bits * pixel);
    }
    return static_cast<uint8_t>(fill);
}

void CRTLContext::openRaster(uint32_t /*rowWidth*/)
{
    const _TRasterTransferInfo& block = m_rasterTransferInfo;
    const CRasterFormat& format = block.format;
    const uint32_t minHres = format.GetMinHorizontalResolution();
    const uint32_t minVres = format.GetMinVerticalResolution();
    // Later blocks follow on where the one before has left the cursor.
    if (isFirstBlockOfPage()) {
        MoveTo({rescale(block.offX, minHres, m_config.m_resolution), rowsFurtherDown(block.offY)});
    }

    const bool isImageData = format.IsChunkyRGBOrIndexed();
    const bool countsPixels = isImageData || !format.IsPlanar();
    const uint32_t hres = countsPixels ? format.components.front().hres : minHres;
    const uint32_t vres = countsPixels ? format.components.front().vres : minVres;
    const Size source{rescale(block.srcX, minHres, hres), rescale(block.srcY, minVres, vres)};
    const Size destination{rescale(block.dstX, minHres, hres), rescale(block.dstY, minVres, vres)};
    const bool scaled = destination != source;

    if (isImageData) {
        SetRasterResolution(hres);
    } else {
        ConfigureRasterData(format);
    }
    SetSourceRasterSize(source, block.completeWithBlanks);
    if (scaled) {
        SetDestinationSize(destination, hres, vres);
    }
    if (isImageData) {
        ConfigureImageData(format, false);
    }
    if (format.IsIndexed()) {
        SendPalette(block.palette, 0, false);
    }
    send(scaled ? "\033*r3A" : "\033*r1A");
}

void CRTLContext::closeRaster()
{
    send("\033*rC");
    SetCurrentPoint({GetCurrentPoint().x, rowsFurtherDown(m_rasterTransferInfo.dstY)});
}

int32_t CRTLContext::rowsFurtherDown(uint32_t rows) const
{
    const int64_t dots = rescale(rows, m_rasterTransferInfo.format.GetMinVerticalResolution(), m_config.m_resolution);
    return toCoordinate(GetCurrentPoint().y + dots);
}

void CRTLContext::SetRasterResolution(uint32_t dotsPerInch)
{
    send("\033*t", dotsPerInch, 'R');
}

void CRTLContext::SetSourceRasterSize(Size size, bool withHeight)
{
    if (withHeight && size.height < int64_t{2} * m_maxRelativeStep) {
        send("\033*r", size.width, 's', size.height, 'T');
    } else {
        send("\033*r", size.width, 'S');
    }
}

void CRTLContext::SetDestinationSize(Size dots, uint32_t hres, uint32_t vres)
{
    send("\033*t", toCoordinate(convertLength(dots.width, hres, kDecipointsPerInch)), 'h',
         toCoordinate(convertLength(dots.height, vres, kDecipointsPerInch)), 'V');
}

void CRTLContext::ConfigureRasterData(const CRasterFormat& format)
{
    constexpr int kDescriptionFormat = 7;
    if (!remember(m_sent.rasterData, format)) {
        return;
    }
    // The command takes the place of any image-data configuration, the page's included.
    m_sent.imageData.reset();
    m_sent.baseImageData.reset();

    CommandText description(binary<1>(kDescriptionFormat), binary<1>(format.components.size()),
                            binary<1>(format.IsPlanar()), binary<1>(0));
    for (size_t i = 0; i < format.components.size(); ++i) {
        describeComponent(description, format.components[i]);
        description.appendAll(binary<1>(format.components[i].bitPlaneMajor), binary<1>(colorIdOf(format, i)));
    }
    sendRasterDescription(description);
}

void CRTLContext::SetCompressionMode(TCompressionMethod method)
{
    // The small letter leaves the sequence open, although the row that follows begins with an escape of its own.
    // Printers may rely on it.
    if (remember(m_compressionMethodSent, method)) {
        send("\033*b", compressionModeOf(method), 'm');
    }
}

} // namespace quorel
