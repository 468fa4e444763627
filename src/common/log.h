// The one way in which the library writes a log record.
#pragma once

#include "common/logging_state.h"
#include "common/qlog/qlog.h"
#include "common/text.h"

#include <cinttypes>
#include <cstdint>

// QUOREL_LOG(Error, "Page::PageStart", "Bad page %u", number);
//
// `operation` is the name that the host would recognise, also when a helper writes the record. Nothing is
// evaluated unless the record is wanted, and writing it never throws. Text from outside is always an argument,
// never the format; a null text prints as empty.
#define QUOREL_LOG(level, operation, ...)                                                                              \
    do {                                                                                                               \
        if (::quorel::isLogged(::quorel::qlog::log_level::level)) {                                                    \
            static_cast<void>(sizeof(::quorel::log_detail::checkFormat(__VA_ARGS__)));                                 \
            ::quorel::log_detail::write(::quorel::qlog::log_level::level, __FILE__, operation, __LINE__, __VA_ARGS__); \
        }                                                                                                              \
    } while (false)

namespace quorel {

inline bool isLogged(qlog::log_level level)
{
    const qlog::logger* logger = g_pLoggingState->m_pLogger;
    return logger != nullptr && logger->is_enabled(level);
}

// A pointer or a handle at full width, for "0x%" PRIXPTR and "%" PRIxPTR.
inline uintptr_t addressOf(const void* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

namespace log_detail {

// Never called: it lets the compiler check a format against its arguments.
[[gnu::format(printf, 1, 2)]] int checkFormat(const char* format, ...);

void writeFormatted(qlog::log_level level, const char* file, const char* operation, int line, const char* format,
                    ...) noexcept;

template <typename Argument>
auto printable(Argument argument)
{
    if constexpr (std::is_convertible_v<Argument, const char*>) {
        return orEmpty(argument);
    } else {
        return argument;
    }
}

template <typename... Arguments>
void write(qlog::log_level level, const char* file, const char* operation, int line, const char* format,
           Arguments... arguments) noexcept
{
    writeFormatted(level, file, operation, line, format, printable(arguments)...);
}

} // namespace log_detail
} // namespace quorel
