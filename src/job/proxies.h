// The job, page and raster-data objects reach their CommonData through an accessor each. All three may read it; an
// accessor's own operations are what its object may change.
#pragma once

#include "job/common_data.h"

#include <quorel/interceptor.h>

#include <string>
#include <utility>

namespace quorel {

// Holds a pointer to the shared data without owning it. Call attach before anything else, because
// the other operations dereference the pointer unchecked, and keep the CommonData alive for as
// long as the accessor is used.
class CommonDataAccessor {
public:
    void attach(CommonData& shared) { m_pCommonData = &shared; }
    const CommonData& get() const { return *m_pCommonData; }
    void setJobState(JobState state) { m_pCommonData->m_jobState = state; }

protected:
    void countPage(bool restart) { count(m_pCommonData->m_pageCount, restart); }
    void countRasterBlock(bool restart) { count(m_pCommonData->m_rasterBlockCount, restart); }
    void setRasterY(uint64_t row) { m_pCommonData->m_rasterY = row; }

    CommonData* m_pCommonData = nullptr;

private:
    // A restart sets the counter to 0, not 1, so the first plain count after it gives 1 and the
    // next gives 2.
    static void count(uint32_t& counter, bool restart) { counter = restart ? 0 : counter + 1; }
};

class JobProxy final : public interceptor::JobProxy, public CommonDataAccessor {
public:
    using CommonDataAccessor::countPage;

    void setPrinterModel(std::string name) { m_pCommonData->m_printerModel = std::move(name); }
    void setTailGating(SettingIndex request) { m_pCommonData->m_tailGating = request; }
    void setRasterPageSize(uint32_t width, uint32_t height)
    {
        m_pCommonData->m_rasterPageWidth = width;
        m_pCommonData->m_rasterPageHeight = height;
    }

    [[nodiscard]] std::unique_ptr<IRasterLang> reset() { return m_pCommonData->Reset(); }
    // Drops the pointer that Reset returns, which destroys the driver at the end of the statement;
    // reset above hands it to the caller instead.
    void destroyDriverAndReset() { m_pCommonData->Reset(); }
};

class PageProxy final : public interceptor::PageProxy, public CommonDataAccessor {
public:
    using CommonDataAccessor::countPage;
    using CommonDataAccessor::countRasterBlock;
    using CommonDataAccessor::setRasterY;

    PageSettings& settings() { return *m_pCommonData; }
};

class RasterDataProxy final : public interceptor::RasterDataProxy, public CommonDataAccessor {
public:
    using CommonDataAccessor::countRasterBlock;
    using CommonDataAccessor::setRasterY;

    // Keeps the address only, so the format must outlive its use. Pass an entry of the printer's
    // own list, never a local copy.
    void setRasterFormat(const CRasterFormat& format) { m_pCommonData->m_pRasterFormat = &format; }
};

} // namespace quorel
