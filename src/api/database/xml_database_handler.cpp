// Which file a load reads. Writing and deleting the active files is in active_files.cpp.
#include "api/database/xml_database_handler.h"

#include "api/database/unopenable_file.h"
#include "api/library_operations.h"
#include "common/exceptions.h"
#include "common/platform/file.h"
#include "config/dat/dat_file_coder.h"

#include <new>
#include <utility>

namespace quorel {
namespace {

constexpr const char* kInitialize = "CXmlDatabaseHandler::initializeDatabase";

enum class FileForm { Xml, Dat };

bool readDatFile(const std::string& path, const DatabaseRequest& request, DatabaseContent& content)
{
    const std::optional<std::string> text = CXmlDatabaseHandler::getDecodedDatabaseBuffer(path);
    return text && readPrinterDatabaseMemory(*text, request, content);
}

bool tryReading(FileForm form, const std::string& path, const DatabaseRequest& request, DatabaseContent& content)
{
    try {
        return form == FileForm::Xml ? readPrinterDatabaseFile(path, request, content)
                                     : readDatFile(path, request, content);
    } catch (const CParserExceptionHandler& exception) {
        QUOREL_LOG_EXCEPTION(Warning, kInitialize, exception);
    } catch (const UnopenableDatabaseFile&) {
        throw; // says nothing about the file's content
    } catch (const std::exception& exception) {
        if (form == FileForm::Xml && !request.wholeDocument) {
            QUOREL_LOG(Warning, kInitialize, "ExceptionType==>Unknown Exception");
        } else {
            QUOREL_LOG_EXCEPTION(Warning, kInitialize, exception);
        }
        // Lack of memory says nothing of the file. Nor may it let the base file stand in for an active file's
        // printers, since that is read once only.
        if (dynamic_cast<const std::bad_alloc*>(&exception) != nullptr) {
            throw;
        }
    }
    return false;
}

// Nothing when neither file of this form exists; else whether the load succeeded.
std::optional<bool> load(FileForm form, const std::string& baseFile, const std::string& activeFile, const char* model,
                         DatabaseContent& content)
{
    const bool hasBase = databaseFileOpens(baseFile, kInitialize);
    // Only a load that may read the active file, or that must know which form the database has, asks whether it opens.
    const bool needsActive = !hasBase || (model != nullptr && CXmlDatabaseHandler::firstDatabaseLoad);
    const bool hasActive = needsActive && databaseFileOpens(activeFile, kInitialize);
    if (!hasBase && !hasActive) {
        return std::nullopt;
    }
    const bool isFirstLoad = model != nullptr && std::exchange(CXmlDatabaseHandler::firstDatabaseLoad, false);
    const bool activeHasPrinters = isFirstLoad && hasActive &&
                                   tryReading(form, activeFile, {.wholeDocument = true}, content) &&
                                   !content.printers.empty();
    if (activeHasPrinters && (!hasBase || isModelInPrinterChain(content.printers, model))) {
        return true;
    }
    return hasBase && tryReading(form, baseFile, {.model = model}, content);
}

} // namespace

CXmlDatabaseHandler::CXmlDatabaseHandler(std::string_view ipAddress, std::string_view printerModel)
    : m_pHostIpAddress(ipAddress), m_pHostPrinterModel(printerModel)
{}

std::unique_ptr<CXmlDatabaseHandler> CXmlDatabaseHandler::getInstance(std::string_view ipAddress,
                                                                      std::string_view printerModel)
{
    return std::make_unique<CXmlDatabaseHandler>(ipAddress, printerModel);
}

DatabaseFiles CXmlDatabaseHandler::files() const
{
    return {CLibraryOperations::getConfigDataFileFolder(), m_pHostPrinterModel, m_pHostIpAddress};
}

ApiResultCode CXmlDatabaseHandler::initializeDatabase(const char* printerModel)
{
    const DatabaseFiles paths = files();
    m_content.modelList.clear();

    std::optional<bool> loaded;
    try {
        loaded = load(FileForm::Xml, paths.databaseFile, paths.activePrinterDatabaseFile, printerModel, m_content);
        if (!loaded) {
            loaded = load(FileForm::Dat, paths.encodedDatabaseFile, paths.encodedActiveDatabaseFile, printerModel,
                          m_content);
        }
    } catch (const UnopenableDatabaseFile&) {
        // Nor may the names read so far pass for the database's.
        releasePrintersDocument();
        m_content.modelList.clear();
        throw;
    }
    if (loaded.value_or(false)) {
        m_bLoaded = true;
        return TAVRIN_OK;
    }
    releasePrintersDocument();
    m_content.modelList.clear();
    return TAVRIN_E_DATABASE;
}

std::optional<std::string> CXmlDatabaseHandler::getDecodedDatabaseBuffer(const std::string& path)
{
    constexpr const char* kOperation = "CXmlDatabaseHandler::getDecodedDatabaseBuffer";

    const platform::FileContent file = platform::readFile(path);
    if (file.status == platform::ReadStatus::OpenFailed) {
        refuseFailedOpen({platform::OpenStatus::Failed, file.error}, path, kOperation);
    }
    if (file.status == platform::ReadStatus::NoMemory) {
        QUOREL_LOG(Error, kOperation, "Unable to allocate memory for pBuff");
        throw std::bad_alloc();
    }
    if (file.status != platform::ReadStatus::Read) {
        QUOREL_LOG(Error, kOperation, "Unable to read bytes");
        return std::nullopt;
    }
    try {
        std::optional<std::string> text = decodeDatImage(file.bytes);
        if (!text) {
            QUOREL_LOG(Error, kOperation, "Unable to decode pData");
        }
        return text;
    } catch (const std::exception&) {
        QUOREL_LOG(Warning, kOperation, "ErrorMessage = Bad Allocation while decoding");
        throw;
    }
}

} // namespace quorel
