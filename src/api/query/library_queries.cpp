// The two queries that name no printer: the library's own description, and the list of supported models.
#include "api/database/unopenable_file.h"
#include "api/library_operations.h"
#include "api/query/host_text.h"
#include "common/log.h"
#include "common/version.h"
#include "config/library_data.h"

#include <algorithm>
#include <mutex>

namespace quorel {
namespace {

// A capacity of 0 only counts.
uint32_t copyNames(std::string_view list, PrinterModelName* names, uint32_t capacity)
{
    uint32_t count = 0;
    for (; !list.empty() && (capacity == 0 || count < capacity); ++count) {
        // Without a further line break, find gives npos and substr takes the whole rest, so the
        // last name needs no break after it.
        const std::string_view name = list.substr(0, list.find('\n'));
        if (capacity != 0) {
            copyToHost(name, names[count]);
        }
        // Drops the name and its line break, but no more than is left. For "A\nB" the first round
        // removes 2 characters and the second min(2, 1) = 1, which empties the list at a count of
        // 2.
        list.remove_prefix(std::min(name.size() + 1, list.size()));
    }
    return count;
}

void fillLibraryInfo(_TLibraryInfo& info)
{
    info.size = sizeof(info);
    // Clearing the whole field first leaves zeros behind the terminator instead of whatever the
    // host's memory held.
    std::ranges::fill(info.libName, '\0');
    copyToHost("Norvane Veltra Raster Language Library", info.libName);
    std::ranges::fill(info.provider, '\0');
    copyToHost("Norvane Inc.", info.provider);
    // Major number from bit 24, minor from bit 16, build in the low 16 bits: 2, 3 and 4 would give
    // 0x02030004.
    info.version = kVersionMajor << 24 | kVersionMinor << 16 | kVersionBuild;
}

} // namespace

ApiResultCode CLibraryOperations::getLibraryInfo(_TLibraryInfo& info)
{
    constexpr const char* kOperation = "CLibraryOperations::getLibraryInfo";

    QUOREL_LOG(Info, kOperation, "Entry point: %s", kOperation);
    fillLibraryInfo(info);
    QUOREL_LOG(Info, kOperation, "Exit point: %s", kOperation);
    return isNullOrEmpty(info.libName) ? TAVRIN_E_FAILED : TAVRIN_OK;
}

ApiResultCode CLibraryOperations::getSupportedPrintersList(PrinterModelName* names, uint32_t* count,
                                                           const char* filtersXml, CXmlDatabaseHandler& database)
{
    constexpr const char* kOperation = "CLibraryOperations::getSupportedPrintersList";

    QUOREL_LOG(Info, kOperation, "Entry point: %s", kOperation);
    QUOREL_LOG(Info, kOperation,
               "Parameters: pPrinterModels=0x%" PRIXPTR " pNumPrinters=0x%" PRIXPTR " pFiltersXML=0x%" PRIXPTR,
               addressOf(names), addressOf(count), addressOf(filtersXml));
    if (count == nullptr) {
        QUOREL_LOG(Error, kOperation, "Invalid parameters. 'pNumPrinters' is NULL");
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QUOREL_LOG(Info, kOperation, "Parameters: *pNumPrinters=%u", *count);

    // Held until the return, because the list below is a reference into the handler and is still
    // being read while the names are copied.
    const std::scoped_lock lock(libraryData.DatabaseLock);
    ApiResultCode result = TAVRIN_E_DATABASE;
    try {
        result = database.initializeDatabase(nullptr);
    } catch (const UnopenableDatabaseFile& exception) {
        // The result stays TAVRIN_E_DATABASE, but the query goes on: the host still gets the names
        // that the handler holds, and their count, along with the error.
        QUOREL_LOG_EXCEPTION(Warning, kOperation, exception);
    }
    const std::string& list = database.getSupportedPrinterList();
    if (result == TAVRIN_OK) {
        QUOREL_LOG(Info, kOperation, "Result: SupportedPrinterList==>\n%s", list.c_str());
    }
    *count = copyNames(list, names, names != nullptr ? *count : 0);
    QUOREL_LOG(Info, kOperation, "Result: *pNumPrinters=%u", *count);
    return result;
}

} // namespace quorel
