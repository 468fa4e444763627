#include "common/qlog/formatter.h"

namespace quorel::qlog {

formatter::formatter(const char* name, const char* pattern) : m_name(duplicate_string(name))
{
    if (pattern != nullptr) {
        m_pattern.emplace(pattern);
    }
}

void formatter::format(const log_params& record, std::string_view message)
{
    if (!m_pattern) {
        write(record, message);
    } else if (const auto line = m_pattern->expand(record, message)) {
        write(record, *line);
    }
}

void formatter::format_wide(const log_params& record, std::wstring_view message)
{
    if (!m_pattern) {
        write_wide(record, message);
    } else if (const auto line = m_pattern->expand(record, message)) {
        write_wide(record, *line);
    }
}

} // namespace quorel::qlog
