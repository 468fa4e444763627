// A file as the system's own calls see it, for the few that a buffered stream cannot make: a descriptor that closes
// itself, and what a file's status says of its access.
#pragma once

#include "common/platform/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quorel::platform {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (isOpen()) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

inline FileAccess accessIn(const struct stat& status)
{
    return {status.st_uid, status.st_gid, status.st_mode & ACCESSPERMS};
}

} // namespace quorel::platform
