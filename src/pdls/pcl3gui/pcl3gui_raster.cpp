/*
 * Clips a raster block to the printable width, opens the raster for it and closes it again, by
 * overriding the steps that RasterContext leaves to a language. Planning yields the row width and
 * the blank margins; opening writes the cursor move, the unit and the description, and leaves a
 * combined escape sequence open. Method changes continue that sequence until closing ends it.
 * Print previews that arrive in between are stored and written after the close.
 */
#include "common/log.h"
#include "pdls/pcl3gui/pcl3gui_context.h"

#include <algorithm>

namespace quorel {
namespace {

constexpr const char* kEndRaster = "CPCL3GUIContext::EndRaster";

} // namespace

// Rows need no opening: all the rows of a raster continue one combined escape sequence.
CPCL3GUIContext::CPCL3GUIContext(const _TPrinterModelData* printer)
    : RasterContext({.language = PDL_PCL3GUI,
                     .rowOpening = "",
                     .planeLetter = 'v',
                     .lastPlaneLetter = 'w',
                     .laterBlocksKeepFirstWidth = true,
                     .endRasterOperation = kEndRaster,
                     .blankRowsOperation = "CPCL3GUIContext::SendBlankBlockRows"}),
      m_pPrinterModelData(printer)
{}

// Logged on every call, also when no block is left open: with the last block that started, or an empty one.
bool CPCL3GUIContext::EndRaster(bool lastOfPage)
{
    QUOREL_LOG(Info, kEndRaster,
               "....... CPCL3GUIContext::EndRaster completeWithBlanks = %u m_rasterTransferInfo.srcY= %u ",
               m_rasterTransferInfo.completeWithBlanks ? 1U : 0U, m_rasterTransferInfo.srcY);
    return RasterContext::EndRaster(lastOfPage);
}

bool CPCL3GUIContext::EmbedPrintPreview(Bytes image)
{
    if (!isRasterOpen()) {
        return sendPreview(image);
    }
    // `image` is only a view, so its bytes are copied to last until closeRaster writes them.
    m_waitingPreviews.emplace_back(image.begin(), image.end());
    return true;
}

void CPCL3GUIContext::Reset(const _IPDLContextConfig& config)
{
    RasterContext::Reset(config);
    // No real unit is 0, so the first SetUnitOfMeasure after a reset is sure to write its command.
    // Previews still waiting are dropped.
    m_unitOfMeasure = 0;
    m_waitingPreviews.clear();
}

std::optional<RasterContext::RowPlan> CPCL3GUIContext::planRows(const _TRasterTransferInfo& block) const
{
    const CRasterFormat& format = block.format;
    const uint64_t printableDots = m_config.m_printableWidth;
    // A block that starts at or beyond the right edge has nothing to print. This check also keeps
    // `printablePixels - block.offX` below from wrapping around.
    if (dotsOf(block.offX, format) >= printableDots) {
        return std::nullopt;
    }
    uint64_t width = block.srcX;
    if (dotsOf(uint64_t{block.offX} + block.dstX, format) > printableDots) {
        const uint64_t printablePixels = printableDots * format.GetMinHorizontalResolution() / m_config.m_resolution;
        // Scales the visible part back to source pixels. With 4800 printable dots at 600, a format
        // of 300 has 2400 printable pixels; offX 400, srcX 1000 and dstX 4000 leave 2000 * 1000 /
        // 4000 = 500. A dstX of 0 cannot get here, as offX alone is inside the edge.
        width = std::min(width, (printablePixels - block.offX) * block.srcX / block.dstX);
    }
    // Zero comes from an empty source row, or from rounding down when a strongly enlarged pixel is
    // cut.
    if (width == 0) {
        return std::nullopt;
    }
    // The left offset is made either by the cursor or by blank pixels; setting both would shift
    // the image twice.
    return RowPlan{.width = static_cast<uint32_t>(width),
                   .blankLeft = offsetsByCursor(format) ? 0 : block.offX,
                   .blankRowsAbove = block.offY,
                   .seedRowFill = format.GetBlankByte()};
}

std::optional<uint8_t> CPCL3GUIContext::blankByteOf(const _TRasterTransferInfo& block) const
{
    return block.format.GetBlankByte();
}

void CPCL3GUIContext::openRaster(uint32_t rowWidth)
{
    const CRasterFormat& format = m_rasterTransferInfo.format;
    if (isFirstBlockOfPage() && !isKorrin()) {
        const uint32_t left = offsetsByCursor(format) ? m_rasterTransferInfo.offX : 0;
        // The move is forced, so the unit is set even when the offset is 0.
        MoveCursor(static_cast<uint32_t>(dotsOf(left, format)), 0, true);
    }
    // MoveCursor may have left a multiple of the resolution as the unit, such as 300 for 150, so
    // it is put back here. If they are equal, nothing is written.
    SetUnitOfMeasure(m_config.m_resolution);
    if (m_config.m_flags.has(DriverFlag::PCLSourceRasterWidth)) {
        SendSourceRasterWidth(rowWidth);
    }
    if (!format.IsPlanar()) {
        SendConfigureRasterData6(format);
    } else if (m_config.m_flags.has(DriverFlag::CRD3InsteadOfCRD2)) {
        SendConfigureRasterData3(format);
    } else {
        SendConfigureRasterData2(format);
    }
    send("\033*r1A");
    // Starts the combined sequence that the methods, the rows and finally the "0Y" of closeRaster
    // continue. Another command written in between would break it.
    send("\033*b");
}

// Whole pixels have their method in the raster's description.
void CPCL3GUIContext::announceMethod(TCompressionMethod method)
{
    const CRasterFormat& format = m_rasterTransferInfo.format;
    if (format.IsPlanar()) {
        SetCompressionMethod(method, format.IsChunkyRGBOrIndexed());
    }
}

void CPCL3GUIContext::closeRaster()
{
    // The capital Y ends the combined sequence, and only then can the raster be ended and the
    // waiting previews follow.
    send("0Y\033*rC");
    for (const std::vector<uint8_t>& image : m_waitingPreviews) {
        sendPreview(image);
    }
    m_waitingPreviews.clear();
}

bool CPCL3GUIContext::sendPreview(Bytes image)
{
    const bool sent = send("\033*w", image.size(), 'J');
    // Length and data are two Sends, so a host with a cadence of 0 sees two callbacks. An empty
    // image sends its length of 0 alone.
    return image.empty() ? sent : Send(image, PDL_PCL3GUI);
}

// Otherwise every row carries the left offset as white pixels.
bool CPCL3GUIContext::offsetsByCursor(const CRasterFormat& format) const
{
    return format.IsPlanar() || m_config.m_flags.has(DriverFlag::PCLMoveCAPHorizContoneSupport);
}

uint64_t CPCL3GUIContext::dotsOf(uint64_t pixels, const CRasterFormat& format) const
{
    // Multiplies first to keep precision, in 64 bits: 101 pixels of a 300 format are 202 dots at
    // 600. Fractions are dropped.
    return pixels * m_config.m_resolution / format.GetMinHorizontalResolution();
}

} // namespace quorel
