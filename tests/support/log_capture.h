#pragma once

#include "common/logging_state.h"
#include "common/qlog/qlog.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

using Level = qlog::log_level;

struct LogRecord {
    Level level;
    std::string function;
    std::string message;

    bool operator==(const LogRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LogRecord& record);

// Collects the library's records from a level up, for as long as it lives. The logging set-up counts as done
// meanwhile, so no configuration file is read.
//
//     LogCapture log(Level::Error);
//     ...
//     EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Error, "Page::PageStart", "Bad page 3"}));
class LogCapture {
public:
    explicit LogCapture(Level threshold = Level::Verbose);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return m_records; }
    std::vector<std::string> messages() const;
    bool has(Level level, std::string_view function, std::string_view message) const;
    void clear() { m_records.clear(); }

private:
    std::vector<LogRecord> m_records;

    std::vector<LogRecord>* m_formerDestination;
    qlog::logger* m_formerLogger;
    Level m_formerThreshold;
    bool m_formerlyInitialized;
};

} // namespace quorel::test
