// What the two readers of the logging configuration file share:
//
//   <Logging>
//     <LogFileName>/var/log/quorel.log</LogFileName>
//     <LogLevel>Info</LogLevel>
//     <LogOutputFileName>/var/tmp/job.prn</LogOutputFileName>
//   </Logging>
#pragma once

#include "common/keyword.h"
#include "common/qlog/qlog.h"

#include <string>

namespace quorel {

// In the data folder.
inline constexpr const char* kLoggingConfigFileName = "quorel.lcf";

inline constexpr const char* kLoggingElement = "Logging";
inline constexpr const char* kLogFileNameElement = "LogFileName";
inline constexpr const char* kLogLevelElement = "LogLevel";
inline constexpr const char* kLogOutputFileNameElement = "LogOutputFileName";

inline constexpr Keyword<qlog::log_level> kLogLevelKeywords[] = {
    {"Verbose", qlog::log_level::Verbose},
    {"Info", qlog::log_level::Info},
    {"Warning", qlog::log_level::Warning},
    {"Error", qlog::log_level::Error},
};

struct LoggingSettings {
    std::string logFileName{}; // used as written, not joined to the data folder
    qlog::log_level level = qlog::log_level::Unknown;
    std::string logOutputFileName{}; // each reader keeps this in a place of its own
};

// The logger of all the library's records, "quorel_logger".
qlog::logger* libraryLogger();

// Points that logger at the log file, in place of any earlier one, or silences it when none is named.
void applyLoggingSettings(const LoggingSettings& settings);

// Logs "<className>::Initialize called." with the library's version and the host's description.
void logHostDescription(const char* operation, const char* className);

} // namespace quorel
