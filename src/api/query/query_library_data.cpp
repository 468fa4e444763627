#include "api/query/query_library_data.h"

#include "common/log.h"

namespace quorel {
namespace {

void enter(const char* operation)
{
    CLibraryOperations::initalizeLogging();
    QUOREL_LOG(Info, operation, "Entry point: %s", operation);
}

} // namespace

ApiResultCode CQueryLibraryData::getLibraryInfo(_TLibraryInfo& info)
{
    constexpr const char* kOperation = "CQueryLibraryData::getLibraryInfo";

    if (!g_pLoggingState->m_bInitialized) {
        CLibraryOperations::initalizeLogging();
        QUOREL_LOG(Info, kOperation, "Entry point: CQueryLibraryData::Logging Initialized");
    }
    enter(kOperation);
    const ApiResultCode result = CLibraryOperations::getLibraryInfo(info);
    if (result != TAVRIN_OK) {
        QUOREL_LOG(Error, kOperation, "Failed to read Library Info");
    }
    QUOREL_LOG(Info, kOperation, "Exit point: %s", kOperation);
    return result;
}

ApiResultCode CQueryLibraryData::getSupportedPrintersList(PrinterModelName* names, uint32_t* count,
                                                          const char* filtersXml, CXmlDatabaseHandler& database)
{
    constexpr const char* kOperation = "CQueryLibraryData::getSupportedPrintersList";

    enter(kOperation);
    const ApiResultCode result = CLibraryOperations::getSupportedPrintersList(names, count, filtersXml, database);
    QUOREL_LOG(Info, kOperation, "Exit point: %s", kOperation);
    return result;
}

ApiResultCode CQueryLibraryData::getPrinterInfo(const char* printerModel, _TPrinterInfo* info,
                                                const char* conditionsXml, CXmlDatabaseHandler& database)
{
    constexpr const char* kOperation = "CQueryLibraryData::getPrinterInfo";

    enter(kOperation);
    QUOREL_LOG(Info, kOperation,
               "Parameters: pPrinterModel=0x%" PRIXPTR " pPrinterInfo=0x%" PRIXPTR " pConditionsXML=0x%" PRIXPTR,
               addressOf(printerModel), addressOf(info), addressOf(conditionsXml));
    if (isNullOrEmpty(printerModel) || info == nullptr ||
        (info->pAbortSequence != nullptr && info->pNumBytesInAbortSequence == nullptr)) {
        QUOREL_LOG(Error, kOperation,
                   "Invalid parameters. 'pPrinterModel' or 'pPrinterInfo' is NULL or wrong size or "
                   "'pPrinterInfo->pNumBytesInAbortSequence' is NULL or '*pPrinterInfo->pNumBytesInAbortSequence' is "
                   "too small");
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QUOREL_LOG(Info, kOperation,
               "Parameters: pPrinterModel=%s pPrinterInfo->size=%u pPrinterInfo->pAbortSequence=0x%" PRIXPTR
               " pPrinterInfo->pNumBytesInAbortSequence=0x%" PRIXPTR,
               printerModel, info->size, addressOf(info->pAbortSequence), addressOf(info->pNumBytesInAbortSequence));
    return m_operations.getPrinterInfo(printerModel, *info, database, conditionsXml);
}

ApiResultCode CQueryLibraryData::getPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                                   const char* conditionsXml, CXmlDatabaseHandler& database)
{
    enter("CQueryLibraryData::getPrinterInfoXML");
    return m_operations.getPrinterInfoXML(printerModel, buffer, byteCount, conditionsXml, database);
}

} // namespace quorel
