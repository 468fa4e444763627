#pragma once

#include "job/job_options.h"
#include "job/job_output.h"
#include "job/job_result.h"
#include "pdls/drivers/raster_lang.h"

#include <libxml/tree.h>

#include <memory>

namespace quorel {

class CJobInfo;
class CPrintMode;
class IConfigInfo;
class JobProxy;

// Owns what lasts for a whole job: its options and its output.
class IJob : public interceptor::IJob, public JobOptions, public JobOutput {
public:
    ~IJob() override { CleanUp(); }

    // A failure leaves the job reset. `database` must outlive the job.
    virtual JobResultCode JobStart(const xmlNode* root, CJobInfo& handle, IConfigInfo& database) = 0;
    virtual JobResultCode JobEnd() = 0;
    // Delivers what is buffered and the abort sequence, then ends whatever is open without another byte.
    virtual JobResultCode JobAbort(CJobInfo& handle) = 0;
    virtual JobResultCode JobFlush() = 0;
    virtual JobResultCode Reserved(int value) = 0;
    virtual JobResultCode EmbedPrintPreview(const void* image, uint32_t size) = 0;
    // Destroys each mode that is of the kind its argument names.
    virtual bool DeletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                                  std::unique_ptr<CPrintMode>& contone) = 0;
    virtual bool IsValid() const = 0;
    // `config` is the record that makePageConfig gives for the job's raster language.
    virtual void FillRasterLangConfig(IRasterLang::_IRasterLangConfig& config) = 0;
    virtual bool CleanUpJobMemory() = 0;

    JobOptions& options() { return *this; }
    void Reset() noexcept { options() = JobOptions(); }
    void CleanUp() noexcept
    {
        closeOutput();
        Reset();
    }

    JobProxy* m_pJobProxy = nullptr;
    IConfigInfo* m_pJobConfigInfo = nullptr;

protected:
    static constexpr int32_t kValidityTag = 1492;

    int32_t m_validityTag = kValidityTag;
};

} // namespace quorel
