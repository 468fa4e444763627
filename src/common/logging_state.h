#pragma once

#include "common/qlog/qlog.h"

#include <string>

namespace quorel {

// What the logging set-up of the exported functions has settled for this process.
class CLoggingState {
public:
    static CLoggingState& getInstance();

    qlog::logger* m_pLogger = nullptr; // null until the set-up has run; records are dropped until then
    std::string m_LogOutputFileName;   // receives a copy of every job's output
    bool m_bInitialized = false;
};

// Usable from the moment the library is loaded until it is unloaded.
extern CLoggingState* const g_pLoggingState;

} // namespace quorel
