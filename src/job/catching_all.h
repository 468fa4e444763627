#pragma once

#include "job/job_result.h"

#include <type_traits>

namespace quorel {

// Logs the exception being handled and gives its code. Allocates nothing.
[[gnu::cold]] JobResultCode resultOfCurrentException(const char* operation) noexcept;

// Lets nothing out that `work` throws, be it from the library, the host's callback or a plug-in. Work that has no
// result of its own gives TAVRIN_OK.
template <typename Work>
JobResultCode catchingAll(const char* operation, Work work) noexcept
{
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return TAVRIN_OK;
        } else {
            return work();
        }
    } catch (...) {
        return resultOfCurrentException(operation);
    }
}

} // namespace quorel
