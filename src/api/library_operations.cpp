/*
 * Finds the configuration folder and sets up logging from an XML file in it. The children of the
 * file's root are folded one by one into default settings, which then go into the shared
 * g_pLoggingState. The initialized flag is set last, and initalizeLogging tests it to skip this
 * set-up on later calls.
 */
#include "api/library_operations.h"

#include "common/logging_config.h"
#include "common/xml/xml_operations.h"
#include "config/library_data.h"

#include <exception>

namespace quorel {
namespace {

void applyElement(const xmlNode* element, LoggingSettings& settings)
{
    const std::string_view name = nameOf(element);
    const char* text = orEmpty(textOf(element));
    if (equalsIgnoringCase(name, kLogFileNameElement)) {
        settings.logFileName = text;
    } else if (equalsIgnoringCase(name, kLogLevelElement)) {
        // A word that is not among the keywords leaves the level as it was.
        settings.level = findKeyword(kLogLevelKeywords, text).value_or(settings.level);
    } else if (equalsIgnoringCase(name, kLogOutputFileNameElement)) {
        settings.logOutputFileName = text;
    }
}

LoggingSettings readLoggingSettings(const std::string& path)
{
    LoggingSettings settings;
    try {
        const XmlDocument document = CXmlOperations::parseXmlFile(path);
        for (const xmlNode* element : childElementsOf(document.root())) {
            applyElement(element, settings);
        }
    } catch (const std::exception&) {
        // Most installations have no such file, and there is no log yet in which to report a bad one.
    }
    return settings;
}

} // namespace

std::string CLibraryOperations::getConfigDataFileFolder()
{
    return libraryData.dataFolder();
}

void CLibraryOperations::setUpLogging()
{
    constexpr const char* kOperation = "CLibraryOperations::initalizeLogging";

    const std::string path = getConfigDataFileFolder() + kLoggingConfigFileName;
    g_pLoggingState->m_pLogger = libraryLogger();

    LoggingSettings settings = readLoggingSettings(path);
    // Moved out before the settings are applied, so from here on the name is to be read from
    // g_pLoggingState, not from settings.
    g_pLoggingState->m_LogOutputFileName = std::move(settings.logOutputFileName);
    applyLoggingSettings(settings);
    logHostDescription(kOperation, "CLibraryOperations");
    libraryData.logConfiguredFolder(kOperation);
    g_pLoggingState->m_bInitialized = true;
}

} // namespace quorel
