// Receivers that keep what they are sent.
#pragma once

#include "pdls/sinks/callback_data_dump.h"

#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorel::test {

struct Recording {
    std::vector<std::string> chunks;

    std::string stream() const { return std::accumulate(chunks.begin(), chunks.end(), std::string()); }
    // The stream so far, which is then forgotten.
    std::string take() { return std::exchange(*this, {}).stream(); }
};

// A host's printer-data callback; its user data is the RecordingHost.
struct RecordingHost : Recording {
    static int32_t TAVRIN_CALL callback(const void* data, uint32_t size, void* userData)
    {
        auto& host = *static_cast<RecordingHost*>(userData);
        if (data == nullptr) {
            ++host.callsWithoutData;
            return 1;
        }
        host.chunks.emplace_back(static_cast<const char*>(data), size);
        return host.acceptedChunks && host.chunks.size() > *host.acceptedChunks ? 0 : 1;
    }

    std::optional<size_t> acceptedChunks; // the next one is recorded too, but refused
    int callsWithoutData = 0;
};

// A host with an open sink for a driver. With a cadence of 0, each Send is one chunk.
struct RecordingSink : RecordingHost {
    explicit RecordingSink(uint32_t cadence = 0) : dump(callback, static_cast<RecordingHost*>(this), cadence)
    {
        dump.Open();
    }

    CCallbackDataDump dump;
};

// A context on its own, with a Send that records: Recorded<CPJLContext> pjl;
template <typename Context>
struct Recorded : Context, Recording {
    using Context::Context;

    bool Send(std::span<const uint8_t> bytes, EPDLLanguage language) override
    {
        chunks.emplace_back(bytes.begin(), bytes.end());
        lastLanguage = language;
        return true;
    }

    EPDLLanguage lastLanguage = PDL_NONE;
};

} // namespace quorel::test
