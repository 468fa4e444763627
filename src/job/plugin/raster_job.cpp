#include "job/plugin/raster_job.h"

#include "config/library_data.h"
#include "job/job_memory.h"

namespace quorel {

CRasterJob::CRasterJob() : m_pConfigInfo(libraryData.m_pConfigInfo.get()) {}

CRasterJob::~CRasterJob()
{
    m_pRasterLang.reset();
    m_output.closeOutput();
}

JobResultCode CRasterJob::JobAbort()
{
    return m_jobState != JobState::NoJob ? TAVRIN_OK : refuse("CRasterJob::JobAbort", kBadCallSequence);
}

JobResultCode CRasterJob::EmbedPrintPreview(const void* /*image*/, uint32_t /*size*/)
{
    return m_jobState == JobState::PageStarted ? TAVRIN_OK : refuse("CRasterJob::EmbedPrintPreview", kBadCallSequence);
}

bool CRasterJob::CleanUpJobMemory()
{
    releaseJobConfiguration(m_jobData.m_accounting.jobUuid, "CRasterJob::CleanUpJobMemory");
    return true;
}

bool CRasterJob::DeletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                                  std::unique_ptr<CPrintMode>& contone)
{
    deletePrintModes(standard, halftone, contone);
    return true;
}

JobResultCode CRasterJob::CloseRasterBlock(bool lastOfPage)
{
    if (m_pRasterLang == nullptr) {
        return TAVRIN_OK;
    }
    m_pRasterLang->EndRaster(lastOfPage);
    return m_pRasterLang->HasOutputError() ? TAVRIN_W_OUTPUT_FAILED : TAVRIN_OK;
}

} // namespace quorel
