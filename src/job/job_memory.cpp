#include "job/job_memory.h"

#include "common/log.h"
#include "config/library_data.h"

namespace quorel {
namespace {

void deleteIf(TPrintModeType kind, std::unique_ptr<CPrintMode>& mode)
{
    if (mode != nullptr && mode->type == kind) {
        mode.reset();
    }
}

} // namespace

void releaseJobConfiguration(const std::string& jobUuid, const char* operation)
{
    QUOREL_LOG(Info, operation, "size of MAP = %zu", libraryData.m_JobConfigInfoMap.size());
    libraryData.m_JobConfigInfoMap.erase(jobUuid);
}

void deletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                      std::unique_ptr<CPrintMode>& contone)
{
    deleteIf(TPrintModeType::Standard, standard);
    deleteIf(TPrintModeType::Halftone, halftone);
    deleteIf(TPrintModeType::Contone, contone);
}

} // namespace quorel
