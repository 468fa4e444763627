#pragma once

#include "pdls/pdl_context.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quorel {

// Collects a job's bytes and delivers them in chunks of exactly the buffer's size. Without a buffer, every Write is
// one delivery of the caller's own bytes. Once a chunk is refused, nothing more is delivered.
class CDataDump {
public:
    explicit CDataDump(uint32_t bufferSize) : m_bufferSize(bufferSize) {}
    CDataDump(const CDataDump&) = delete;
    CDataDump& operator=(const CDataDump&) = delete;
    // Drops what is still buffered.
    virtual ~CDataDump() = default;

    // False when the buffer cannot be had.
    virtual bool Open();
    // Delivers what is still buffered. Always true.
    virtual bool Close();

    // False when a delivery failed; the rest of the bytes is then dropped.
    bool Write(Bytes bytes)
    {
        if (m_pBuffer == nullptr || bytes.size() >= m_bufferSize - m_bufferedBytes) {
            return writeAndDeliver(bytes);
        }
        append(bytes);
        return true;
    }

    // Delivers what is buffered, even if that is nothing.
    bool Flush();

    // From now on every delivery drops its bytes and succeeds.
    void Disable() { m_bEnabled = false; }
    // The file receives every chunk that the receiver is offered. It stays the caller's; null detaches it.
    void SetCopyFile(std::FILE* file) { m_pCopyFile = file; }

    bool IsOpen() const { return m_bOpen; }
    bool HasError() const { return m_bError; }
    // From now on, nothing reaches the receiver.
    bool IsDiscarding() const { return m_bError || !m_bEnabled; }
    void SetError() { m_bError = true; }

private:
    // Hands one chunk to the receiver; false when it refuses.
    virtual bool receive(Bytes chunk) = 0;

    bool writeAndDeliver(Bytes bytes);
    bool deliver(Bytes chunk);

    void append(Bytes bytes)
    {
        if (!bytes.empty()) {
            std::memcpy(&m_pBuffer[m_bufferedBytes], bytes.data(), bytes.size());
            m_bufferedBytes += static_cast<uint32_t>(bytes.size());
        }
    }

    std::unique_ptr<uint8_t[]> m_pBuffer;
    uint32_t m_bufferSize;
    uint32_t m_bufferedBytes = 0;
    std::FILE* m_pCopyFile = nullptr;
    bool m_bOpen = false;
    bool m_bEnabled = true;
    bool m_bError = false;
};

} // namespace quorel
