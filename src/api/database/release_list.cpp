#include "api/database/release_list.h"

#include "api/database/unopenable_file.h"
#include "api/database/xml_database_handler.h"
#include "common/host_description.h"
#include "common/log.h"
#include "common/xml/xml_operations.h"
#include "config/library_data.h"

#include <exception>
#include <new>

namespace quorel {
namespace {

bool namesModel(const xmlNode* root, std::string_view model)
{
    for (const xmlNode* group : childElementsOf(root)) {
        for (const xmlNode* entry : childElementsOf(group)) {
            const char* name = textOf(entry);
            if (name != nullptr && equalsIgnoringCase(name, model)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool checkPrinterAvailabilityInPatch(std::string_view model)
{
    constexpr const char* kOperation = "CXmlOperations::checkPrinterAvailabilityInPatch";

    const std::string encodedPrinterListFile = getModuleFolder(libraryData.m_hModule) + "enablePrinterList.dat";
    QUOREL_LOG(Verbose, kOperation, "enablePrinterList.dat file location ==>%s", encodedPrinterListFile.c_str());
    // One that is there but does not open would hide its printers as if it did not name them.
    if (!databaseFileOpens(encodedPrinterListFile, kOperation)) {
        return false;
    }
    try {
        const std::optional<std::string> text = CXmlDatabaseHandler::getDecodedDatabaseBuffer(encodedPrinterListFile);
        return text && namesModel(CXmlOperations::parseXmlMemory(*text).root(), model);
    } catch (const std::bad_alloc&) {
        throw; // says nothing about the printer
    } catch (const UnopenableDatabaseFile&) {
        throw;
    } catch (const std::exception&) {
        QUOREL_LOG(Warning, kOperation, "Could not find the enablePrinterList.dat file");
        return false;
    }
}

} // namespace quorel
