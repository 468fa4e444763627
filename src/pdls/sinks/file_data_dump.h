#pragma once

#include "common/platform/file.h"
#include "pdls/sinks/data_dump.h"

#include <string>

namespace quorel {

// A sink that writes a file. No job uses it.
class CFileDataDump final : public CDataDump {
public:
    CFileDataDump(std::string path, uint32_t bufferSize) : CDataDump(bufferSize), m_path(std::move(path)) {}

    bool Open() override
    {
        m_file = platform::File(m_path, platform::File::Mode::Write);
        return m_file.isOpen() && CDataDump::Open();
    }

    bool Close() override
    {
        CDataDump::Close();
        m_file.close();
        return true;
    }

private:
    // Flushed at once, so that a full disk shows as this chunk's failure.
    bool receive(Bytes chunk) override { return chunk.empty() || (m_file.write(chunk) && m_file.flush()); }

    std::string m_path;
    platform::File m_file;
};

} // namespace quorel
