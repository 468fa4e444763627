#pragma once

#include "pdls/sinks/data_dump.h"

#include <quorel/quorel.h>

namespace quorel {

// The sink of every job: it delivers to the host's callback.
class CCallbackDataDump final : public CDataDump {
public:
    CCallbackDataDump(PrinterDataProcCallback callback, void* userData, uint32_t cadence)
        : CDataDump(cadence), m_pfnCallback(callback), m_pUserData(userData)
    {}

    // Ends with the call without data, unless the host had refused a chunk before.
    bool Close() override;

private:
    bool receive(Bytes chunk) override;

    PrinterDataProcCallback m_pfnCallback;
    void* m_pUserData;
};

} // namespace quorel
