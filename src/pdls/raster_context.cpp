#include "pdls/raster_context.h"

#include "common/log.h"
#include "compression/byte/tiff_compressor.h"
#include "compression/compressor_factory.h"

#include <algorithm>
#include <new>

namespace quorel {
namespace {

// The rows that a raster can take from a later block, beside those of the block that it was set up for.
enum class LaterRows {
    Any,
    WithinOutputBuffer, // no row is kept, so only the encoded one must fit
    NoLonger,           // they would overrun the seed row or the output buffer
    NoShorter,          // the first block's length is read of each, and the rest ignored
    Equal,              // the first block's length is read, and the whole row becomes the seed
};

struct MethodRow {
    TCompressionMethod method;
    uint32_t mode;
    LaterRows laterRows;
};

constexpr MethodRow kMethods[] = {
    {TCompressionMethod::RLE, 1, LaterRows::NoLonger},   {TCompressionMethod::TIFF, 2, LaterRows::WithinOutputBuffer},
    {TCompressionMethod::Delta, 3, LaterRows::NoLonger}, {TCompressionMethod::Adaptative, 5, LaterRows::NoLonger},
    {TCompressionMethod::Bert, 10, LaterRows::Equal},    {TCompressionMethod::Kovra, 10, LaterRows::NoShorter},
    {TCompressionMethod::Taos, 12, LaterRows::Equal},    {TCompressionMethod::Kovra2, 12, LaterRows::NoShorter},
};

MethodRow rowOf(TCompressionMethod method)
{
    const MethodRow* row = std::ranges::find(kMethods, method, &MethodRow::method);
    return row != std::end(kMethods) ? *row : MethodRow{method, 0, LaterRows::Any};
}

// Of two rows in one format, plane by plane.
bool fitsInto(const RowGeometry& inner, const RowGeometry& outer)
{
    constexpr auto kBytes = &RowGeometry::Plane::bytes;
    return std::ranges::equal(inner.planes(), outer.planes(), std::less_equal(), kBytes, kBytes);
}

bool allows(LaterRows rule, const RowGeometry& first, const RowGeometry& later, const ICompressor* compressor)
{
    switch (rule) {
    case LaterRows::WithinOutputBuffer:
        return CTIFFCompressor::longestEncodingOf(later.longestPlaneBytes()) <=
               compressor->GetMaxCompressedSize(first.longestPlaneBytes());
    case LaterRows::NoLonger:
        return fitsInto(later, first);
    case LaterRows::NoShorter:
        return fitsInto(first, later);
    case LaterRows::Equal:
        return fitsInto(later, first) && fitsInto(first, later);
    case LaterRows::Any:
        break;
    }
    return true;
}

} // namespace

uint32_t compressionModeOf(TCompressionMethod method)
{
    return rowOf(method).mode;
}

// The more a block is enlarged, the more the smoothing would show.
uint32_t filterLevelOf(const _TRasterTransferInfo& block)
{
    constexpr uint32_t kUnfilteredScale = 8;
    const uint32_t scale = block.srcY == 0 ? 1 : std::max({block.dstX / block.srcX, block.dstY / block.srcY, 1U});
    if (scale >= kUnfilteredScale) {
        return 0;
    }
    const auto least = static_cast<uint32_t>(block.format.compression.filterThresholdMin);
    const auto most = static_cast<uint32_t>(block.format.compression.filterThresholdMax);
    const uint32_t level = (most - least) * static_cast<uint32_t>(block.compressionControl) / 100 + least;
    return level * (kUnfilteredScale - scale) / (kUnfilteredScale - 1);
}

bool RasterContext::StartJob(const _IPDLContextConfig& config)
{
    Reset(config);
    return true;
}

bool RasterContext::StartPage(const _IPDLContextConfig& config)
{
    Reset(config);
    m_oneBlockPerPage = config.m_flags.has(DriverFlag::OneRasterBlockPerPage);
    return true;
}

void RasterContext::Reset(const _IPDLContextConfig& config)
{
    m_config = config;
    m_rasterTransferInfo = {};
    m_compressionMethodSent.reset();
    m_raster.reset();
    m_oneBlockPerPage = false;
    m_blockOpen = false;
    m_blockCount = 0;
}

bool RasterContext::sendRasterDescription(const CommandText& description)
{
    Send(CommandText("\033*g", description.size(), 'W').bytes(), m_dialect.language);
    return Send(description.bytes(), m_dialect.language);
}

void RasterContext::describeComponent(CommandText& description, const _TRasterComponentData& component)
{
    const uint32_t levels = component.bits < 16 ? 1U << component.bits : 0;
    description.appendAll(binary<2>(component.hres), binary<2>(component.vres), binary<2>(levels));
}

bool RasterContext::StartRaster(const _TRasterTransferInfo& block)
{
    std::optional<RowGeometry> hostRow = RowGeometry::of(block.format, block.srcX);
    const std::optional<RowPlan> plan = hostRow ? planRows(block) : std::nullopt;
    if (!plan) {
        return false;
    }
    return m_oneBlockPerPage && m_raster ? startLaterBlock(block, std::move(*hostRow)) : startFirstBlock(block, *plan);
}

bool RasterContext::startFirstBlock(const _TRasterTransferInfo& block, const RowPlan& plan)
{
    const CRasterFormat& format = block.format;
    const std::optional<RowGeometry> taken = RowGeometry::of(format, plan.width);
    const std::optional<RowGeometry> sent = RowGeometry::of(format, uint64_t{plan.blankLeft} + plan.width);
    if (!taken || !sent) {
        return false;
    }
    // Lack of memory is thrown, for the host to hear of it: it is no refusal of the block.
    Raster raster{*taken, *taken, nullptr, {}, {}};
    raster.m_pRowBuffer.assign(plan.blankLeft != 0 ? sent->rowBytes() : 0, format.GetBlankByte());
    raster.m_pCompressor = makeCompressor(format, sent->totalWidth(), {plan.seedRowFill, filterLevelOf(block)});
    if (raster.m_pCompressor == nullptr && hasCompressor(format.compression.method)) {
        return false;
    }
    if (plan.blankRowsAbove != 0 && !makeBlankRow(raster, block)) {
        return false;
    }

    beginBlock(_TRasterTransferInfo(block));
    m_raster = std::move(raster);
    openRaster(sent->width());
    m_compressionMethodSent.reset();
    SendBlankBlockRows(plan.blankRowsAbove);
    m_rowsSent = 0;
    return true;
}

// The printer was told the first block's format and palette, and the buffers were made for its width.
bool RasterContext::startLaterBlock(const _TRasterTransferInfo& block, RowGeometry hostRow)
{
    if (block.format != m_rasterTransferInfo.format || block.palette != m_rasterTransferInfo.palette) {
        return false;
    }
    Raster& raster = *m_raster;
    const LaterRows rule =
        m_dialect.laterBlocksKeepFirstWidth ? LaterRows::NoShorter : rowOf(block.format.compression.method).laterRows;
    if (!allows(rule, raster.firstTaken, hostRow, raster.m_pCompressor.get())) {
        return false;
    }

    beginBlock(_TRasterTransferInfo(block));
    if (rule != LaterRows::NoShorter) {
        raster.taken = std::move(hostRow);
        raster.blankRow.clear();
    }
    return true;
}

void RasterContext::beginBlock(_TRasterTransferInfo&& block)
{
    m_rasterTransferInfo = std::move(block);
    m_blockOpen = true;
    ++m_blockCount;
    m_planeCounter = 0;
    m_rowsSent = 0;
}

bool RasterContext::SendRowPlane(const uint8_t* row, uint32_t plane)
{
    if (!m_blockOpen || plane >= m_raster->taken.planeCount()) {
        return false;
    }
    if (m_rasterTransferInfo.srcY != 0 && m_rowsSent >= m_rasterTransferInfo.srcY) {
        return true;
    }
    if (plane + 1 == m_raster->taken.planeCount()) {
        ++m_rowsSent;
    }
    return encode(row, plane);
}

bool RasterContext::EndRaster(bool lastOfPage)
{
    if (m_blockOpen) {
        endBlock();
    }
    if (m_raster && (lastOfPage || !m_oneBlockPerPage)) {
        if (m_raster->m_pCompressor != nullptr) {
            m_raster->m_pCompressor->End();
        }
        m_raster.reset();
        closeRaster();
    }
    return true;
}

void RasterContext::endBlock()
{
    if (m_rasterTransferInfo.completeWithBlanks && m_rowsSent < m_rasterTransferInfo.srcY) {
        const uint32_t missing = m_rasterTransferInfo.srcY - m_rowsSent;
        QUOREL_LOG(Info, m_dialect.endRasterOperation, "Raster block incomplete. Trying to fill %u rows with blanks",
                   missing);
        SendBlankBlockRows(missing);
    }
    if (m_raster->m_pCompressor != nullptr) {
        sendCompressedRows(m_raster->m_pCompressor->GetNumCompressedAvailableRows());
    }
    m_blockOpen = false;
}

bool RasterContext::SendBlankBlockRows(uint32_t rows)
{
    if (!m_blockOpen || (rows != 0 && !makeBlankRow(*m_raster, m_rasterTransferInfo))) {
        return false;
    }
    const RowGeometry& geometry = m_raster->taken;
    for (uint32_t row = 0; row < rows && !isOutputDiscarded(); ++row) {
        for (uint32_t plane = 0; plane < geometry.planeCount(); ++plane) {
            encode(m_raster->blankRow.data() + geometry.plane(plane).offset, plane);
        }
    }
    m_rowsSent += rows;
    return true;
}

bool RasterContext::makeBlankRow(Raster& raster, const _TRasterTransferInfo& block) const
{
    const std::optional<uint8_t> fill = blankByteOf(block);
    if (!fill) {
        QUOREL_LOG(Error, m_dialect.blankRowsOperation, "Unable to build a blank row");
        return false;
    }
    try {
        raster.blankRow.resize(raster.taken.rowBytes(), *fill);
    } catch (const std::bad_alloc&) {
        QUOREL_LOG(Error, m_dialect.blankRowsOperation, "Unable to allocate memory for blank row");
        throw; // the host must hear of a block that stays short
    }
    return true;
}

bool RasterContext::encode(const uint8_t* row, uint32_t plane)
{
    Raster& raster = *m_raster;
    Bytes bytes(row, raster.taken.plane(plane).bytes);
    if (!raster.m_pRowBuffer.empty()) {
        std::ranges::copy_backward(bytes, raster.m_pRowBuffer.end());
        bytes = raster.m_pRowBuffer;
    }
    if (raster.m_pCompressor == nullptr) {
        announceMethod(TCompressionMethod::Unencoded);
        return sendEncoded(bytes);
    }
    const ICompressor::RowResult result = raster.m_pCompressor->CompressRow(bytes, plane);
    announceMethod(result.compressionMethod);
    return sendCompressedRows(result.numCompressedAvailableRows);
}

bool RasterContext::sendCompressedRows(int count)
{
    bool sent = true;
    for (int row = 0; row < count; ++row) {
        sent = sendEncoded(m_raster->m_pCompressor->GetCompressedRow());
    }
    return sent;
}

bool RasterContext::sendEncoded(Bytes row)
{
    const bool isLastPlane = ++m_planeCounter == m_raster->taken.planeCount();
    if (isLastPlane) {
        m_planeCounter = 0;
    }
    const char letter = isLastPlane ? m_dialect.lastPlaneLetter : m_dialect.planeLetter;
    const bool sent = Send(CommandText(m_dialect.rowOpening, row.size(), letter).bytes(), m_dialect.language);
    return row.empty() ? sent : Send(row, m_dialect.language);
}

} // namespace quorel
