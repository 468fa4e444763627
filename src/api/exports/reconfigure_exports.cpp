// The eight exports are one operation: it finds out for itself whether its text names a file or is the document.
#include "api/context/contexts.h"
#include "api/exports/call_frame.h"

using namespace quorel;

namespace {

constexpr ReconfigurationMode kDefaultMode = TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE;

ApiResultCode reconfigure(const char* name, const char* printerModel, const char* fileOrText, ReconfigurationMode mode,
                          ContextHandle handle, const char* spelledAs = nullptr)
{
    return runExport(name, [&]() -> ApiResultCode {
        logModelAndContext(name, printerModel, handle);
        ILibraryInterface* context = g_contexts.choose(handle);
        if (context == nullptr) {
            return TAVRIN_E_INVALID_ARGUMENT;
        }
        return logResult(name, context->TAVRIN_ReconfigureMediaSettings(printerModel, fileOrText, mode), spelledAs);
    });
}

} // namespace

ApiResultCode TAVRIN_ReconfigureMediaSettingsByFile(const char* pPrinterModel, const char* pFileName)
{
    return reconfigure(__func__, pPrinterModel, pFileName, kDefaultMode, nullptr);
}

ApiResultCode TAVRIN_ReconfigureMediaSettingsByFile_Context(const char* pPrinterModel, const char* pFileName,
                                                            ContextHandle context)
{
    return reconfigure(__func__, pPrinterModel, pFileName, kDefaultMode, context);
}

ApiResultCode TAVRIN_ReconfigureMediaSettingsByBuffer(const char* pPrinterModel, const char* pBuffer, uint32_t /*size*/)
{
    return reconfigure(__func__, pPrinterModel, pBuffer, kDefaultMode, nullptr,
                       "TAVRIN_ReconfigureMediaSettingsBybuffer");
}

ApiResultCode TAVRIN_ReconfigureMediaSettingsByBuffer_Context(const char* pPrinterModel, const char* pBuffer,
                                                              uint32_t /*size*/, ContextHandle context)
{
    return reconfigure(__func__, pPrinterModel, pBuffer, kDefaultMode, context,
                       "TAVRIN_ReconfigureMediaSettingsBybuffer_Context");
}

ApiResultCode TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile(const char* pPrinterModel, const char* pFileName,
                                                                      ReconfigurationMode mode)
{
    return reconfigure(__func__, pPrinterModel, pFileName, mode, nullptr);
}

ApiResultCode TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile_Context(const char* pPrinterModel,
                                                                              const char* pFileName,
                                                                              ReconfigurationMode mode,
                                                                              ContextHandle context)
{
    return reconfigure(__func__, pPrinterModel, pFileName, mode, context);
}

ApiResultCode TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByBuffer(const char* pPrinterModel, const char* pBuffer,
                                                                        uint32_t /*size*/, ReconfigurationMode mode)
{
    return reconfigure(__func__, pPrinterModel, pBuffer, mode, nullptr);
}

ApiResultCode TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context(const char* pPrinterModel,
                                                                                const char* pBuffer, uint32_t /*size*/,
                                                                                ReconfigurationMode mode,
                                                                                ContextHandle context)
{
    return reconfigure(__func__, pPrinterModel, pBuffer, mode, context);
}
