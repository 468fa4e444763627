#pragma once

#include "job/job_info.h"

#include <quorel/quorel.h>

#include <libxml/tree.h>

#include <memory>

namespace quorel {

// Builds jobs. It has no state.
class JobManager final {
public:
    static JobManager* GetInstance();

    // Assembles the job that `root` describes, over the built-in objects or the plug-in that it names, and starts it.
    // `job` is written only when the result is a success. `database` must outlive the job, with its printers in
    // place; `context`, which may be null, is only passed on to a plug-in.
    JobResultCode IntializeJobComponents(std::unique_ptr<CJobInfo>& job, const xmlNode* root, IConfigInfo& database,
                                         ContextHandle context);
};

} // namespace quorel
