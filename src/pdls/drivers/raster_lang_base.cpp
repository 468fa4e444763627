/*
 * Resets a driver's per-job state, pairs page layouts with the current time and writes runs of
 * zero bytes.
 */
#include "pdls/drivers/raster_lang_base.h"

#include "common/platform/clock.h"

#include <algorithm>
#include <array>

namespace quorel {

void RasterLangBase::SendNullSequence(uint32_t count)
{
    static constexpr std::array<uint8_t, 1024> kZeros{};
    // A count of 2500 goes out as 1024, 1024 and 452 bytes; a discarding sink ends the loop early.
    for (size_t left = count; left > 0 && !m_pDataDump->IsDiscarding();) {
        const size_t piece = std::min(left, kZeros.size());
        m_pDataDump->Write({kZeros.data(), piece});
        left -= piece;
    }
}

IPDLContext::_IPDLContextConfig RasterLangBase::contextConfigOf(const PageLayout& page)
{
    return {page, platform::localTimeNow()};
}

void RasterLangBase::beginJob(const std::string& jobTitle)
{
    m_jobTitle = jobTitle;
    // The first beginPage then makes it 1, the only count that isFirstPage accepts.
    m_pageCount = 0;
}

void RasterLangBase::leaveRasterRow(const _IRasterLangConfig& config)
{
    if (config.m_flags.has(DriverFlag::NullSequenceToExitRasterRow)) {
        SendNullSequence(config.m_nullByteCount);
    }
}

} // namespace quorel
