#pragma once

#include "job/job_result.h"

#include <cstdint>

namespace quorel {

class CJobInfo;
class PageProxy;

// Starts and ends the pages of a job.
class IPage : public interceptor::IPage {
public:
    // Unless the page starts, every setting of the job stays as it was.
    virtual JobResultCode PageStart(const char* pageInfo, CJobInfo& handle) = 0;
    virtual JobResultCode PageEnd(CJobInfo& handle) = 0;
    virtual JobResultCode Reserved() = 0;

    void ClearFirstPageSize() { m_firstPageWidth = m_firstPageHeight = 0; }

    PageProxy* m_pPageProxy = nullptr;

protected:
    int32_t m_firstPageWidth = 0; // 0 until a page has started
    int32_t m_firstPageHeight = 0;
};

class Page final : public IPage {
public:
    JobResultCode PageStart(const char* pageInfo, CJobInfo& handle) override;
    JobResultCode PageEnd(CJobInfo& handle) override;
    JobResultCode Reserved() override { return TAVRIN_OK; }

private:
    JobResultCode readPageInfo(const char* pageInfo, CJobInfo& handle);
    JobResultCode layOutPage();
};

} // namespace quorel
