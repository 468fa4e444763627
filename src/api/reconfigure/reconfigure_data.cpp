#include "api/reconfigure/reconfigure_data.h"

#include "api/library_operations.h"
#include "common/log.h"

namespace quorel {

ApiResultCode CReconfigureData::reconfigureData(const char* printerModel, const char* fileOrText,
                                                ReconfigurationMode mode, CXmlDatabaseHandler& database)
{
    constexpr const char* kOperation = "CReconfigureData::reconfigureData";

    if (isNullOrEmpty(printerModel) || isNullOrEmpty(fileOrText)) {
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    const auto operations = CLibraryOperations::createLibraryOperationServices(printerModel, database);
    CLibraryOperations::initalizeLogging();
    QUOREL_LOG(Info, kOperation, "Entry point: %s...", kOperation);
    const ApiResultCode result = operations->getReconfiguredData({printerModel, fileOrText, mode}, database);
    QUOREL_LOG(Info, kOperation, "Exit point: %s==>%d", kOperation, result);
    return result;
}

} // namespace quorel
