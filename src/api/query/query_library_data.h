#pragma once

#include "api/library_operations.h"

namespace quorel {

// A context's front for the queries.
class CQueryLibraryData {
public:
    static ApiResultCode getLibraryInfo(_TLibraryInfo& info);
    static ApiResultCode getSupportedPrintersList(PrinterModelName* names, uint32_t* count, const char* filtersXml,
                                                  CXmlDatabaseHandler& database);
    ApiResultCode getPrinterInfo(const char* printerModel, _TPrinterInfo* info, const char* conditionsXml,
                                 CXmlDatabaseHandler& database);
    ApiResultCode getPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                    const char* conditionsXml, CXmlDatabaseHandler& database);

private:
    CLibraryOperations m_operations;
};

} // namespace quorel
