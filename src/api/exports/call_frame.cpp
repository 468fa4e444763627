#include "api/exports/call_frame.h"

namespace quorel {

void logModelAndContext(const char* exportName, const char* printerModel, ContextHandle context)
{
    QUOREL_LOG(Info, exportName, "%s:: printerModel==>%s", exportName, printerModel);
    if (namesContext(context)) {
        QUOREL_LOG(Info, exportName, "%s:: context = %" PRIxPTR, exportName, addressOf(context));
    }
}

} // namespace quorel
