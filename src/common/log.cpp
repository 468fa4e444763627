#include "common/log.h"

#include <cstdarg>

namespace quorel::log_detail {

// The attribute stands here and not in the header, where the format is a variable: QUOREL_LOG has checked it.
[[gnu::format(printf, 5, 6)]] void writeFormatted(qlog::log_level level, const char* file, const char* operation,
                                                  int line, const char* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    try {
        const char* text = qlog::vformat_message(format, arguments);
        qlog::log_message(g_pLoggingState->m_pLogger, level, text, file, operation, line);
    } catch (...) {
        // A record that cannot be written is lost; the work that it describes goes on.
    }
    va_end(arguments);
}

} // namespace quorel::log_detail
