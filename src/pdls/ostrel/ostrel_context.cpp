/*
 * Collects rows of one-bit ink planes into groups of up to 32 and sends each group as one block
 * per plane. StartRaster checks the format against the page kept by keep() and allocates the
 * blocks; SendRowPlane packs a row into them and sends a group when it is full or the last
 * announced row has come. EndRaster sends what is left and clears m_image, whose empty inks then
 * mark that no raster is open.
 */
#include "pdls/ostrel/ostrel_context.h"

#include "common/log.h"
#include "config/model/row_geometry.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorel {
namespace {

constexpr uint32_t kRowsPerGroup = 32;
constexpr size_t kHeaderBytes = 8;
constexpr size_t kWordBytes = 4;

// Looked up by length, so no two sets may have the same number of inks.
constexpr std::string_view kInkSets[] = {"KCMY", "KCMYW", "KCMYcm"};
// A plane's id is the place of its ink here, counted from 1.
constexpr std::string_view kInksById = "KCMYcmW";

bool isOneBitAtOneResolution(const CRasterFormat& format)
{
    const _TRasterComponentData& first = format.components.front();
    return format.GetNumPlanes() == format.GetBitsPerPixel() &&
           std::ranges::all_of(format.components, [&](const _TRasterComponentData& component) {
               return component.bits != 0 && component.hres == first.hres && component.vres == first.vres;
           });
}

// The printer reads whole 32-bit words, and wants the bytes that do not fill one at the end of the last.
void packPlaneRow(Bytes plane, uint32_t width, std::span<uint8_t> packed)
{
    // A plane of 6 bytes fills 8: bytes 0 to 3, two zeros, then bytes 4 and 5.
    const size_t tail = plane.size() % kWordBytes;
    const size_t whole = plane.size() - tail;
    std::memcpy(packed.data(), plane.data(), whole);
    std::fill(packed.begin() + static_cast<ptrdiff_t>(whole), packed.end(), 0);
    std::ranges::copy_backward(plane.last(tail), packed.end());

    // The plane's last byte always lands in the last packed byte, so the unused bits can be
    // cleared there. A width of 45 in 6 bytes leaves 3 of them and the mask F8. This needs fewer
    // than 8 spare bits.
    const size_t padBits = 8 * plane.size() - width;
    packed.back() &= static_cast<uint8_t>(0xFF << padBits);
}

} // namespace

std::string_view inksOfPlanes(uint32_t planeCount)
{
    const auto* inks = std::ranges::find(kInkSets, planeCount, &std::string_view::size);
    return inks != std::end(kInkSets) ? *inks : std::string_view();
}

size_t COstrelContext::Image::blockBytes(uint32_t rowCount) const
{
    // Also serves as the offset of row rowCount within a block, which is how SendRowPlane finds
    // its place.
    return kHeaderBytes + rowCount * packedBytes();
}

uint8_t* COstrelContext::Image::blockOf(uint32_t plane) const
{
    // Blocks are spaced for full groups even when fewer rows are sent.
    return &blocks[plane * blockBytes(kRowsPerGroup)];
}

bool COstrelContext::keep(const _IPDLContextConfig& config)
{
    m_config = config;
    return true;
}

bool COstrelContext::StartRaster(const _TRasterTransferInfo& block)
{
    Image image;
    image.inks = inksOfPlanes(block.format.GetNumPlanes());
    // srcX and srcY carry the raster's width and height here. Only when both are 0 does the page's
    // size stand in; a single 0 is taken as given.
    image.sizeIsThePages = block.srcX == 0 && block.srcY == 0;
    image.width = image.sizeIsThePages ? m_config.m_pageWidth : block.srcX;
    image.rows = image.sizeIsThePages ? m_config.m_pageHeight : block.srcY;
    if (image.inks.empty() || !isOneBitAtOneResolution(block.format) || !RowGeometry::of(block.format, image.width)) {
        return false;
    }
    // Can stay uninitialised: packPlaneRow writes each byte of a row, SendPlaneBlock fills the
    // header, and only filled rows are sent.
    image.blocks = std::make_unique_for_overwrite<uint8_t[]>(image.planeCount() * image.blockBytes(kRowsPerGroup));
    m_image = std::move(image);
    return true;
}

