#include "common/platform/file.h"

#include "common/platform/descriptor.h"
#include "common/platform/system_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <utility>

namespace quorel::platform {
namespace {

// "e" is close-on-exec.
constexpr const char* kWriteMode = "wbe";
constexpr const char* kAppendMode = "a+be";

std::string_view asChars(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// All zero when it cannot be told.
struct stat statusOf(const File& file)
{
    struct stat status = {};
    if (file.isOpen()) {
        fstat(fileno(file.get()), &status);
    }
    return status;
}

OpenResult failedOpening(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {OpenStatus::Absent, error};
    case ENOMEM:
        return {OpenStatus::NoMemory, error};
    default:
        return {OpenStatus::Failed, error};
    }
}

// A regular file under a lease, which a file server takes for a client that holds it, refuses an opening that does
// not block until the holder gives the lease up. The name is then opened as a place only, which breaks no lease, and a
// regular file found there is opened again through that descriptor: it leads to the same file whatever the name leads
// to by now, so no pipe can take its place, and the opening waits for the holder as long as the system lets it.
// Anything else, or a system without /proc, keeps the refusal. -1 with errno when it does not open.
int openLeasedFile(const std::string& path) noexcept
{
    const Descriptor place(open(path.c_str(), O_PATH | O_CLOEXEC));
    struct stat status = {};
    if (!place.isOpen() || fstat(place.get(), &status) != 0) {
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EAGAIN;
        return -1;
    }
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", place.get());
    int descriptor = -1;
    do {
        descriptor = open(self, O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0 && errno == ENOENT) {
        errno = EAGAIN;
    }
    return descriptor;
}

// Opening a pipe waits for a writer to appear unless it does not block, so the descriptor is opened first and asked
// what it is.
int openWithoutWaitingForAWriter(const std::string& path) noexcept
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return descriptor < 0 && errno == EAGAIN ? openLeasedFile(path) : descriptor;
}

// Once the type is known, reads wait for what the file has to give: a pipe's writer's bytes, and on any file system
// the whole of what was asked for. A pipe with no writer reads as empty.
bool readsWait(int descriptor) noexcept
{
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && ((flags & O_NONBLOCK) == 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0);
}

std::FILE* openToRead(const std::string& path, bool pipesToo, OpenResult& result) noexcept
{
    Descriptor descriptor(openWithoutWaitingForAWriter(path));
    struct stat status = {};
    if (!descriptor.isOpen() || fstat(descriptor.get(), &status) != 0) {
        result = failedOpening(errno);
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        result = {OpenStatus::Absent, EISDIR};
        return nullptr;
    }
    if (!S_ISREG(status.st_mode) && !(pipesToo && S_ISFIFO(status.st_mode))) {
        result = {OpenStatus::Failed, kNotARegularFile};
        return nullptr;
    }
    if (!readsWait(descriptor.get())) {
        result = failedOpening(errno);
        return nullptr;
    }
    std::FILE* stream = fdopen(descriptor.get(), "rb");
    if (stream == nullptr) {
        result = failedOpening(errno);
        return nullptr;
    }
    descriptor.release();
    return stream;
}

} // namespace

File::File(const std::string& path, Mode mode) noexcept : m_openResult{OpenStatus::Opened}
{
    if (mode == Mode::Read || mode == Mode::ReadFileOrPipe) {
        m_stream.reset(openToRead(path, mode == Mode::ReadFileOrPipe, m_openResult));
        return;
    }
    m_stream.reset(std::fopen(path.c_str(), mode == Mode::Append ? kAppendMode : kWriteMode));
    // Read before anything else can change it.
    if (!m_stream) {
        m_openResult = failedOpening(errno);
    }
}

uint64_t File::size() const
{
    return statusOf(*this).st_size;
}

std::optional<FileAccess> File::access() const
{
    struct stat status = {};
    if (!isOpen() || fstat(fileno(get()), &status) != 0) {
        return std::nullopt;
    }
    return accessIn(status);
}

bool File::read(std::span<char> bytes)
{
    return isOpen() && (bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, get()) == 1);
}

bool File::write(std::string_view bytes)
{
    return isOpen() && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, get()) == 1);
}

bool File::write(std::span<const uint8_t> bytes)
{
    return write(asChars(bytes));
}

bool File::flush()
{
    return isOpen() && std::fflush(get()) == 0;
}

bool File::cutTo(uint64_t size)
{
    return flush() && ftruncate(fileno(get()), static_cast<off_t>(size)) == 0;
}

bool File::close()
{
    return isOpen() && std::fclose(m_stream.release()) == 0;
}

FileContent readFile(const std::string& path) noexcept
{
    File file(path, File::Mode::Read);
    switch (const OpenResult opened = file.openResult(); opened.status) {
    case OpenStatus::Opened:
        break;
    case OpenStatus::Absent:
        return {ReadStatus::CannotOpen};
    case OpenStatus::NoMemory:
        return {ReadStatus::NoMemory};
    case OpenStatus::Failed:
        return {ReadStatus::OpenFailed, {}, opened.error};
    }
    std::string bytes;
    try {
        bytes.resize(file.size());
    } catch (const std::exception&) {
        return {ReadStatus::NoMemory};
    }
    if (bytes.empty() || !file.read(bytes)) {
        return {ReadStatus::NotRead};
    }
    return {ReadStatus::Read, std::move(bytes)};
}

OpenResult probeFile(const std::string& path) noexcept
{
    return File(path, File::Mode::Read).openResult();
}

std::string describeFailedOpen(std::string_view path, int error)
{
    return std::string(path) +
           " cannot be opened: " + (error == kNotARegularFile ? "Not a regular file" : errorText(error));
}

bool removeFile(const std::string& path) noexcept
{
    return unlink(path.c_str()) == 0;
}

} // namespace quorel::platform
