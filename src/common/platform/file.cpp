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

// Opening a pipe waits for a writer to appear unless it does not block, so the descriptor is opened first and asked
// what it is. Once it is open, reading a pipe waits for its writer's bytes, and one with no writer reads as empty.
std::FILE* openToRead(const std::string& path, bool pipesToo, OpenResult& result) noexcept
{
    Descriptor descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (!descriptor.isOpen() || fstat(descriptor.get(), &status) != 0) {
        result = failedOpening(errno);
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        result = {OpenStatus::Absent, EISDIR};
        return nullptr;
    }
    const bool isPipe = S_ISFIFO(status.st_mode);
    if (!S_ISREG(status.st_mode) && !(pipesToo && isPipe)) {
        result = {OpenStatus::Failed, kNotARegularFile};
        return nullptr;
    }
    if (isPipe && fcntl(descriptor.get(), F_SETFL, fcntl(descriptor.get(), F_GETFL) & ~O_NONBLOCK) != 0) {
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
    return FileAccess{status.st_uid, status.st_gid, status.st_mode & ACCESSPERMS};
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
