#include "config/library_data.h"

#include "common/host_description.h"
#include "common/log.h"
#include "common/logging_config.h"
#include "common/platform/file.h"
#include "common/xml/xml_tree_document.h"
#include "config/readers/config_info_encoded_xml.h"

#include <quorel/quorel.h>

#include <new>

namespace quorel {
namespace {

std::string childText(const CXmlTreeElement& parent, std::string_view name)
{
    const CXmlTreeElement* child = parent.findChild(name);
    return child != nullptr ? orEmpty(child->getText()) : "";
}

// Stricter than the exported functions' reading of the same file: letter case counts, and only the first child of a
// name is read.
LoggingSettings readLoggingSettings(const std::string& path)
{
    CXmlTreeDocument document;
    if (!document.parseFile(path, {.skipWhitespace = true, .expandPredefinedEntities = true}) ||
        document.root() == nullptr || document.root()->getName() != kLoggingElement) {
        return {};
    }
    const CXmlTreeElement& root = *document.root();
    LoggingSettings settings;
    settings.logFileName = childText(root, kLogFileNameElement);
    settings.level = findExactKeyword(kLogLevelKeywords, childText(root, kLogLevelElement)).value_or(settings.level);
    settings.logOutputFileName = childText(root, kLogOutputFileNameElement);
    return settings;
}

} // namespace

// After the logging state, and before the hook that calls DllMain.
[[gnu::init_priority(102)]] CLibraryData libraryData;
[[gnu::init_priority(102)]] std::string g_RasterFileDataFolderPath;

int32_t CLibraryData::Initialize()
{
    constexpr const char* kOperation = "CLibraryData::Initialize";
    if (m_bInitialized) {
        return TAVRIN_OK;
    }
    const std::string folder = dataFolder();
    m_pLogger = libraryLogger();
    g_RasterFileDataFolderPath = folder;

    const LoggingSettings settings = readLoggingSettings(folder + kLoggingConfigFileName);
    m_LogOutputFileName = settings.logOutputFileName;
    applyLoggingSettings(settings);
    logHostDescription(kOperation, "CLibraryData");
    logConfiguredFolder(kOperation);

    std::shared_ptr<CConfigInfoEncodedXML> database;
    try {
        database = std::make_shared<CConfigInfoEncodedXML>();
    } catch (const std::bad_alloc&) {
        QUOREL_LOG(Error, kOperation, "Unable to allocate memory space for libraryData.m_pConfigInfo");
        return TAVRIN_E_NO_RESOURCES;
    }
    // Only an XML database that is not there leaves the vetting to the .dat file, which loads would not read else.
    const std::string xmlDatabase = folder + kXmlDatabaseFileName;
    if (const platform::OpenResult opened = platform::probeFile(xmlDatabase);
        opened.status == platform::OpenStatus::NoMemory || opened.status == platform::OpenStatus::Failed) {
        QUOREL_LOG(Error, kOperation, "%s", platform::describeFailedOpen(xmlDatabase, opened.error).c_str());
        return opened.status == platform::OpenStatus::NoMemory ? TAVRIN_E_NO_RESOURCES : TAVRIN_E_DATABASE;
    }
    if (!database->CConfigInfoXML::ReadFromFile(xmlDatabase) &&
        !database->ReadFromFile(folder + kDatDatabaseFileName)) {
        QUOREL_LOG(Error, kOperation, "Config file missing or invalid");
        return TAVRIN_E_DATABASE;
    }
    m_pConfigInfo = std::move(database);
    m_bInitialized = true;
    return TAVRIN_OK;
}

std::string CLibraryData::dataFolder() const
{
    return m_ConfigDataFileFolder.empty() ? getModuleFolder(m_hModule) : m_ConfigDataFileFolder;
}

void CLibraryData::logConfiguredFolder(const char* operation) const
{
    if (!m_ConfigDataFileFolder.empty()) {
        QUOREL_LOG(Info, operation, "The Dafault ConfigDataFile Folder is change, Current Folder is   %s",
                   m_ConfigDataFileFolder.c_str());
    }
}

} // namespace quorel
