#include "job/job_start_data.h"

#include "config/readers/config_info.h"

namespace quorel {
namespace {

template <typename Mode>
std::unique_ptr<Mode> makeRequest(const CommonData& shared)
{
    const auto* current = dynamic_cast<const Mode*>(shared.m_pPrintMode.get());
    return current != nullptr ? std::make_unique<Mode>(*current) : std::make_unique<Mode>();
}

} // namespace

JobStartData::JobStartData(IJob& job, CommonData& shared)
    : pStandardRequest(makeRequest<CPrintModeStandard>(shared)),
      pHalftoneRequest(makeRequest<CPrintModeHalftone>(shared)),
      pContoneRequest(makeRequest<CPrintModeContone>(shared)), pJob(&job), pCommonData(&shared)
{}

JobResultCode JobStartData::CheckSupportedPrinterModel()
{
    constexpr const char* kOperation = "JobStartData::CheckSupportedPrinterModel";
    if (!ok || pCommonData->m_printerModel.empty() || pJob->m_callbackAddress == nullptr) {
        return refuse(kOperation,
                      {TAVRIN_E_INVALID_ARGUMENT, "Invalid parameters. Bad Job Info XML contents or 'printerModel' or "
                                                  "'pPrinterDataProcCallbackAddress' is NULL"});
    }
    const _TPrinterModelData* printer = pJob->m_pJobConfigInfo->FindPrinterModel(pCommonData->m_printerModel);
    if (printer == nullptr) {
        return refuse(kOperation, {TAVRIN_E_PRINTER_MODEL, "Printer model not supported"});
    }
    pCommonData->m_pPrinterModelData = printer;
    return TAVRIN_OK;
}

} // namespace quorel
