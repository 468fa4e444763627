/*
 * Sets up the one named logger from settings that its caller has filled in, and logs the
 * description of library and host through the usual macro.
 */
#include "common/logging_config.h"

#include "common/host_description.h"
#include "common/log.h"
#include "common/qlog/stdfile.h"
#include "common/version.h"

namespace quorel {
namespace {

constexpr const char* kLoggerName = "quorel_logger";
constexpr const char* kFormatterName = "quorel_logger_formatter_stdfile";
constexpr const char* kRecordPattern = "%x %X : %L : pid=%k : tid=%o : user=%u : %f(%i) : %P --> %0";

} // namespace

qlog::logger* libraryLogger()
{
    return qlog::get_logger(kLoggerName);
}

void applyLoggingSettings(const LoggingSettings& settings)
{
    using qlog::formatters::stdfile;

    // Without a file name the level is ignored, and the return comes before any log file is
    // created.
    if (settings.logFileName.empty()) {
        libraryLogger()->threshold = qlog::log_level::Unknown;
        return;
    }
    libraryLogger()->threshold = settings.level;
    // There is nowhere to report a log file that does not open.
    stdfile::create(kFormatterName, settings.logFileName.c_str(), kRecordPattern, stdfile::kNoSize, stdfile::kNoSize);
}

void logHostDescription(const char* operation, const char* className)
{
    // The host is queried only when an Info record is wanted, since the macro evaluates its
    // arguments only then; a call before the logging set-up therefore logs nothing.
    QUOREL_LOG(Info, operation,
               "%s::Initialize called.     [Library version]: %s     [Host Number of Processors]: %d"
               "     [Host Processor Architecture]: %s     [Host Operating System]: %s",
               className, kVersionText, getHostNumberOfProcessors(), getHostProcessorArchitecture().c_str(),
               getHostOperatingSystem().c_str());
}

} // namespace quorel
