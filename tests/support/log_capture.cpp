/*
 * Diverts the library's log records into a vector while a capture lives. The constructor swaps the
 * global destination, logger, threshold and set-up flag for its own and keeps the former values,
 * which the destructor puts back. Captures can therefore nest, but the inner one must end first.
 */
#include "support/log_capture.h"

#include "common/logging_config.h"
#include "common/qlog/formatter.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace quorel::test {
namespace {

// A formatter cannot be taken out of the registry, so it stays there and is told where records go, if anywhere.
std::vector<LogRecord>* g_destination = nullptr;

class Collector : public qlog::formatter {
public:
    Collector() : formatter("log_capture", nullptr) {}

    // Only narrow lines are collected; wide ones are dropped.
    void write_wide(const qlog::log_params&, std::wstring_view) override {}
    void write(const qlog::log_params& record, std::string_view line) override
    {
        if (g_destination != nullptr) {
            g_destination->push_back({record.level, record.function, std::string(line)});
        }
    }
};

} // namespace

std::ostream& operator<<(std::ostream& out, const LogRecord& record)
{
    return out << "level " << static_cast<int>(record.level) << ", " << record.function << " --> \"" << record.message
               << '"';
}

LogCapture::LogCapture(Level threshold)
    : m_formerDestination(std::exchange(g_destination, &m_records)),
      m_formerLogger(std::exchange(g_pLoggingState->m_pLogger, libraryLogger())),
      m_formerThreshold(std::exchange(libraryLogger()->threshold, threshold)),
      m_formerlyInitialized(std::exchange(g_pLoggingState->m_bInitialized, true))
{
    // The destination is already set by now, as the initialisers run first, in the order in which
    // the members are declared. That order also means that m_records exists before its address is
    // handed out.
    qlog::register_formatter(std::make_unique<Collector>());
}

LogCapture::~LogCapture()
{
    g_destination = m_formerDestination;
    g_pLoggingState->m_pLogger = m_formerLogger;
    libraryLogger()->threshold = m_formerThreshold;
    g_pLoggingState->m_bInitialized = m_formerlyInitialized;
}

std::vector<std::string> LogCapture::messages() const
{
    std::vector<std::string> messages(m_records.size());
    std::ranges::transform(m_records, messages.begin(), &LogRecord::message);
    return messages;
}

bool LogCapture::has(Level level, std::string_view function, std::string_view message) const
{
    // All three parts must match exactly; a piece of the message is not enough.
    return std::ranges::count(m_records, LogRecord{level, std::string(function), std::string(message)}) > 0;
}

} // namespace quorel::test