bool COstrelContext::SendRowPlane(const uint8_t* row, uint32_t planeCount)
{
    if (m_image.inks.empty() || planeCount != m_image.planeCount()) {
        return false;
    }
    // Has to run before the counters move, as it knows the first row by rowsReceived being 0.
    logOddSizes();

    for (uint32_t plane = 0; plane < planeCount; ++plane) {
        uint8_t* packed = m_image.blockOf(plane) + m_image.blockBytes(m_image.rowsInBlock);
        // The planes of a row lie one after another in the input, each planeBytes() long.
        packPlaneRow({row + plane * m_image.planeBytes(), m_image.planeBytes()}, m_image.width,
                     {packed, m_image.packedBytes()});
    }
    ++m_image.rowsInBlock;
    ++m_image.rowsReceived;
    // With 70 rows announced, groups of 32, 32 and 6 go out from here.
    if (m_image.rowsInBlock == kRowsPerGroup || m_image.rowsReceived == m_image.rows) {
        sendGroup();
    }
    return true;
}

bool COstrelContext::EndRaster(bool /*lastOfPage*/)
{
    // Rows beyond the announced ones go out in full groups only.
    if (m_image.rowsInBlock > 0 && (m_image.rows == 0 || m_image.rowsReceived < m_image.rows)) {
        sendGroup();
    }
    m_image = {};
    return true;
}

void COstrelContext::logOddSizes() const
{
    constexpr const char* kOperation = "COstrelContext::SendRowPlane";
    // Only logs; the row is still taken. When the page's size was used, later rows find equal
    // sizes below and stay quiet.
    if (m_image.sizeIsThePages && m_image.rowsReceived == 0) {
        QUOREL_LOG(Info, kOperation,
                   "RasterRowWidth and RasterRowHeight are NULL so assigning them width and height of Page");
    } else if (m_image.width != m_config.m_pageWidth || m_image.rows != m_config.m_pageHeight) {
        QUOREL_LOG(Error, kOperation, "PageWidth and RasterRowWidth/PageHeight and RasterRowHeight are not same");
    }
    if (m_image.rows < m_image.rowsReceived) {
        QUOREL_LOG(Error, kOperation, "Number of RasterRows is less than actual PageHeight");
    }
}

void COstrelContext::sendGroup()
{
    const uint32_t rows = std::exchange(m_image.rowsInBlock, 0);
    for (uint32_t plane = 0; plane < m_image.planeCount(); ++plane) {
        // The id follows the ink, not its position in the set: W is the fifth plane of KCMYW but
        // has id 7.
        const auto planeId = static_cast<uint8_t>(kInksById.find(m_image.inks[plane]) + 1);
        SendPlaneBlock(m_image.firstRow, static_cast<uint8_t>(rows), planeId,
                       {m_image.blockOf(plane), m_image.blockBytes(rows)});
    }
    // Moves on only after the last plane, because all planes of a group carry the same first row.
    m_image.firstRow += rows;
}

bool COstrelContext::SendPlaneBlock(uint32_t firstRow, uint8_t rows, uint8_t planeId, std::span<uint8_t> block)
{
    // Lowest byte first: row 300 is written as 44, 1, 0, 0.
    const auto firstRowByte = [firstRow](int place) { return static_cast<uint8_t>(firstRow >> (8 * place)); };
    const uint8_t header[kHeaderBytes] = {
        rows, planeId, 0, 0, firstRowByte(0), firstRowByte(1), firstRowByte(2), firstRowByte(3),
    };
    // Fills the 8 bytes that blockBytes leaves ahead of the rows, so header and data go out in one
    // piece. The block must be at least that long.
    std::ranges::copy(header, block.begin());
    Send(block, PDL_PCL3GUI);
    return true;
}

} // namespace quorel
