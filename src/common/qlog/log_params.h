#pragma once

#include "common/qlog/qlog.h"

#include <cstdint>
#include <ctime>

namespace quorel::qlog {

// A record, less its message, as the formatters receive it.
struct log_params {
    const char* file = "";
    const char* function = "";
    int32_t line = 0;
    const char* logger_name = nullptr; // null for the root logger
    log_level level = log_level::Unknown;
    int32_t error_number = 0;
    const char* user = "";
    uint32_t process_id = 0;
    uint32_t thread_id = 0;
    std::tm local_time{};
    int64_t time = 0; // seconds since 1970-01-01 00:00 UTC
};

} // namespace quorel::qlog
