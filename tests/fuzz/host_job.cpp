#include "fuzz/host_job.h"

#include "common/log.h"
#include "config/model/length.h"
#include "fuzz/targets.h"
#include "job/description/raster_documents.h"

#include <algorithm>

namespace quorel::test {
namespace {

constexpr uint32_t kDefaultCadence = 32768;
constexpr uint32_t kMostAcceptedBytes = 1 << 16;
// Work is counted in bytes of rows.
constexpr uint64_t kWorkPerJob = 2 << 20;
constexpr uint64_t kWorkPerPlane = 512;

bool mentions(std::string_view text, std::string_view name)
{
    const auto isSame = [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); };
    return std::search(text.begin(), text.end(), name.begin(), name.end(), isSame) != text.end();
}

// By the header's formula. A plane of more than 2^32 pixels counts as that many.
uint64_t rowBytesOf(const CRasterFormat& format, uint64_t width)
{
    uint64_t bytes = 0;
    for (uint32_t plane = 0; plane < format.GetNumPlanes(); ++plane) {
        uint32_t hres = 0;
        uint32_t vres = 0;
        format.GetPlaneResolution(plane, hres, vres);
        const uint64_t pixels = std::min<uint64_t>(width, UINT32_MAX) * hres / format.GetMinHorizontalResolution();
        const uint64_t bits = std::min<uint64_t>(pixels, UINT32_MAX) * format.GetPlaneBits(plane);
        bytes += (bits + uint64_t{8} * format.alignment - 1) / 8;
    }
    return bytes;
}

// With the left offset, which may become white pixels, and with the widening that tail gating does.
uint64_t workPerRow(const HostBlock& block, const CRasterFormat& format, const _TPrinterInfo& printer)
{
    uint64_t width = uint64_t{block.offX} + block.srcX;
    if (has(printer.capabilities, Capability::HasTailGateFeatureSupport)) {
        for (const _TMediaSourceInfo& source : printer.mediaSources) {
            width = std::max<uint64_t>(width,
                                       block.offX + LengthToDots(source.maxWidth, format.GetMinHorizontalResolution()));
        }
    }
    // What is too wide to allocate is refused or clipped, and cheap enough to let a short block of it through.
    const uint64_t bytes = rowBytesOf(format, width);
    return bytes > AllocationLimit::kLargest ? kWorkPerJob / 16 : bytes + kWorkPerPlane * format.GetNumPlanes();
}

} // namespace

HostJob::HostJob(const HostContext& context, TRasterLangID language, const HostOutput& output,
                 const std::string& settings)
    : m_printer(context.printerInfo(language)), m_isIndustrial(language == TRasterLangID::RASTER_OSTREL),
      m_workLeft(kWorkPerJob), m_cadence(output.cadence > 0 ? output.cadence : kDefaultCadence),
      m_bytesToAccept(std::min(output.acceptedBytes, kMostAcceptedBytes))
{
    // The root is ours, so the text can neither change its encoding nor declare an entity to hide a name in.
    if (mentions(settings, "PrinterDataProcCallback") || mentions(settings, "InterceptorPlugin")) {
        return;
    }
    const std::string description = "<JobInfo>" + callbackElements(output) + settings + "</JobInfo>";
    const ApiResultCode result = TAVRIN_JobStart_Context(&m_handle, description.c_str(), context.handle());
    promise((m_handle != nullptr) == (result == TAVRIN_OK || result == TAVRIN_W_OUTPUT_FAILED),
            "a job that starts has a handle, and no other");
    m_state = m_handle != nullptr ? State::Job : State::NoJob;
}

HostJob::~HostJob()
{
    TAVRIN_JobAbort(m_handle);
}

std::string HostJob::callbackElements(const HostOutput& output)
{
    const auto address = reinterpret_cast<uintptr_t>(&receive);
    if (output.deprecatedCallback) {
        return formatText("<CallbackAddress>%" PRIuPTR "</CallbackAddress><CallbackUserData>%" PRIuPTR
                          "</CallbackUserData><CallbackCadence>%d</CallbackCadence>",
                          address, addressOf(this), output.cadence);
    }
    return formatText("<PrinterDataProcCallback address='%" PRIxPTR "' userData='%" PRIxPTR "' cadence='%d'/>", address,
                      addressOf(this), output.cadence);
}

int32_t HostJob::receive(const void* data, uint32_t size, void* userData)
{
    auto& job = *static_cast<HostJob*>(userData);
    job.m_badChunk |= job.m_hadLastCall || size > job.m_cadence || (data != nullptr && job.m_refusedChunk);
    job.m_hadLastCall = data == nullptr;
    if (data != nullptr) {
        const std::string readInFull(static_cast<const char*>(data), size);
        job.m_refusedChunk = size > job.m_bytesToAccept;
        job.m_bytesToAccept -= std::min(size, job.m_bytesToAccept);
    }
    return job.m_refusedChunk ? 0 : 1;
}

