#pragma once

#include <string>
#include <string_view>

namespace quorel {

// The paths of one context's database files. The base files serve all contexts; the active ones, which hold
// reconfigured media settings, begin with "<model>_<address>_" unless either text is empty.
struct DatabaseFiles {
    DatabaseFiles(const std::string& databaseDirectory, std::string_view printerModel, std::string_view ipAddress);

    std::string databaseFile;
    std::string encodedDatabaseFile;
    std::string activePrinterDatabaseFile;
    std::string encodedActiveDatabaseFile;
    std::string backupActivePrinterDatasbaseFile;
};

} // namespace quorel
