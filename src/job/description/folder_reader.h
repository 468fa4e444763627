#pragma once

#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

namespace quorel {

void readFolderInfo(JobElement folderInfo, JobStartData& request, const JobValueReader& read);

// For media that goes anywhere but to the folder.
void forgetFolding(JobOptions& options);

} // namespace quorel
