#pragma once

#include "job/common_data.h"
#include "job/job_options.h"
#include "job/job_output.h"

#include <quorel/interceptor.h>

#include <memory>
#include <string>

namespace quorel {

class IConfigInfo;

// The raster job in the handle of a job that names no plug-in. It stays idle: the calls go to the job, page and
// raster-data objects, and no operation of its own ever takes it out of its first state.
class CRasterJob final : public interceptor::IRasterJob {
public:
    CRasterJob();
    ~CRasterJob() override;

    JobResultCode JobStart(const char* /*jobInfo*/) override { return TAVRIN_OK; }
    JobResultCode JobStart_Context(const char* /*jobInfo*/, ContextHandle /*context*/) override { return TAVRIN_OK; }
    JobResultCode PageStart(const char* /*pageInfo*/) override { return TAVRIN_OK; }
    JobResultCode RasterStart(const char* /*rasterFormat*/, const char* /*palette*/, uint32_t /*offX*/,
                              uint32_t /*offY*/, uint32_t /*srcX*/, uint32_t /*srcY*/, uint32_t /*dstX*/,
                              uint32_t /*dstY*/) override
    {
        return TAVRIN_OK;
    }
    JobResultCode RasterRow(const void* /*row*/) override { return TAVRIN_OK; }
    JobResultCode RasterEnd() override { return TAVRIN_OK; }
    JobResultCode PageEnd() override { return TAVRIN_OK; }
    JobResultCode JobEnd() override { return TAVRIN_OK; }
    JobResultCode JobAbort() override;
    JobResultCode JobFlush() override { return TAVRIN_OK; }
    JobResultCode Reserved(int /*value*/) override { return TAVRIN_OK; }
    JobResultCode EmbedPrintPreview(const void* image, uint32_t size) override;
    bool IsValid() override { return m_validityStamp == kValidityStamp; }
    bool CleanUpJobMemory() override;

    bool DeletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                          std::unique_ptr<CPrintMode>& contone);
    // Without a driver there is nothing to close.
    JobResultCode CloseRasterBlock(bool lastOfPage);

    std::string m_jobName;
    JobOutput m_output;
    JobState m_jobState = JobState::NoJob;
    IConfigInfo* m_pConfigInfo; // the library's own database, if it has one
    JobOptions m_jobData;
    JobOptions m_secondJobData;
    std::unique_ptr<IRasterLang> m_pRasterLang;

private:
    static constexpr int32_t kValidityStamp = 6244;

    int32_t m_validityStamp = kValidityStamp;
};

} // namespace quorel
