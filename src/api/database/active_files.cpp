// Writing and deleting a context's active database file and its backup.
#include "api/database/unopenable_file.h"
#include "api/database/xml_database_handler.h"
#include "common/log.h"
#include "common/platform/file.h"
#include "common/platform/file_replacement.h"
#include "config/dat/dat_file_coder.h"
#include "config/library_data.h"

#include <mutex>
#include <new>
#include <optional>

namespace quorel {
namespace {

using platform::WriteStatus;

// A source that does not exist needs no copy. One that may exist but does not open cannot be kept. The copy takes
// the access of the file that was opened, so that it is no easier to read than that file.
WriteStatus copyIfPresent(const std::string& sourcePath, const std::string& targetPath)
{
    platform::File source(sourcePath, platform::File::Mode::Read);
    if (source.openResult().status == platform::OpenStatus::Absent) {
        return WriteStatus::Written;
    }
    if (!source.isOpen()) {
        QUOREL_LOG(Error, "CXmlDatabaseHandler::updateDatabase", "%s",
                   platform::describeFailedOpen(sourcePath, source.openResult().error).c_str());
        return WriteStatus::CannotOpen;
    }
    const std::optional<platform::FileAccess> access = source.access();
    std::string bytes(source.size(), '\0');
    return access && source.read(bytes) ? platform::writeFileAtomically(targetPath, bytes, *access)
                                        : WriteStatus::CannotOpen;
}

WriteStatus replaceActiveFile(const DatabaseFiles& files, std::string_view image)
{
    const WriteStatus backup = copyIfPresent(files.encodedActiveDatabaseFile, files.backupActivePrinterDatasbaseFile);
    return backup == WriteStatus::Written ? platform::writeFileAtomically(files.encodedActiveDatabaseFile, image)
                                          : backup;
}

} // namespace

std::optional<std::string> CXmlDatabaseHandler::getEncodedDatabaseBuffer(std::string_view text)
{
    try {
        return encodeDatImage(text);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

ApiResultCode CXmlDatabaseHandler::updateDatabase(std::string_view configurationXml)
{
    constexpr const char* kOperation = "CXmlDatabaseHandler::updateDatabase";

    const std::scoped_lock lock(libraryData.DatabaseLock);
    const std::optional<std::string> image = getEncodedDatabaseBuffer(configurationXml);
    const WriteStatus status = image ? replaceActiveFile(files(), *image) : WriteStatus::CannotOpen;
    if (status == WriteStatus::CannotOpen) {
        QUOREL_LOG(Error, kOperation, "\n DECODING CONFIG DAT FILE ERROR");
        return TAVRIN_E_NO_RESOURCES;
    }
    if (status == WriteStatus::NotWritten) {
        QUOREL_LOG(Error, kOperation, "Creation of encrypt dat file is failed");
        return TAVRIN_E_NO_RESOURCES;
    }
    QUOREL_LOG(Info, kOperation, "Closing Dat File ");
    return TAVRIN_OK;
}

void CXmlDatabaseHandler::deleteReconfiguredDatabaseFiles() const
{
    const DatabaseFiles paths = files();
    if (platform::removeFile(paths.encodedActiveDatabaseFile) &&
        platform::removeFile(paths.backupActivePrinterDatasbaseFile)) {
        QUOREL_LOG(Info, "CXmlDatabaseHandler::deleteReconfiguredDatabaseFiles",
                   "\n Successfully deleted the activePrinterDatabaseFile and backupActivePrinterDatasbaseFile");
    }
}

} // namespace quorel
