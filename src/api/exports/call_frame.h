// The one door through which every exported call passes.
#pragma once

#include "api/library_operations.h"
#include "common/log.h"
#include "job/catching_all.h"

#include <quorel/quorel.h>

namespace quorel {

// The frame of an export: the call's CLibraryOperations, the logging set-up and the entry record, then `work`.
// No exception gets out of it.
template <typename Work>
ApiResultCode runExport(const char* exportName, Work work) noexcept
{
    return catchingAll(exportName, [&]() -> ApiResultCode {
        const CLibraryOperations call;
        call.initalizeLogging();
        QUOREL_LOG(Info, exportName, "Entry point: %s", exportName);
        return work();
    });
}

// Each of these two writes an export's last record and passes the result on.
inline ApiResultCode logResult(const char* exportName, ApiResultCode result, const char* spelledAs = nullptr)
{
    QUOREL_LOG(Info, exportName, "Result: %s==>%d", spelledAs != nullptr ? spelledAs : exportName, result);
    return result;
}

inline ApiResultCode logResCode(const char* exportName, ApiResultCode result)
{
    QUOREL_LOG(Info, exportName, "resCode=%d", result);
    return result;
}

// False for the default context and for INVALID_CONTEXT.
inline bool namesContext(ContextHandle context)
{
    return context != nullptr && context != INVALID_CONTEXT;
}

// The parameter records of an export that asks about a printer, or reconfigures one.
void logModelAndContext(const char* exportName, const char* printerModel, ContextHandle context);

} // namespace quorel
