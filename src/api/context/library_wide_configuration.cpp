// A context's operations on the library-wide configuration. No exported function uses them.
#include "api/context/library_interface.h"
#include "config/library_data.h"

#include <mutex>

namespace quorel {

ApiResultCode CLibraryInterface::initializeAndLoadDatabase(const char* printerModel)
{
    const std::scoped_lock lock(libraryData.DatabaseLock);
    std::shared_ptr<IConfigInfo>& libraryWide = libraryData.m_pConfigInfo;
    if (libraryWide == nullptr) {
        libraryWide = std::make_shared<CConfigInfoXML>();
    }
    if (libraryWide->FindPrinterModel(printerModel) != nullptr) {
        return TAVRIN_OK;
    }

    CXmlDatabaseHandler database;
    const FoundPrinter found = CLibraryOperations().findOrLoadPrinter(
        printerModel, database, {.operation = "CLibraryInterface::initializeAndLoadDatabase"});
    if (found.printer != nullptr) {
        libraryWide->m_printerModels.push_back(std::move(*found.printer));
    }
    return found.result;
}

IConfigInfo* CLibraryInterface::decidePrinterModelMemoryLocation(std::string_view printerModel,
                                                                 std::string_view jobUuid)
{
    const auto job = libraryData.m_JobConfigInfoMap.find(jobUuid);
    const bool jobHasModel =
        job != libraryData.m_JobConfigInfoMap.end() && job->second->FindPrinterModel(printerModel) != nullptr;
    return jobHasModel ? job->second.get() : libraryData.m_pConfigInfo.get();
}

} // namespace quorel
