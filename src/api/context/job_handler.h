#pragma once

#include "api/context/handle_table.h"
#include "api/library_operations.h"
#include "common/use_count.h"
#include "job/job_info.h"

namespace quorel {

// The jobs of all contexts, from their start to their end or abort. One that the host abandons is never destroyed:
// that would call its callback or its plug-in while the process is being taken apart.
inline constinit HandleTable<CJobInfo> g_liveJobs;

// A context's front for starting jobs.
class CJobHandler {
public:
    // `context` is only passed on to an interceptor plug-in.
    ApiResultCode createJob(JobHandle* handle, const char* jobInfoXml, CXmlDatabaseHandler& database,
                            ContextHandle context);

    // Whether a job is being started, or has started and not yet ended or been aborted.
    bool hasOpenJobs() const { return m_openJobs.inUse(); }

private:
    CLibraryOperations m_operations;
    UseCount m_openJobs;
};

} // namespace quorel
