#include "api/database/unopenable_file.h"

#include "common/log.h"

#include <new>

namespace quorel {

void refuseFailedOpen(const platform::OpenResult& result, const std::string& path, const char* operation)
{
    if (result.status == platform::OpenStatus::Opened || result.status == platform::OpenStatus::Absent) {
        return;
    }
    QUOREL_LOG(Error, operation, "%s", platform::describeFailedOpen(path, result.error).c_str());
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
