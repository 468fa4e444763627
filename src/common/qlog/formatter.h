#pragma once

#include "common/qlog/log_params.h"
#include "common/qlog/pattern.h"
#include "common/qlog/qlog.h"

#include <optional>
#include <string_view>

namespace quorel::qlog {

// Turns records into lines by a pattern (see compiled_pattern); a derived class says where the lines go.
class formatter {
public:
    // Without a pattern a line is the message alone.
    formatter(const char* name, const char* pattern);
    virtual ~formatter() = default;

    const char* name() const { return m_name.get(); }
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled) { m_enabled = enabled; }

    void format(const log_params& record, std::string_view message);
    void format_wide(const log_params& record, std::wstring_view message);

    // Empties the output, where there is such a thing.
    virtual bool clear() { return false; }
    virtual void write_wide(const log_params& record, std::wstring_view line) = 0;
    virtual void write(const log_params& record, std::string_view line) = 0;

private:
    std::optional<compiled_pattern> m_pattern;
    owned_string m_name;
    bool m_enabled = true;
};

} // namespace quorel::qlog
