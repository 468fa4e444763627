#include "api/context/library_interface.h"

#include "api/reconfigure/reconfigure_data.h"
#include "common/log.h"

namespace quorel {

CLibraryInterface::CLibraryInterface(std::string_view ipAddress, std::string_view printerModel)
    : m_database(CXmlDatabaseHandler::getInstance(ipAddress, printerModel))
{}

ApiResultCode CLibraryInterface::TAVRIN_QueryLibraryInfo(_TLibraryInfo* info)
{
    constexpr const char* kOperation = "CLibraryInterface::TAVRIN_QueryLibraryInfo";

    ApiResultCode result = TAVRIN_E_FAILED;
    if (info != nullptr) {
        result = CQueryLibraryData::getLibraryInfo(*info);
        QUOREL_LOG(Info, kOperation,
                   "Result: pLibraryInfo->size=%u     pLibraryInfo->libName=%s     pLibraryInfo->provider=%s"
                   "     pLibraryInfo->version=0x%0X",
                   info->size, info->libName, info->provider, info->version);
    }
    QUOREL_LOG(Info, kOperation, "resCode = %d", result);
    return result;
}

ApiResultCode CLibraryInterface::TAVRIN_QuerySupportedPrinters(PrinterModelName* names, uint32_t* count,
                                                               const char* filtersXml)
{
    const ApiResultCode result = CQueryLibraryData::getSupportedPrintersList(names, count, filtersXml, database());
    QUOREL_LOG(Info, "CLibraryInterface::TAVRIN_QuerySupportedPrinters", "resCode = %d", result);
    return result;
}

ApiResultCode CLibraryInterface::TAVRIN_QueryPrinterInfo(const char* printerModel, _TPrinterInfo* info,
                                                         const char* conditionsXml)
{
    return m_queries.getPrinterInfo(printerModel, info, conditionsXml, database());
}

ApiResultCode CLibraryInterface::TAVRIN_QueryPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                                            const char* conditionsXml)
{
    return m_queries.getPrinterInfoXML(printerModel, buffer, byteCount, conditionsXml, database());
}

ApiResultCode CLibraryInterface::TAVRIN_ReconfigureMediaSettings(const char* printerModel, const char* fileOrText,
                                                                 ReconfigurationMode mode)
{
    return CReconfigureData::reconfigureData(printerModel, fileOrText, mode, database());
}

ApiResultCode CLibraryInterface::TAVRIN_JobStart(JobHandle* handle, const char* jobInfoXml,
                                                 ContextHandle contextForPlugin)
{
    return m_jobHandler.createJob(handle, jobInfoXml, database(), contextForPlugin);
}

} // namespace quorel
