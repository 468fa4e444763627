// The steps of the validation that do more than ask for a capability. Each settles a part of the job's state.
#pragma once

#include "job/job_start_data.h"

#include <optional>

namespace quorel::validation {

inline constexpr const char* kOperation = "JobStartData::SearchValidPrintmodes";

// Empty when the step passes.
using Verdict = std::optional<Refusal>;

inline Verdict refuseUnless(bool passes, const Refusal& refusal)
{
    return passes ? Verdict() : refusal;
}

Verdict selectMediaSource(JobStartData& request);
Verdict settleMargins(JobStartData& request);
Verdict settlePrintAreaMode(JobStartData& request);

Verdict checkMediaType(JobStartData& request);
Verdict settleExtendedPM(JobStartData& request);
Verdict matchPrintMode(JobStartData& request);

Verdict settleRgbColorMode(JobStartData& request);
Verdict settleRgbColorManagement(JobStartData& request);

} // namespace quorel::validation
