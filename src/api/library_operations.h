#pragma once

#include "api/database/xml_database_handler.h"
#include "common/logging_state.h"
#include "config/model/printer_model.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <string>

namespace quorel {

using PrinterModelName = char[TAVRIN_PRINTER_MODEL_SIZE];

// How the log records of a search for a printer are worded.
struct PrinterSearchWording {
    const char* operation;
    const char* className = "CLibraryOperations";
    const char* missingItem = "PrinterElement";
};

struct FoundPrinter {
    _TPrinterModelData* printer; // null unless the result is TAVRIN_OK
    ApiResultCode result;
};

// The library's work on the printer database; each topic has its file in query/, database/ or reconfigure/.
// One is made for every exported call, each raster row included, so making one must not allocate.
class CLibraryOperations {
public:
    virtual ~CLibraryOperations() = default;

    // Reads quorel.lcf, once per process.
    static void initalizeLogging()
    {
        if (!g_pLoggingState->m_bInitialized) [[unlikely]] {
            setUpLogging();
        }
    }

    // The folder that the host configured, else the library's own; with its closing separator.
    static std::string getConfigDataFileFolder();

    // Adds the model's printer to the handler's configuration if a database file has it. Throws
    // CDatabaseExceptionHandler when no file has ever been read for the handler.
    void loadDatabase(const char* printerModel, CXmlDatabaseHandler& database);
    // Loads the database when the printer is not in memory yet. Fails with TAVRIN_E_DATABASE or TAVRIN_E_PRINTER_MODEL.
    FoundPrinter findOrLoadPrinter(const char* printerModel, CXmlDatabaseHandler& database,
                                   const PrinterSearchWording& wording);

    static ApiResultCode getLibraryInfo(_TLibraryInfo& info);
    static ApiResultCode getSupportedPrintersList(PrinterModelName* names, uint32_t* count, const char* filtersXml,
                                                  CXmlDatabaseHandler& database);
    ApiResultCode getPrinterInfo(const char* printerModel, _TPrinterInfo& info, CXmlDatabaseHandler& database,
                                 const char* conditionsXml);
    ApiResultCode getPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                    const char* conditionsXml, CXmlDatabaseHandler& database);

    // `language` is the name that the host asked for, and becomes that of the language reported.
    static void fillPrinterInfo(const _TPrinterModelData& printer, _TPrinterInfo& info, std::string& language);
    static void fillPrinterInfoXML(const _TPrinterModelData& printer, char* buffer, uint32_t& byteCount,
                                   std::string language);

    static std::string serializeNode(const xmlNode* node);

private:
    static void setUpLogging();
    static void prunePrinterWithoutPrintModes(PrinterElements& printers);
    bool loadPrinterNonSpecific(CXmlDatabaseHandler& database);

    bool m_bPrinterNonSpecificLoaded = false;
};

} // namespace quorel
