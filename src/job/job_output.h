#pragma once

#include "common/platform/file.h"
#include "pdls/sinks/data_dump.h"

#include <quorel/quorel.h>

#include <memory>

namespace quorel {

// Where a job's bytes go: the host's callback, and the copy file that the logging configuration may name.
struct JobOutput {
    static constexpr uint32_t kDefaultCadence = 0x8000;

    // False when memory runs out for the sink or its buffer.
    bool openOutput();
    // An open sink delivers what it holds and tells the host that the data has ended. Then all is as constructed.
    void closeOutput() noexcept;

    PrinterDataProcCallback m_callbackAddress = nullptr;
    void* m_callbackUserData = nullptr;
    uint32_t m_callbackCadence = kDefaultCadence;
    std::unique_ptr<CDataDump> m_pDataDump;
    platform::File m_pDataDumpFile;
};

} // namespace quorel
