#pragma once

#include "api/database/database_files.h"
#include "api/database/database_reader.h"
#include "config/readers/config_info_xml.h"

#include <quorel/quorel.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

class IDatabaseManager {
public:
    virtual ~IDatabaseManager() = default;

    // Reads the model's printer from the database files; null only lists the base file's names. TAVRIN_OK says that
    // a file was read, not that it has the model. The caller holds the database lock. A file that may be there but
    // does not open is thrown: std::bad_alloc for lack of memory, else UnopenableDatabaseFile.
    virtual ApiResultCode initializeDatabase(const char* printerModel) = 0;

    // Makes the document the active file, and the previous one its backup. After TAVRIN_E_NO_RESOURCES the active
    // file is as it was; a previous one that does not open gives that too. Takes the database lock.
    virtual ApiResultCode updateDatabase(std::string_view configurationXml) = 0;
};

// One context's database: its files, and the printers that have been loaded from them.
class CXmlDatabaseHandler final : public IDatabaseManager {
public:
    // The two texts name the active files. The default context has neither.
    explicit CXmlDatabaseHandler(std::string_view ipAddress = {}, std::string_view printerModel = {});
    // Contexts share no handler, so this is always a new one.
    static std::unique_ptr<CXmlDatabaseHandler> getInstance(std::string_view ipAddress, std::string_view printerModel);

    ApiResultCode initializeDatabase(const char* printerModel) override;
    ApiResultCode updateDatabase(std::string_view configurationXml) override;
    // The backup goes only when the active file did.
    void deleteReconfiguredDatabaseFiles() const;

    // The text of a .dat file of any version. Nothing, and a log record, for a bad file; lack of memory is thrown, and
    // so is a file that does not open (UnopenableDatabaseFile).
    static std::optional<std::string> getDecodedDatabaseBuffer(const std::string& path);
    static std::optional<std::string> getEncodedDatabaseBuffer(std::string_view text);

    bool isLoaded() const { return m_bLoaded; }
    // What the context's jobs and queries search. A printer, once in it, stays where it is.
    CConfigInfoXML& configuration() { return m_pDatabaseConfig; }

    // What has been read and is not in the configuration yet.
    PrinterElements& getPrintersNode() { return m_content.printers; }
    void releasePrintersDocument() { m_content.printers.clear(); }
    // As markup; empty when no read has met one.
    const std::string& getPrinterNonSpecificNode() const { return m_content.printerNonSpecific; }
    // The names that the last initializeDatabase met in the base file, each followed by a line feed.
    const std::string& getSupportedPrinterList() const { return m_content.modelList; }

    // Looks among the loaded printers, and remembers the one found.
    bool selectPrinter(std::string_view printerModel);
    const _TPrinterModelData* selectedPrinter() const { return m_pSelectedPrinter; }

    // Only the first load of a model in a process looks at an active file. Guarded by the database lock.
    static inline bool firstDatabaseLoad = true;

private:
    DatabaseFiles files() const;

    std::string m_pHostIpAddress;
    std::string m_pHostPrinterModel;
    bool m_bLoaded = false;
    CConfigInfoXML m_pDatabaseConfig;
    DatabaseContent m_content;
    const _TPrinterModelData* m_pSelectedPrinter = nullptr;
};

} // namespace quorel
