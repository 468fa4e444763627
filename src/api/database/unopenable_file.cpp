#include "api/database/unopenable_file.h"

#include "common/log.h"
#include "common/platform/system_info.h"

#include <new>

namespace quorel {

void logFailedOpen(const platform::OpenResult& result, const std::string& path, const char* operation)
{
    QUOREL_LOG(Error, operation, "%s cannot be opened: %s", path.c_str(), platform::errorText(result.error).c_str());
}

void refuseFailedOpen(const platform::OpenResult& result, const std::string& path, const char* operation)
{
    if (result.status == platform::OpenStatus::Opened || result.status == platform::OpenStatus::Absent) {
        return;
    }
    logFailedOpen(result, path, operation);
    if (result.status == platform::OpenStatus::NoMemory) {
        throw std::bad_alloc();
    }
    throw UnopenableDatabaseFile("Database file cannot be opened");
}

bool databaseFileOpens(const std::string& path, const char* operation)
{
    const platform::OpenResult result = platform::probeFile(path);
    refuseFailedOpen(result, path, operation);
    return result.status == platform::OpenStatus::Opened;
}

} // namespace quorel
