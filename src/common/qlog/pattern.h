#pragma once

#include "common/qlog/log_params.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorel::qlog {

// The layout of a log line. Besides strftime's %a %A %b %B %c %d %H %I %j %m %M %p %S %U %w %W %x %X %y %Y %z %Z:
//
//   %0     message                   %L %l  level, upper and lower case     %k %K  process id, decimal and hexadecimal
//   %F %f  source path, file name    %s     logger's name                   %o %O  thread id, likewise
//   %i     line, unless it is 0      %u     user                            %n %N  error number, likewise
//   %P     function                  %t     time, eight hexadecimal digits  %e     error text
//
// "%%" prints "%"; any other conversion, and a "%" at the very end, prints nothing.
struct compiled_pattern {
    explicit compiled_pattern(std::string_view pattern);

    // A line has room for size_estimate characters and its messages; a field that does not fit is left out whole.
    // Nothing when the date and time cannot be written.
    std::optional<std::string> expand(const log_params& record, std::string_view message) const;
    std::optional<std::wstring> expand(const log_params& record, std::wstring_view message) const;

    uint32_t size_estimate = 0;
    uint32_t message_count = 0;
    uint32_t strftime_count = 0;
    uint32_t other_count = 0;
    std::string text; // when strftime has to see it first, the other conversions are escaped
};

} // namespace quorel::qlog
