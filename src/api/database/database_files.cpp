#include "api/database/database_files.h"

#include "config/library_data.h"

namespace quorel {
namespace {

// A separator would let the host's text lead out of the data folder.
std::string withoutSeparators(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (c == '/') {
            result += "%2F";
        } else if (c == '\\') {
            result += "%5C";
        } else {
            result += c;
        }
    }
    return result;
}

std::string prefixOf(std::string_view printerModel, std::string_view ipAddress)
{
    if (printerModel.empty() || ipAddress.empty()) {
        return {};
    }
    return withoutSeparators(printerModel) + '_' + withoutSeparators(ipAddress) + '_';
}

} // namespace

DatabaseFiles::DatabaseFiles(const std::string& databaseDirectory, std::string_view printerModel,
                             std::string_view ipAddress)
    : databaseFile(databaseDirectory + kXmlDatabaseFileName),
      encodedDatabaseFile(databaseDirectory + kDatDatabaseFileName)
{
    const std::string active = databaseDirectory + prefixOf(printerModel, ipAddress) + "quorel_active";
    activePrinterDatabaseFile = active + ".xml";
    encodedActiveDatabaseFile = active + ".dat";
    backupActivePrinterDatasbaseFile = active + "_backup.dat";
}

} // namespace quorel
