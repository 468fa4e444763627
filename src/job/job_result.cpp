#include "job/job_result.h"

#include "common/log.h"

namespace quorel {

JobResultCode refuse(const char* operation, const Refusal& refusal)
{
    QUOREL_LOG(Error, operation, "%s", refusal.message);
    return refusal.code;
}

} // namespace quorel
