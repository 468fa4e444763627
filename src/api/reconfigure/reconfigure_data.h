#pragma once

#include "api/database/xml_database_handler.h"

#include <quorel/quorel.h>

namespace quorel {

// A context's front for media reconfiguration. It keeps nothing between calls.
class CReconfigureData {
public:
    static ApiResultCode reconfigureData(const char* printerModel, const char* fileOrText, ReconfigurationMode mode,
                                         CXmlDatabaseHandler& database);
};

} // namespace quorel