// Of a call that belongs in the state `proper`. True when it has done its work.
bool HostJob::judge(ApiResultCode result, State proper)
{
    promise(!m_badChunk, "no chunk exceeds the cadence, or follows a refusal or the last call");
    // A job that ran out of memory may be lost, and then refuses everything alike.
    m_knowsState &= result != TAVRIN_E_NO_RESOURCES;
    if (m_state == State::NoJob) {
        promise(result == TAVRIN_E_INVALID_ARGUMENT, "a handle that is not live is refused");
    } else if (m_knowsState) {
        promise((result == TAVRIN_E_CALL_SEQUENCE) == (m_state != proper), "calls are taken in their order");
    }
    promise(result != TAVRIN_W_OUTPUT_FAILED || m_refusedChunk, "only a refusal makes the output fail");
    const bool done = result == TAVRIN_OK || result == TAVRIN_W_OUTPUT_FAILED;
    m_refusedCall |= !done;
    return done;
}

void HostJob::judgeEnd(ApiResultCode result, State proper)
{
    judge(result, proper);
    promise(m_state == State::NoJob || m_hadLastCall || m_refusedChunk, "the job's last call has no data");
    m_state = State::NoJob;
}

bool HostJob::affords(uint64_t work)
{
    const bool enough = work <= m_workLeft;
    m_workLeft -= enough ? work : 0;
    return enough;
}

void HostJob::pageStart(const std::string& description)
{
    const bool hadFailed = m_refusedChunk;
    if (judge(TAVRIN_PageStart(m_handle, description.c_str()), State::Job)) {
        // On an output that has failed already, the result does not tell whether the page has started.
        m_knowsState &= !hadFailed;
        m_state = State::Page;
    }
}

void HostJob::rasterStart(const HostBlock& block)
{
    const bool bitPlanes = m_printer.capabilities.rasterLangFlavourCaps.Halftone1BitPixelIsComponentPlaneMajor != 0;
    const std::optional<CRasterFormat> format = readRasterFormatDocument(block.format.c_str(), bitPlanes, "HostJob");
    // The library makes up for missing rows until the callback refuses, and each is at least two bytes of the stream.
    const uint64_t blankRows = std::min(uint64_t{block.offY} + block.srcY, (uint64_t{m_bytesToAccept} + m_cadence) / 2);
    const uint64_t rowWork = format ? workPerRow(block, *format, m_printer) : 0;
    if (!affords(rowWork * std::max<uint64_t>(blankRows, 1))) {
        return;
    }

    const char* palette = block.palette.empty() ? nullptr : block.palette.c_str();
    if (judge(TAVRIN_RasterStart(m_handle, block.format.c_str(), palette, block.offX, block.offY, block.srcX,
                                 block.srcY, block.dstX, block.dstY),
              State::Page)) {
        m_state = State::Block;
        m_rowWork = rowWork;
        m_rowBytes = m_isIndustrial ? (uint64_t{block.srcX} + 7) / 8 * format.value().GetNumPlanes()
                                    : rowBytesOf(format.value(), block.srcX);
        m_blank = format->GetBlankByte();
        m_row.clear();
    }
}

void HostJob::rows(const Statement& rows)
{
    if (m_rowBytes > AllocationLimit::kLargest) {
        return;
    }
    // A block of the heap to itself, so that a byte too many is a byte outside it.
    if (m_row.empty()) {
        m_row = std::vector<uint8_t>(std::max<uint64_t>(m_rowBytes, 1), m_blank);
    }
    for (uint32_t row = 0; row < rows.number(0) && affords(std::max(m_rowWork, kWorkPerPlane)); ++row) {
        paintRow(rows, row, m_blank, m_row);
        m_tookRow |= judge(TAVRIN_RasterRow(m_handle, m_row.data()), State::Block);
    }
}

void HostJob::rasterEnd()
{
    if (judge(TAVRIN_RasterEnd(m_handle), State::Block)) {
        m_state = State::Page;
    }
}

void HostJob::pageEnd()
{
    if (judge(TAVRIN_PageEnd(m_handle), State::Page)) {
        m_state = State::Job;
    }
}

void HostJob::preview(const std::string& picture)
{
    if (!picture.empty()) {
        const std::vector<char> exact(picture.begin(), picture.end());
        judge(TAVRIN_EmbedPrintPreview(m_handle, exact.data(), static_cast<uint32_t>(exact.size())), State::Page);
    }
}

void HostJob::flush()
{
    judge(TAVRIN_JobFlush(m_handle), m_state);
}

void HostJob::end()
{
    judgeEnd(TAVRIN_JobEnd(m_handle), State::Job);
}

void HostJob::abort()
{
    judgeEnd(TAVRIN_JobAbort(m_handle), m_state);
}

} // namespace quorel::test
