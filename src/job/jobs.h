#pragma once

#include "job/description/job_element.h"
#include "job/job.h"

namespace quorel {

class JobStartData;

class Jobs : public IJob {
public:
    JobResultCode JobStart(const xmlNode* root, CJobInfo& handle, IConfigInfo& database) override;
    JobResultCode JobEnd() override;
    JobResultCode JobAbort(CJobInfo& handle) override;
    JobResultCode JobFlush() override;
    JobResultCode Reserved(int /*value*/) override { return TAVRIN_OK; }
    JobResultCode EmbedPrintPreview(const void* image, uint32_t size) override;
    bool DeletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                          std::unique_ptr<CPrintMode>& contone) override;
    bool IsValid() const override { return m_validityTag == kValidityTag; }
    void FillRasterLangConfig(IRasterLang::_IRasterLangConfig& config) override;
    bool CleanUpJobMemory() override;

private:
    JobResultCode choosePrinter(JobElement root, JobStartData& request);
    JobResultCode readSettings(JobElement root, JobStartData& request);
    JobResultCode start(JobElement root, JobStartData& request);
};

// Only the factory makes the first three, and nothing makes the last.
class StandardJob final : public Jobs {};
class ContoneJob final : public Jobs {};
class HalftoneJob final : public Jobs {};
class ScanJob final : public Jobs {};

} // namespace quorel
