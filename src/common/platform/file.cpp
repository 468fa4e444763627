#include "common/platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace quorel::platform {
namespace {

// By File::Mode; "e" is close-on-exec.
constexpr const char* kOpenModes[] = {"rbe", "wbe", "wbxe", "a+be"};

constexpr int kMaxTemporaryNames = 100;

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

// The folder as the system sees it, to which a backslash is an ordinary character.
std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash != std::string::npos ? path.substr(0, slash + 1) : "./";
}

// The folder is flushed too, so that the new name survives a crash. Not every file system can do that.
bool renameInFolder(const std::string& source, const std::string& target, const std::string& folder) noexcept
{
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        return false;
    }
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    return true;
}

// A name may be taken by another writer, or left over from a crash.
File createTemporary(const std::string& folder, std::string& path)
{
    for (int attempt = 0; attempt < kMaxTemporaryNames; ++attempt) {
        path = folder + ".quorel-" + std::to_string(gettid()) + "-" + std::to_string(attempt) + ".tmp";
        File file(path, File::Mode::CreateNew);
        if (file.isOpen() || errno != EEXIST) {
            return file;
        }
    }
    return {};
}

void copyPermissions(const std::string& from, const File& to)
{
    struct stat status = {};
    if (stat(from.c_str(), &status) == 0) {
        fchmod(fileno(to.get()), status.st_mode & ACCESSPERMS);
    }
}

} // namespace

File::File(const std::string& path, Mode mode) noexcept
    : m_stream(std::fopen(path.c_str(), kOpenModes[static_cast<size_t>(mode)]))
{
    if (S_ISDIR(statusOf(*this).st_mode)) {
        m_stream.reset();
    }
}

uint64_t File::size() const
{
    return statusOf(*this).st_size;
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
    if (!file.isOpen()) {
        return {ReadStatus::CannotOpen};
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

bool fileOpens(const std::string& path) noexcept
{
    return File(path, File::Mode::Read).isOpen();
}

bool removeFile(const std::string& path) noexcept
{
    return unlink(path.c_str()) == 0;
}

bool replaceFile(const std::string& source, const std::string& target)
{
    return renameInFolder(source, target, parentOf(target));
}

WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::string folder = parentOf(path);
    std::string temporaryPath;
    File file = createTemporary(folder, temporaryPath);
    if (!file.isOpen()) {
        return WriteStatus::CannotOpen;
    }

    // Nothing throws from here on, so the temporary file cannot be left behind.
    copyPermissions(path, file);
    if (file.write(bytes) && file.flush() && fsync(fileno(file.get())) == 0 && file.close() &&
        renameInFolder(temporaryPath, path, folder)) {
        return WriteStatus::Written;
    }
    removeFile(temporaryPath);
    return WriteStatus::NotWritten;
}

WriteStatus writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    return writeFileAtomically(path, asChars(bytes));
}

} // namespace quorel::platform
