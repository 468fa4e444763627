#include "api/context/contexts.h"
#include "api/exports/call_frame.h"
#include "common/exceptions.h"

using namespace quorel;

namespace {

constexpr const char* kCreate = "TAVRIN_CreateContext";
constexpr const char* kDelete = "TAVRIN_DeleteContext";
// Its jobs read its printers until they end.
constexpr Refusal kJobsStillOpen{TAVRIN_E_CALL_SEQUENCE,
                                 "TAVRIN_DeleteContext:: The context has a job that has not ended"};

ApiResultCode createContext(const char* ipAddress, const char* printerModel, ContextHandle* handle)
{
    CLibraryOperations call;
    call.initalizeLogging();
    QUOREL_LOG(Info, kCreate, "%s::Creating Context....", kCreate);
    if (ipAddress == nullptr || printerModel == nullptr || handle == nullptr) {
        QUOREL_LOG(Error, kCreate, "%s:: Context can not be created due to incorrect ipAddress or pPrinterModel",
                   kCreate);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    if (isNullOrEmpty(ipAddress) || isNullOrEmpty(printerModel)) {
        QUOREL_LOG(Error, kCreate, "%s:: Context can not be created due to empty ipAddress or pPrinterModel", kCreate);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QUOREL_LOG(Info, kCreate, "%s::ipAddress==>%s, printerModel==>%s", kCreate, ipAddress, printerModel);

    *handle = INVALID_CONTEXT;
    Contexts::Slot slot = g_contexts.reserve();
    auto context = std::make_unique<CLibraryInterface>(ipAddress, printerModel);
    try {
        call.loadDatabase(printerModel, context->database());
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Error, kCreate, exception);
        return TAVRIN_E_DATABASE;
    }
    if (context->database().configuration().FindPrinterModel(printerModel) == nullptr) {
        QUOREL_LOG(Error, kCreate, "%s::PrinterModel not available in Database and context could not be created....",
                   kCreate);
        return TAVRIN_E_PRINTER_MODEL;
    }
    *handle = g_contexts.add(std::move(slot), std::move(context));
    QUOREL_LOG(Info, kCreate, "%s::Successfully created the Context = %" PRIxPTR, kCreate, addressOf(*handle));
    return TAVRIN_OK;
}

ApiResultCode deleteContext(ContextHandle* handle)
{
    QUOREL_LOG(Info, kDelete, "%s:: Inside Delete Context", kDelete);
    if (handle == nullptr) {
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    if (*handle == nullptr) {
        return TAVRIN_OK;
    }
    CLibraryInterface* context = g_contexts.choose(*handle);
    if (context == nullptr) {
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QUOREL_LOG(Info, kDelete, "%s:: Context = %" PRIxPTR, kDelete, addressOf(context));
    if (context->hasOpenJobs()) {
        return refuse(kDelete, kJobsStillOpen);
    }
    context->database().deleteReconfiguredDatabaseFiles();

    QUOREL_LOG(Info, kDelete, "%s:: Deleting the Context = %" PRIxPTR, kDelete, addressOf(context));
    g_contexts.destroy(*handle);
    *handle = INVALID_CONTEXT;
    QUOREL_LOG(Info, kDelete, "%s::Successfully Deleted the Context", kDelete);
    return TAVRIN_OK;
}

} // namespace

ApiResultCode TAVRIN_CreateContext(const char* ipAddress, const char* printerModel, ContextHandle* pContext)
{
    return catchingAll(kCreate, [&] { return createContext(ipAddress, printerModel, pContext); });
}

ApiResultCode TAVRIN_DeleteContext(ContextHandle* pContext)
{
    return catchingAll(kDelete, [&] { return deleteContext(pContext); });
}
