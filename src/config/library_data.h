#pragma once

#include "common/platform/lock.h"
#include "common/platform/module.h"
#include "common/qlog/qlog.h"
#include "config/readers/config_info.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quorel {

// The base database in the data folder, plain and encoded.
inline constexpr const char* kXmlDatabaseFileName = "quorel.xml";
inline constexpr const char* kDatDatabaseFileName = "quorel.dat";

// What the library keeps for as long as it is loaded.
class CLibraryData {
public:
    // Sets logging up and reads m_pConfigInfo from the data folder, unless that has succeeded before. The caller
    // holds DatabaseLock. Gives TAVRIN_OK, TAVRIN_E_NO_RESOURCES or TAVRIN_E_DATABASE.
    int32_t Initialize();

    // The folder that the host configured, else the module's. A file name can be appended as it is.
    std::string dataFolder() const;
    // Leaves a record of a configured folder, and none when the module's is in use.
    void logConfiguredFolder(const char* operation) const;

    // Serialises loading and replacing a database, and writing an active database file.
    platform::RecursiveLock DatabaseLock;
    std::shared_ptr<IConfigInfo> m_pConfigInfo; // null until Initialize succeeds
    qlog::logger* m_pLogger = nullptr;
    std::string m_LogOutputFileName;
    std::string m_ConfigDataFileFolder; // ends in "/"; empty when the host has configured none
    platform::ModuleHandle m_hModule = nullptr;
    bool m_bInitialized = false;
    // By JobUUID. A configuration goes with the last entry that holds it, unless it is m_pConfigInfo.
    std::map<std::string, std::shared_ptr<IConfigInfo>, std::less<>> m_JobConfigInfoMap;
};

// Both are made before the library's ordinary static objects and ended after them, so those may use them freely.
extern CLibraryData libraryData;
// Where the configuration file is replaced. Empty stands for the current directory.
extern std::string g_RasterFileDataFolderPath;

} // namespace quorel
