#include "common/logging_state.h"

namespace quorel {
namespace {

// Holds the state without ever destroying it, so that a call site may consult it however late it runs.
union StateStorage {
    StateStorage() : state() {}
    ~StateStorage() {}

    CLoggingState state;
};

struct LoggingLifetime {
    // Asking for the root logger makes the registry older than this object, which it therefore outlives.
    LoggingLifetime() { qlog::get_logger(nullptr); }

    // The loggers are about to go: switch logging off for good, and leave nothing on the heap.
    ~LoggingLifetime()
    {
        g_pLoggingState->m_pLogger = nullptr;
        g_pLoggingState->m_bInitialized = true;
        std::string().swap(g_pLoggingState->m_LogOutputFileName);
    }
};

// Made before the library's other static objects, and so ended after them.
[[gnu::init_priority(101)]] StateStorage g_storage;
[[gnu::init_priority(101)]] const LoggingLifetime g_lifetime;

} // namespace

constinit CLoggingState* const g_pLoggingState = &g_storage.state;

CLoggingState& CLoggingState::getInstance()
{
    return g_storage.state;
}

} // namespace quorel
