#pragma once

#include <quorel/interceptor.h>

namespace quorel {

using interceptor::JobResultCode;

// A call that reports failed output has still done its work.
constexpr bool isSuccess(JobResultCode code)
{
    return code == TAVRIN_OK || code == TAVRIN_W_OUTPUT_FAILED;
}

// Why a call is refused: the code for the host and the record for the log.
struct Refusal {
    JobResultCode code;
    const char* message;
};

inline constexpr Refusal kBadCallSequence{TAVRIN_E_CALL_SEQUENCE, "Bad call sequence"};

// Logs the refusal as an error of `operation`, and returns its code.
JobResultCode refuse(const char* operation, const Refusal& refusal);

} // namespace quorel
