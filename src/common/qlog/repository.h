#pragma once

#include "common/platform/lock.h"
#include "common/qlog/formatter.h"
#include "common/qlog/qlog.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace quorel::qlog {

// The process-wide registry behind the functions of qlog.h. logger_lock is always taken before formatter_lock.
struct repository {
    static repository& instance();

    // By byte values, a null name first.
    struct name_order {
        bool operator()(const char* a, const char* b) const
        {
            return b != nullptr && (a == nullptr || std::strcmp(a, b) < 0);
        }
    };

    // A key points at the name that its entry owns.
    template <typename Entry>
    using by_name = std::map<const char*, Entry, name_order>;

    static constexpr uint32_t kNoThread = UINT32_MAX;

    logger root_logger;
    by_name<logger> logger_map;
    std::vector<char> message_buffer;
    platform::RecursiveLock logger_lock; // guards logger_map and message_buffer

    by_name<std::unique_ptr<formatter>> formatter_map;
    platform::RecursiveLock formatter_lock; // guards formatter_map and the writing of a record

    // The thread that keeps logger_lock between formatting a message and logging it.
    std::atomic<uint32_t> message_owner = kNoThread;

    // Whether the calling thread is that one.
    bool message_held() const;
    // Leaves the message of another thread alone.
    void release_message();
};

} // namespace quorel::qlog
