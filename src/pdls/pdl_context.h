#pragma once

#include "pdls/page_layout.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string_view>

namespace quorel {

enum EPDLLanguage : int32_t {
    PDL_NONE = -1,
    PDL_PJL = 0,
    PDL_RTL = 1,
    PDL_HPGL2 = 2,
    PDL_PCL3GUI = 3, // also the industrial plane blocks
    PDL_OSTREL_COMMAND = 4,
};

using Bytes = std::span<const uint8_t>;

inline Bytes bytesOf(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Writes the commands of one language. A driver derives from two or three contexts and supplies their Send.
// With a cadence of 0 the host sees every Send as one callback, so the pieces of a command are part of the output.
class IPDLContext {
public:
    struct _IPDLContextConfig : PageLayout {
        std::tm m_timestamp{}; // the local time of the driver's call
    };

    virtual ~IPDLContext() = default;

    // None of these four writes anything.
    virtual bool StartJob(const _IPDLContextConfig& config) = 0;
    virtual bool EndJob() { return true; }
    virtual bool StartPage(const _IPDLContextConfig& config) = 0;
    virtual bool EndPage() { return true; }

    virtual bool Send(Bytes bytes, EPDLLanguage language) = 0;
};

} // namespace quorel
