#pragma once

#include "common/platform/file.h"
#include "common/qlog/formatter.h"

#include <cstdint>

namespace quorel::qlog::formatters {

// Appends lines to a file that several processes may share.
class stdfile final : public formatter {
public:
    static constexpr uint32_t kNoSize = UINT32_MAX;

    // Opens the file and registers a formatter on it. A file that has reached maximum_size (kNoSize: no limit) loses
    // its oldest lines, down to about kept_size (kNoSize: three quarters of the maximum). False when the kept size
    // exceeds the maximum or the file does not open.
    static bool create(const char* name, const char* path, const char* pattern, uint32_t maximum_size,
                       uint32_t kept_size);

    stdfile(const char* name, const char* pattern, platform::File file, uint32_t maximum_size, uint32_t kept_size);

    bool clear() override;
    void write_wide(const log_params& record, std::wstring_view line) override;
    void write(const log_params& record, std::string_view line) override;

private:
    bool is_full() const;
    bool trim();

    platform::File m_file;
    uint32_t m_maximum_size;
    uint32_t m_kept_size;
};

} // namespace quorel::qlog::formatters
