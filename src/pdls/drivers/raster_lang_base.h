#pragma once

#include "pdls/drivers/raster_lang.h"
#include "pdls/sinks/data_dump.h"

namespace quorel {

// What all drivers keep of their job.
class RasterLangBase : public IRasterLang {
public:
    bool HasOutputError() const final { return m_pDataDump->HasError(); }

    // Zero bytes, straight into the sink. They fill up a raster row in which the printer may have been left.
    void SendNullSequence(uint32_t count);

protected:
    explicit RasterLangBase(CDataDump& sink) : m_pDataDump(&sink) {}

    // The page's layout with the local time now. One call serves all the contexts of a driver.
    static IPDLContext::_IPDLContextConfig contextConfigOf(const PageLayout& page);

    void beginJob(const std::string& jobTitle);
    void beginPage() { ++m_pageCount; }
    bool isFirstPage() const { return m_pageCount == 1; }

    // The null sequence, for a printer that wants one.
    void leaveRasterRow(const _IRasterLangConfig& config);

    CDataDump* m_pDataDump;
    std::string m_jobTitle;

private:
    uint32_t m_pageCount = 0;
};

} // namespace quorel
