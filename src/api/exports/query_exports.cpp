#include "api/context/contexts.h"
#include "api/exports/call_frame.h"

using namespace quorel;

namespace {

template <typename Query>
ApiResultCode askAboutPrinter(const char* name, const char* printerModel, ContextHandle handle, Query query)
{
    logModelAndContext(name, printerModel, handle);
    CLibraryInterface* context = isNullOrEmpty(printerModel) ? nullptr : g_contexts.choose(handle);
    return context != nullptr ? logResult(name, query(*context)) : TAVRIN_E_INVALID_ARGUMENT;
}

ApiResultCode queryPrinterInfo(const char* name, const char* printerModel, _TPrinterInfo* info,
                               const char* conditionsXml, ContextHandle handle)
{
    return runExport(name, [&] {
        return askAboutPrinter(name, printerModel, handle, [&](ILibraryInterface& context) {
            return context.TAVRIN_QueryPrinterInfo(printerModel, info, conditionsXml);
        });
    });
}

ApiResultCode queryPrinterInfoXml(const char* name, const char* printerModel, char* buffer, uint32_t* byteCount,
                                  const char* conditionsXml, ContextHandle handle)
{
    return runExport(name, [&] {
        QUOREL_LOG(Info, name,
                   "Parameters: pPrinterModel=0x%" PRIXPTR " pPrinterInfoXML=0x%" PRIXPTR
                   " pNumBytesInPrinterInfoXML=0x%" PRIXPTR " pConditionsXML=0x%" PRIXPTR,
                   addressOf(printerModel), addressOf(buffer), addressOf(byteCount), addressOf(conditionsXml));
        return askAboutPrinter(name, printerModel, handle, [&](ILibraryInterface& context) {
            return context.TAVRIN_QueryPrinterInfoXML(printerModel, buffer, byteCount, conditionsXml);
        });
    });
}

} // namespace

ApiResultCode TAVRIN_QueryLibraryInfo(_TLibraryInfo* pLibraryInfo)
{
    const char* name = __func__;
    return runExport(
        name, [&] { return logResult(name, g_contexts.choose(nullptr)->TAVRIN_QueryLibraryInfo(pLibraryInfo)); });
}

ApiResultCode TAVRIN_QuerySupportedPrinters(PrinterModelName* pPrinterModels, uint32_t* pNumPrinters,
                                            const char* pFiltersXML)
{
    const char* name = __func__;
    return runExport(name, [&] {
        QUOREL_LOG(Info, name,
                   "Parameters: pPrinterModels=0x%" PRIXPTR " pNumPrinters=0x%" PRIXPTR " pFiltersXML=0x%" PRIXPTR,
                   addressOf(pPrinterModels), addressOf(pNumPrinters), addressOf(pFiltersXML));
        ILibraryInterface& context = *g_contexts.choose(nullptr);
        return logResult(name, context.TAVRIN_QuerySupportedPrinters(pPrinterModels, pNumPrinters, nullptr));
    });
}

ApiResultCode TAVRIN_QueryPrinterInfo(const char* pPrinterModel, _TPrinterInfo* pPrinterInfo,
                                      const char* pConditionsXML)
{
    return queryPrinterInfo(__func__, pPrinterModel, pPrinterInfo, pConditionsXML, nullptr);
}

ApiResultCode TAVRIN_QueryPrinterInfo_Context(const char* pPrinterModel, _TPrinterInfo* pPrinterInfo,
                                              const char* pConditionsXML, ContextHandle context)
{
    return queryPrinterInfo(__func__, pPrinterModel, pPrinterInfo, pConditionsXML, context);
}

ApiResultCode TAVRIN_QueryPrinterInfoXML(const char* pPrinterModel, char* pPrinterInfoXML,
                                         uint32_t* pNumBytesInPrinterInfoXML, const char* pConditionsXML)
{
    return queryPrinterInfoXml(__func__, pPrinterModel, pPrinterInfoXML, pNumBytesInPrinterInfoXML, pConditionsXML,
                               nullptr);
}

ApiResultCode TAVRIN_QueryPrinterInfoXML_Context(const char* pPrinterModel, char* pPrinterInfoXML,
                                                 uint32_t* pNumBytesInPrinterInfoXML, const char* pConditionsXML,
                                                 ContextHandle context)
{
    return queryPrinterInfoXml(__func__, pPrinterModel, pPrinterInfoXML, pNumBytesInPrinterInfoXML, pConditionsXML,
                               context);
}
