// The module's entry point, and the two exports that work on library-wide state.
#include "api/database/unopenable_file.h"
#include "api/exports/call_frame.h"
#include "common/platform/file.h"
#include "common/platform/file_replacement.h"
#include "common/platform/module.h"
#include "config/library_data.h"

#include <mutex>

using namespace quorel;

extern "C" TAVRIN_API int32_t TAVRIN_CALL DllMain(platform::ModuleHandle module, uint32_t reason, void* reserved);

namespace {

// Where the host puts a new base database.
constexpr const char* kReplacementFileName = "quorel_backup.dat";

int32_t recordModule(platform::ModuleHandle module, uint32_t reason, void* /*reserved*/)
{
    if (reason == platform::kProcessAttach) {
        libraryData.m_hModule = module;
    }
    return 1;
}

// Not through the exported name, which another module of the process may define too.
const platform::ModuleAttachHook g_attachHook(recordModule);

ApiResultCode configureDataFolder(const char* exportName, const char* path)
{
    if (isNullOrEmpty(path)) {
        QUOREL_LOG(Info, exportName, "%s: Failed due to invalid FolderPath Parameter", exportName);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QUOREL_LOG(Info, exportName, "%s::pStrRasterDataFileFolderPath==>%s", exportName, path);

    std::string folder = std::string(path) + '/';
    const std::string database = folder + kDatDatabaseFileName;
    const platform::OpenResult opened = platform::probeFile(database);
    g_RasterFileDataFolderPath = folder;
    libraryData.m_ConfigDataFileFolder = std::move(folder);
    switch (opened.status) {
    case platform::OpenStatus::Opened:
        return TAVRIN_OK;
    case platform::OpenStatus::Absent:
        return TAVRIN_E_DATABASE;
    case platform::OpenStatus::NoMemory:
    case platform::OpenStatus::Failed:
        break;
    }
    // The folder is taken all the same, as it is when it has no database.
    QUOREL_LOG(Error, exportName, "%s", platform::describeFailedOpen(database, opened.error).c_str());
    return opened.status == platform::OpenStatus::NoMemory ? TAVRIN_E_NO_RESOURCES : TAVRIN_E_DATABASE;
}

ApiResultCode replaceBaseDatabase(const char* exportName)
{
    const std::string folder =
        g_RasterFileDataFolderPath.empty() ? libraryData.dataFolder() : g_RasterFileDataFolderPath;
    const std::string current = folder + kDatDatabaseFileName;
    const std::string replacement = folder + kReplacementFileName;

    const std::scoped_lock lock(libraryData.DatabaseLock);
    try {
        if (!databaseFileOpens(current, exportName) || !databaseFileOpens(replacement, exportName) ||
            !CXmlDatabaseHandler::getDecodedDatabaseBuffer(replacement) ||
            !platform::replaceFile(replacement, current)) {
            return TAVRIN_E_DATABASE;
        }
    } catch (const UnopenableDatabaseFile&) {
        // Logged where it was found; lack of memory goes on to be reported as such.
        return TAVRIN_E_DATABASE;
    }
    const ApiResultCode result = libraryData.Initialize();
    if (result == TAVRIN_OK) {
        QUOREL_LOG(Info, exportName, "Configuration file is replaced");
    }
    return result;
}

} // namespace

int32_t DllMain(platform::ModuleHandle module, uint32_t reason, void* reserved)
{
    return recordModule(module, reason, reserved);
}

ApiResultCode TAVRIN_ConfigureRasterFileDataFolderPath(const char* pStrRasterDataFileFolderPath)
{
    const char* name = __func__;
    return runExport(name, [&] { return logResCode(name, configureDataFolder(name, pStrRasterDataFileFolderPath)); });
}

ApiResultCode TAVRIN_ReplaceConfigurationFile()
{
    const char* name = __func__;
    return catchingAll(name, [&] { return replaceBaseDatabase(name); });
}
