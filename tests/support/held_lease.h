// A file held for someone else, as a file server holds the files that its clients have open.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace quorel::test {

// A write lease on a file, taken by a process of its own: any opening breaks it, and its holder gives it up `kept`
// after the break, within moments as a file server does. Until then an opening that waits waits, and one that does not
// fails. The holder must own the file, and no one else may have it open.
class HeldLease {
public:
    // Why this system grants no leases, or nothing when it does.
    static std::optional<std::string> whyNone();

    explicit HeldLease(const std::string& path, std::chrono::milliseconds kept = std::chrono::milliseconds(300));
    ~HeldLease();
    HeldLease(const HeldLease&) = delete;
    HeldLease& operator=(const HeldLease&) = delete;

    // Empty when the lease is held; otherwise what kept the holder from taking it.
    const std::string& failure() const { return m_failure; }
    // Waits for the holder to end: true when an opening broke the lease and the holder gave it up, false when no
    // opening broke it within half a minute.
    bool wasBroken();

private:
    pid_t m_holder = -1;
    std::string m_failure;
    std::optional<bool> m_broken;
};

} // namespace quorel::test
