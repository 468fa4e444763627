#pragma once

#include "common/platform/print_queue.h"
#include "pdls/sinks/data_dump.h"

#include <string>

namespace quorel {

// A sink that sends one raw document to a print queue. No job uses it.
class CPrinterDataDump final : public CDataDump {
public:
    CPrinterDataDump(std::string queueName, uint32_t bufferSize)
        : CDataDump(bufferSize), m_queueName(std::move(queueName))
    {}

    bool Open() override { return m_queue.open(m_queueName) && CDataDump::Open(); }

    bool Close() override
    {
        CDataDump::Close();
        m_queue.close();
        return true;
    }

private:
    bool receive(Bytes chunk) override { return chunk.empty() || m_queue.write(chunk); }

    std::string m_queueName;
    platform::PrintQueue m_queue;
};

} // namespace quorel
