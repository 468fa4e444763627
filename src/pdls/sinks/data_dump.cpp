#include "pdls/sinks/data_dump.h"

#include <new>
#include <utility>

namespace quorel {

bool CDataDump::Open()
{
    try {
        m_pBuffer = m_bufferSize > 0 ? std::make_unique_for_overwrite<uint8_t[]>(m_bufferSize) : nullptr;
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_bufferedBytes = 0;
    m_bOpen = true;
    m_bError = false;
    return true;
}

bool CDataDump::Close()
{
    if (m_bufferedBytes > 0) {
        Flush();
    }
    m_pBuffer.reset();
    m_bOpen = false;
    m_bError = false;
    return true;
}

bool CDataDump::Flush()
{
    return deliver({m_pBuffer.get(), std::exchange(m_bufferedBytes, 0)});
}

bool CDataDump::writeAndDeliver(Bytes bytes)
{
    if (m_pBuffer == nullptr) {
        return deliver(bytes);
    }
    while (bytes.size() >= m_bufferSize - m_bufferedBytes) {
        const uint32_t room = m_bufferSize - m_bufferedBytes;
        append(bytes.first(room));
        bytes = bytes.subspan(room);
        if (!Flush()) {
            return false;
        }
    }
    append(bytes);
    return true;
}

bool CDataDump::deliver(Bytes chunk)
{
    if (IsDiscarding()) {
        return !m_bError;
    }
    m_bError = !receive(chunk);
    if (m_pCopyFile != nullptr && !chunk.empty()) {
        std::fwrite(chunk.data(), chunk.size(), 1, m_pCopyFile);
    }
    return !m_bError;
}

} // namespace quorel
