// A database file that may be there but does not open.
#pragma once

#include "common/exceptions.h"
#include "common/platform/file.h"

#include <string>

namespace quorel {

// Taking such a file for absent would load another in its place, or nothing, and present that as the database; a
// reconfiguration would write a new active file without keeping the old one. A load that meets one fails instead,
// and leaves the process's one reading of the active file to the next load.
class UnopenableDatabaseFile : public CDatabaseExceptionHandler {
public:
    using CDatabaseExceptionHandler::CDatabaseExceptionHandler;
};

// Lets an open that succeeded or found no file pass. Else logs why and throws: std::bad_alloc for lack of memory,
// UnopenableDatabaseFile for any other failure.
void refuseFailedOpen(const platform::OpenResult& result, const std::string& path, const char* operation);

// Whether the file is there; what refuseFailedOpen refuses is thrown.
bool databaseFileOpens(const std::string& path, const char* operation);

} // namespace quorel
