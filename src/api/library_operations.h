#pragma once

#include "api/database/xml_database_handler.h"
#include "api/reconfigure/reconfiguration.h"
#include "common/logging_state.h"
#include "config/model/printer_model.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

using PrinterModelName = char[TAVRIN_PRINTER_MODEL_SIZE];

// How the log records of a search for a printer are worded.
struct PrinterSearchWording {
    const char* operation;
    const char* className = "CLibraryOperations";
    const char* missingItem = "PrinterElement";
    bool searchesEmptyConfiguration = true; // which only leaves a record that the model was not found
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

    // The object that reconfigures the model: the variant for its platform, or a plain one. It serves one call.
    static std::unique_ptr<CLibraryOperations> createLibraryOperationServices(const char* printerModel,
                                                                              CXmlDatabaseHandler& database);
    // Merges a media-settings document into the printer in memory, then writes the context's active file.
    virtual ApiResultCode getReconfiguredData(const ReconfigurationRequest& request, CXmlDatabaseHandler& database);

    // Offered, but not used by the library.
    static std::string serializeNode(const xmlNode* node);
    // Adds the new ones among comma-separated ids to those that the object has gathered, and gives them all.
    const std::vector<int32_t>& mergeValidRasterFormatIds(std::string_view ids);
    // PrintMode elements one tab deeper than in an active file, each with the formats of its mode's resolution. A
    // halftone mode without any is left out.
    static std::string getContonePrintModeData(const ContoneModes& modes, std::span<const RasterDataRecord> formats);
    static std::string getHalftonePrintModeData(const HalftoneModes& modes, std::span<const RasterDataRecord> formats);

protected:
    ApiResultCode reconfigure(const PlatformRules& rules, const ReconfigurationRequest& request,
                              CXmlDatabaseHandler& database);

    // The print modes of one kind in a media-settings document. Each reader also fills its list of media.
    virtual ContoneModes getPrintModeContoneInformation(const xmlNode* root, const _TPrinterModelData& printer);
    virtual HalftoneModes getPrintModeHalftoneInformation(const xmlNode* root, const _TPrinterModelData& printer);
    StandardModes getPrintModeStandardInformation(const xmlNode* root, const _TPrinterModelData& printer);

    // The PrintMode elements of an active file.
    virtual std::string writeStandardPrintModes(const StandardModes& modes) const;
    virtual std::string writeContonePrintModes(const ContoneModes& modes) const;
    virtual std::string writeHalftonePrintModes(const HalftoneModes& modes) const;

    MediaIds m_contoneMediaUniqueIds;
    MediaIds m_halftoneMediaUniqueIds;
    MediaIds m_standardMediaUniqueIds;

private:
    static void setUpLogging();
    void loadPrinter(const char* printerModel, CXmlDatabaseHandler& database);
    static void prunePrinterWithoutPrintModes(PrinterElements& printers);
    bool loadPrinterNonSpecific(CXmlDatabaseHandler& database);

    // Empty for an empty text. Throws CParserExceptionHandler for what does not parse.
    static XmlDocument readInputMediaSettingFileOrData(const char* fileOrText);
    std::optional<PrintModeLists> readMediaSettings(const PlatformRules& rules, const ReconfigurationRequest& request,
                                                    const _TPrinterModelData& printer);
    static bool isNewStandardPrintMode(const DistinctStandardModes& known, const CPrintModeStandard& candidate);
    // Each of these uses up its list of media.
    void mergeStandardPrintModes(StandardModes& modes, StandardModes read);
    void mergeContonePrintModes(ContoneModes& modes, ContoneModes read);
    void mergeHalftonePrintModes(HalftoneModes& modes, HalftoneModes read);
    // Holds the printers with media flexibility. The model's printModesXml is written afresh on the way.
    std::string buildConfigurationDocument(std::list<_TPrinterModelData>& printers,
                                           std::string_view printerModel) const;
    static bool isPrinterNamed(const _TPrinterModelData& printer, std::string_view printerModel);

    bool m_bPrinterNonSpecificLoaded = false;
    std::vector<int32_t> m_validRasterFormatIds;
};

} // namespace quorel
