#include "common/platform/shared_file.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstdint>

namespace quorel::platform {
namespace {

constexpr off_t kLockedBytes = INT32_MAX;

// This kind of lock belongs to the process and not to the open file, so it also keeps a host apart from the children
// that it forks.
void setLock(int descriptor, short type)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_len = kLockedBytes;
    while (fcntl(descriptor, F_SETLKW, &range) != 0 && errno == EINTR) {
    }
}

} // namespace

FileLock::FileLock(const File& file) : m_descriptor(fileno(file.get()))
{
    setLock(m_descriptor, F_WRLCK);
}

FileLock::~FileLock()
{
    setLock(m_descriptor, F_UNLCK);
}

FileMapping::FileMapping(const File& file)
{
    const size_t size = file.size();
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fileno(file.get()), 0);
    if (start != MAP_FAILED) {
        m_bytes = {static_cast<char*>(start), size};
    }
}

FileMapping::~FileMapping()
{
    if (!m_bytes.empty()) {
        munmap(m_bytes.data(), m_bytes.size());
    }
}

} // namespace quorel::platform
