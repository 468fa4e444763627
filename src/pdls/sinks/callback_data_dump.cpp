#include "pdls/sinks/callback_data_dump.h"

namespace quorel {

bool CCallbackDataDump::Close()
{
    const bool refusedBefore = HasError();
    CDataDump::Close();
    if (!refusedBefore) {
        m_pfnCallback(nullptr, 0, m_pUserData);
    }
    return true;
}

bool CCallbackDataDump::receive(Bytes chunk)
{
    return m_pfnCallback(chunk.data(), static_cast<uint32_t>(chunk.size()), m_pUserData) > 0;
}

} // namespace quorel
