#include "api/exports/call_frame.h"

#include "common/exceptions.h"

#include <new>

namespace quorel {

ApiResultCode resultOfCurrentException(const char* exportName) noexcept
{
    try {
        throw;
    } catch (const std::bad_alloc& exception) {
        QUOREL_LOG_EXCEPTION(Error, exportName, exception);
        return TAVRIN_E_NO_RESOURCES;
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Error, exportName, exception);
    } catch (...) {
        QUOREL_LOG(Error, exportName, "ExceptionType==>Unknown Exception");
    }
    return TAVRIN_E_FAILED;
}

void logModelAndContext(const char* exportName, const char* printerModel, ContextHandle context)
{
    QUOREL_LOG(Info, exportName, "%s:: printerModel==>%s", exportName, printerModel);
    if (namesContext(context)) {
        QUOREL_LOG(Info, exportName, "%s:: context = %" PRIxPTR, exportName, addressOf(context));
    }
}

} // namespace quorel
