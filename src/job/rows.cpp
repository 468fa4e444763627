/*
 * Takes the raster blocks of a page from the host, one row at a time, and passes them to the
 * raster-language driver. RasterStart checks a block and opens it at the driver, RasterData sends
 * its rows, and RasterEnd moves the page position on so that another block may follow. The
 * driver's own end of a block is put off until the next RasterStart or a call of CloseRasterBlock.
 * The job state in CommonData enforces the order of calls, while m_driverState records what the
 * driver has had of the page.
 */
#include "job/rows.h"

#include "common/log.h"
#include "config/model/length.h"
#include "job/description/raster_documents.h"
#include "job/proxies.h"

#include <algorithm>
#include <utility>

namespace quorel {
namespace {

constexpr const char* kRasterStart = "ROWS::RasterStart";
constexpr Refusal kDriverRefused{TAVRIN_E_FAILED, "m_pRasterLang->StartRaster failed"};
constexpr const char* kRowTooWide =
    "Invalid parameters. Number of Pixels in a Row exceeds the maximum supported Image Width";

JobResultCode refuseArgument(const char* message)
{
    return refuse(kRasterStart, {TAVRIN_E_INVALID_ARGUMENT, message});
}

// A page of unknown height, which only a printer that supports it gets, takes blocks of unknown height and no others.
bool hasGoodGeometry(const _TRasterTransferInfo& block, const CommonData& shared)
{
    // Source and destination sizes must be equal, so nothing is scaled here. With a page height of
    // 0 a block height of 0 passes and 100 fails; with a page height of 3000 it is the other way
    // round.
    return block.srcX != 0 && block.srcX == block.dstX && block.srcY == block.dstY &&
           (block.srcY == 0) == (shared.m_pageHeight == 0);
}

// Checks the block's width against the media, and widens a tail-gated block to it.
JobResultCode settleWidth(_TRasterTransferInfo& block, const CommonData& shared)
{
    const _TMediaSourceData& source = *shared.m_pMediaSource;
    if (shared.has(Capability::MaxWidthCheckRequired)) {
        if (block.srcX > TenthsMmToDots(source.maxWidthAsGiven, block.format.components.front().hres)) {
            return refuseArgument(kRowTooWide);
        }
        // These printers take only blocks that fill the raster page exactly, in both directions.
        if (block.srcX != shared.m_rasterPageWidth || block.srcY != shared.m_rasterPageHeight) {
            return refuseArgument("PageWidth and RasterRowWidth and/PageHeight and RasterRowHeight are not same");
        }
    }
    if (shared.isTailGated()) {
        const int64_t mediaWidth = LengthToDots(source.maxWidth, block.format.GetMinHorizontalResolution());
        if (block.srcX > mediaWidth) {
            return refuseArgument(kRowTooWide);
        }
        // Both widths change together to keep them equal. The row geometry for the driver is later
        // taken from this widened srcX, so RasterStart passes the caller's width on separately.
        // The limit keeps the cast from wrapping.
        block.srcX = block.dstX = static_cast<uint32_t>(std::min<int64_t>(mediaWidth, UINT32_MAX));
    }
    return TAVRIN_OK;
}

// Only a standard mode carries a resolution range; other modes pass. Both resolutions of each
// component must lie within it, limits included: with a range of 300 to 600, a component of 600 by
// 300 passes and one of 1200 by 600 does not.
bool allowsResolutions(const CPrintMode& mode, const CRasterFormat& format)
{
    const auto* standard = dynamic_cast<const CPrintModeStandard*>(&mode);
    return standard == nullptr || std::ranges::all_of(format.components, [&](const _TRasterComponentData& component) {
               return std::min(component.hres, component.vres) >= standard->minRasterResolution &&
                      std::max(component.hres, component.vres) <= standard->maxRasterResolution;
           });
}

// The printer's own entry for the format, which names its compression. Null when the print mode does not allow it.
const CRasterFormat* findPrinterFormat(const CRasterFormat& wanted, const CommonData& shared)
{
    const CPrintMode& mode = *shared.m_pPrintMode;
    if (!allowsResolutions(mode, wanted)) {
        return nullptr;
    }
    const _TRasterLangData& language = *shared.m_pRasterLangData;
    // The two lists run in parallel: the id at an index belongs to the format at the same index.
    // Stopping at the shorter one keeps both accesses in range. The first entry that fits wins.
    for (size_t i = 0; i < std::min(language.rasterFormats.size(), language.rasterFormatIds.size()); ++i) {
        if (language.rasterFormats[i].EqualsIgnoringCompression(wanted) &&
            std::ranges::count(mode.ValidRasterFormatIds, language.rasterFormatIds[i]) != 0) {
            return &language.rasterFormats[i];
        }
    }
    return nullptr;
}

JobResultCode readPalette(const char* text, _TRasterTransferInfo& block)
{
    // A format without indexed colours needs no palette, so a text given with it is ignored and
    // the block's palette stays empty.
    if (block.format.IsNonIndexed()) {
        return TAVRIN_OK;
    }
    if (text == nullptr) {
        return refuseArgument("Invalid parameters. A palette is needed");
    }
    const std::optional<CPalette> palette = readPaletteDocument(text, block.format.GetBitsPerPixel(), kRasterStart);
    if (!palette) {
        return refuseArgument("Invalid parameters. Bad Palette XML contents");
    }
    block.palette = *palette;
    return TAVRIN_OK;
}

// Converts the horizontal offset to dots of the page, so that blocks of different resolutions can
// be compared. On a 600 dpi page, an offset of 100 in a 300 dpi block gives 200. The
// multiplication is done in 64 bits, where it cannot overflow as it could in 32, and before the
// division, which would otherwise lose the fraction too early.
uint64_t offsetInDots(const _TRasterTransferInfo& block, const CommonData& shared)
{
    return uint64_t{block.offX} * shared.m_resolution / block.format.GetMinHorizontalResolution();
}

// Rows of the page to one row of the block; 1 also for a block that is finer than the page.
uint64_t rowFactor(const _TRasterTransferInfo& block, const CommonData& shared)
{
    // The division drops the fraction: on a 600 dpi page a 300 dpi block gives 2, a 400 dpi block
    // 1, and a 1200 dpi block 0, which is raised to 1.
    return std::max(shared.m_resolution / block.format.GetMinVerticalResolution(), 1U);
}

// With only the inked area printed, a first block that reaches to within 5 mm of the page's end may stop early: blank
// rows would feed the media that the mode is there to save.
bool mayStopEarly(const _TRasterTransferInfo& block, const CommonData& shared)
{
    constexpr int64_t kToleranceTenthsMm = 50;
    // The reach is in page rows, with the tolerance added. At 600 dpi 5 mm are about 118 rows, so
    // on a printable height of 6000 rows a block of 2950 rows with factor 2 reaches 6018 and may
    // stop early, while one of 2900 reaches 5918 and may not.
    const uint64_t reach =
        block.dstY * rowFactor(block, shared) + TenthsMmToDots(kToleranceTenthsMm, shared.m_resolution);
    return shared.m_printAreaMode == PrintArea::InkedArea &&
           std::cmp_greater_equal(reach, LengthToDots(shared.m_printableHeight, shared.m_resolution));
}

} // namespace

JobResultCode ROWS::RasterStart(const char* rasterFormat, const char* palette, uint32_t offX, uint32_t offY,
                                uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY)
{
    const CommonData& shared = m_pRasterDataProxy->get();
    // Counted before the checks, so a refused call counts too.
    m_pRasterDataProxy->countRasterBlock(/*restart=*/false);
    if (shared.m_jobState != JobState::PageStarted) {
        return refuse(kRasterStart, kBadCallSequence);
    }
    // RasterEnd left the previous block open at the driver. It is ended here, before the new block
    // is checked, and so stays ended even when the new one is refused.
    CloseRasterBlock(/*lastOfPage=*/false);

    _TRasterTransferInfo block{{}, {}, srcX, srcY, dstX, dstY, offX, offY, std::max(shared.m_compressionControl, 0)};
    if (!hasGoodGeometry(block, shared)) {
        return refuseArgument("srcX==0 or dstX==0 or srcY==dstY==0 but unknown page height not supported or "
                              "srcY==0/dstY==0 but not the other or srcY!=0 but page height not provided or "
                              "srcX!=dstX or srcY!=dstY");
    }
    const bool planesAreBitPlanes = has(shared.flavour(), Flavour::Halftone1BitPixelIsComponentPlaneMajor);
    std::optional<CRasterFormat> format = readRasterFormatDocument(rasterFormat, planesAreBitPlanes, kRasterStart);
    if (!format) {
        return refuseArgument("Invalid parameters. Bad Raster Format XML contents or raster format invalid");
    }
    block.format = std::move(*format);
    // Needs the resolutions of the format just read, and may widen the block; what follows works
    // with the settled width.
    if (const JobResultCode result = settleWidth(block, shared); result != TAVRIN_OK) {
        return result;
    }
    const CRasterFormat* printerFormat = findPrinterFormat(block.format, shared);
    if (printerFormat == nullptr) {
        return refuse(kRasterStart, {TAVRIN_E_RASTER_FORMAT, "Raster format not supported"});
    }
    if (const JobResultCode result = readPalette(palette, block); result != TAVRIN_OK) {
        return result;
    }
    if (const JobResultCode result = checkOffsets(block); result != TAVRIN_OK) {
        return result;
    }
    // The srcX argument is still the caller's own width, which the padding of tail-gated rows
    // starts from.
    return openBlock(block, *printerFormat, srcX);
}

JobResultCode ROWS::checkOffsets(const _TRasterTransferInfo& block) const
{
    const CommonData& shared = m_pRasterDataProxy->get();
    if (shared.m_pPrintMode->type == TPrintModeType::Halftone && block.offX != 0) {
        return refuseArgument("Invalid parameters. Horizontal raster offset must be 0 for Halftone print modes");
    }
    // The first block that the driver accepts sets the offset for the page. Refused blocks leave
    // this state alone, so the next one is still treated as the first.
    if (m_driverState == DriverState::NoBlockYet) {
        return TAVRIN_OK;
    }
    // Compared in page dots: on a 600 dpi page, 100 in a 300 dpi block agrees with 200 in a 600
    // dpi block.
    if (offsetInDots(block, shared) != m_firstOffsetX) {
        return refuseArgument(
            "Invalid parameters. Horizontal raster offset must be the same for all raster blocks in the page");
    }
    if (block.offY != 0) {
        return refuseArgument(
            "Invalid parameters. Vertical raster offset must be 0 for blocks others than the first one");
    }
    return TAVRIN_OK;
}

// Whatever can fail comes before the driver opens the block.
JobResultCode ROWS::openBlock(_TRasterTransferInfo& block, const CRasterFormat& printerFormat, uint32_t callerSrcX)
{
    const CommonData& shared = m_pRasterDataProxy->get();
    const bool isFirst = m_driverState == DriverState::NoBlockYet;
    // The match ignored compression, so the host's value may differ from the printer's. The driver
    // must get the printer's.
    block.format.compression = printerFormat.compression;
    // Set for a block of known height, except a first block that may stop early. A block of
    // unknown height has no end to fill up to.
    block.completeWithBlanks = block.dstY != 0 && !(isFirst && mayStopEarly(block, shared));

    // One geometry describes the rows as the caller sends them, the other as the driver gets them.
    // They differ only where tail-gating widened the block.
    const std::optional<RowGeometry> given = RowGeometry::of(block.format, callerSrcX);
    std::optional<RowGeometry> sent = RowGeometry::of(block.format, block.srcX);
    if (!given || !sent) {
        return refuse(kRasterStart, kDriverRefused);
    }
    auto paddedRow =
        shared.isTailGated() ? std::make_unique<PaddedRow>(*given, *sent, block.format.GetBlankByte()) : nullptr;
    if (!shared.m_pRasterLang->StartRaster(block)) {
        return refuse(kRasterStart, kDriverRefused);
    }

    // From here on the driver has the block, so the members may change. Setting them earlier would
    // let a refused block overwrite the offset that later blocks are held to.
    m_driverState = DriverState::BlockOpen;
    m_firstOffsetX = offsetInDots(block, shared);
    m_srcX = block.srcX;
    m_srcY = block.srcY;
    m_dstX = block.dstX;
    m_dstY = block.dstY;
    m_planeHRes = block.format.GetMinHorizontalResolution();
    m_planeVRes = block.format.GetMinVerticalResolution();
    m_rowsReceived = 0;
    // The limit is in page rows: a block of 1000 rows with factor 2 lets 2000 calls of RasterData
    // through. A height of 0 gives 0, which RasterData does not apply.
    m_rowLimit = block.srcY * rowFactor(block, shared);
    m_geometry = std::move(*sent);
    m_callerSrcX = callerSrcX;
    m_pPaddedRow = std::move(paddedRow);

    // This must be the printer's entry and not block.format, which is gone once RasterStart
    // returns.
    m_pRasterDataProxy->setRasterFormat(printerFormat);
    m_pRasterDataProxy->setRasterY(shared.m_rasterY + block.offY * rowFactor(block, shared));
    m_pRasterDataProxy->setJobState(JobState::RasterStarted);
    return shared.outputResult();
}

JobResultCode ROWS::RasterData(const void* row)
{
    constexpr const char* kOperation = "ROWS::RasterData";
    const CommonData& shared = m_pRasterDataProxy->get();
    if (shared.m_jobState != JobState::RasterStarted) {
        return refuse(kOperation, kBadCallSequence);
    }
    // A block of unknown height has no limit. For the others, surplus rows are logged and dropped,
    // and the call does not fail because of them.
    if (m_srcY != 0 && m_rowsReceived >= m_rowLimit) {
        QUOREL_LOG(Info, kOperation, "Row skipped because number of expected rows for this blocks already received");
    } else {
        const auto* bytes = static_cast<const uint8_t*>(row);
        sendRow(m_pPaddedRow != nullptr ? m_pPaddedRow->pad(bytes) : bytes);
    }
    // Dropped rows count as well. For a block of unknown height this count is what RasterEnd takes
    // as its height.
    ++m_rowsReceived;
    return shared.outputResult();
}

void ROWS::sendRow(const uint8_t* row)
{
    const CommonData& shared = m_pRasterDataProxy->get();
    IRasterLang& driver = *shared.m_pRasterLang;
    // An industrial driver gets the whole row in one call, with the number of planes where the
    // others get the index of one plane.
    if (shared.isIndustrial()) {
        driver.SendRowPlane(row, m_geometry.planeCount());
        return;
    }
    // The planes lie in one buffer, each at the offset that the geometry gives it, and go out in
    // ascending order.
    for (uint32_t plane = 0; plane < m_geometry.planeCount(); ++plane) {
        driver.SendRowPlane(row + m_geometry.plane(plane).offset, plane);
    }
}

JobResultCode ROWS::RasterEnd()
{
    const CommonData& shared = m_pRasterDataProxy->get();
    if (shared.m_jobState != JobState::RasterStarted) {
        return refuse("ROWS::RasterEnd", kBadCallSequence);
    }
    // A block of known height moves the page on by its full limit, however few rows came: 500 rows
    // of 2000 still move it by 2000. Otherwise the received rows count.
    m_pRasterDataProxy->setRasterY(shared.m_rasterY + (m_dstY != 0 ? m_rowLimit : m_rowsReceived));
    // Lets the next RasterStart through. The driver is not told yet, as it must learn with the end
    // of the block whether it was the page's last.
    m_pRasterDataProxy->setJobState(JobState::PageStarted);
    return TAVRIN_OK;
}

JobResultCode ROWS::CloseRasterBlock(bool lastOfPage)
{
    const CommonData& shared = m_pRasterDataProxy->get();
    // Where a page is one raster, the driver left it open for a block that was then refused.
    const bool rasterLeftOpen = m_driverState == DriverState::BlockEnded && !shared.isIndustrial() &&
                                has(shared.flavour(), Flavour::OneRasterBlockPerPage);
    // A second call does not end the same block twice, with one exception. When RasterStart ends
    // block A and then refuses block B, a driver with one raster per page has not yet heard that
    // the page is over, so the call at the page's end goes through once more.
    if (m_driverState == DriverState::BlockOpen || (lastOfPage && rasterLeftOpen)) {
        shared.m_pRasterLang->EndRaster(lastOfPage);
        m_driverState = DriverState::BlockEnded;
    }
    if (lastOfPage) {
        // Starts the next page afresh, so that its first block may choose a new offset.
        m_driverState = DriverState::NoBlockYet;
    }
    return shared.outputResult();
}

} // namespace quorel
