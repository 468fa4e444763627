// The core of the logging library: levels, named loggers and the way of a record to the formatters.
// The rest of the library reaches it through QUOREL_LOG (common/log.h).
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>

namespace quorel::qlog {

class formatter;

// As a threshold, Unknown silences a logger.
enum class log_level : int32_t { Debug, Verbose, Info, Warning, Error, Assert, Fatal, Unknown };

using owned_string = std::unique_ptr<char[]>;

// Null for null.
owned_string duplicate_string(const char* text);

struct logger {
    log_level threshold = log_level::Error;
    owned_string name; // null for the root logger

    bool is_enabled(log_level level) const { return level >= threshold; }
};

// The logger of that name, made on first use; the root logger for null. It stays where it is until the library is
// unloaded.
logger* get_logger(const char* name);

// Formats into the one shared buffer, which stays locked until this thread's next log_message. A format that the
// runtime refuses gives the format itself.
[[gnu::format(printf, 1, 2)]] const char* format_message(const char* format, ...);
[[gnu::format(printf, 1, 0)]] const char* vformat_message(const char* format, va_list arguments);

// Hands a record to every enabled formatter, in the order of their names. Testing the threshold is the caller's part.
void log_message(const logger* source, log_level level, const char* text, const char* file, const char* function,
                 int32_t line);

// Replaces a formatter of the same name. False for null.
bool register_formatter(std::unique_ptr<formatter> added);

} // namespace quorel::qlog
