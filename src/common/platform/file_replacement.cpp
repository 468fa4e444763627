#include "common/platform/file_replacement.h"

#include "common/platform/descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <limits>
#include <memory>
#include <optional>

namespace quorel::platform {
namespace {

constexpr int kMaxTemporaryNames = 100;
constexpr std::string_view kTemporaryPrefix = ".quorel-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The folder as the system sees it, to which a backslash is an ordinary character.
std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash != std::string::npos ? path.substr(0, slash + 1) : "./";
}

struct CloseFolder {
    void operator()(DIR* folder) const { closedir(folder); }
};

// So that the new name survives a crash. Not every file system can do that.
void syncFolder(const std::string& folder) noexcept
{
    if (const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); descriptor.isOpen()) {
        fsync(descriptor.get());
    }
}

bool renameInFolder(const std::string& source, const std::string& target, const std::string& folder) noexcept
{
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        return false;
    }
    syncFolder(folder);
    return true;
}

// The name carries the writer's thread id, so that the threads of one process never meet on a name. The sweep takes
// only names spelt exactly so.
std::string temporaryName(int attempt)
{
    return std::string(kTemporaryPrefix) + std::to_string(gettid()) + "-" + std::to_string(attempt) +
           std::string(kTemporarySuffix);
}

// A writer holds this lock while its temporary file has a name, and loses it when killed. Locks of this kind belong
// to the open file, so another descriptor of the same process that is closed does not release it.
void holdAsWriter(int descriptor) noexcept
{
    flock(descriptor, LOCK_EX | LOCK_NB);
}

// A name may be taken by another writer, or left over from a crash. The name is new, so no link is followed.
int createTemporary(const std::string& folder, mode_t mode, std::string& path) noexcept
{
    for (int attempt = 0; attempt < kMaxTemporaryNames; ++attempt) {
        path = folder + temporaryName(attempt);
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            holdAsWriter(descriptor);
            return descriptor;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// What writing into the file would have kept. Only a file of that name has any: a link's target is not what the
// rename replaces, and its owner and mode say nothing of the bytes written.
std::optional<FileAccess> accessToKeep(const std::string& path) noexcept
{
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return accessIn(status);
}

// A file that is to take another's access is the writer's alone until it has it, as what someone opens stays open to
// them whatever the permissions become. Any other takes what creating it gives.
mode_t creationMode(const std::optional<FileAccess>& access)
{
    return access ? S_IRUSR | S_IWUSR : DEFFILEMODE;
}

// Only a privileged writer may give the file another owner; any writer may give it a group that it is a member of.
// What it may not give stays the writer's own, which is no failure. Owner and group go first, or the permissions would
// hold for an instant for the writer's group.
void give(const std::optional<FileAccess>& access, int to) noexcept
{
    if (!access) {
        return;
    }
    if (fchown(to, access->owner, access->group) != 0) {
        fchown(to, static_cast<uid_t>(-1), access->group);
    }
    fchmod(to, access->permissions & ACCESSPERMS);
}

bool writeAll(int descriptor, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// A number as a temporary name spells it: decimal digits alone, without a leading zero, and none above `largest`.
template <typename Number>
std::optional<Number> plainNumber(std::string_view text, Number largest)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0') ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && number <= largest ? std::optional(number) : std::nullopt;
}

// The thread that wrote `name`, when it is a temporary name of this service as temporaryName spells it; any other
// name may be someone else's.
std::optional<pid_t> writerOf(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    name = name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<pid_t> writer = plainNumber(name.substr(0, dash), std::numeric_limits<pid_t>::max());
    const std::optional<int> attempt = plainNumber(name.substr(dash + 1), kMaxTemporaryNames - 1);
    // Zero would name the process group.
    return writer && attempt && *writer > 0 ? writer : std::nullopt;
}

// A thread that no longer exists writes nothing. Its id alone is not enough, as a writer of another pid namespace or
// another machine may share the folder: the writer's lock tells those apart. Only the instant between creating a
// named file and locking it relies on the id alone.
bool isAbandoned(const std::string& path, pid_t writer) noexcept
{
    if (kill(writer, 0) == 0 || errno != ESRCH) {
        return false;
    }
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file.isOpen() && flock(file.get(), LOCK_EX | LOCK_NB) == 0;
}

// A writer that is killed leaves its named temporary file behind; the next writer in the folder removes it.
void removeAbandonedTemporaries(const std::string& folder)
{
    const std::unique_ptr<DIR, CloseFolder> entries(opendir(folder.c_str()));
    if (!entries) {
        return;
    }
    while (const dirent* entry = readdir(entries.get())) {
        if (const std::optional<pid_t> writer = writerOf(entry->d_name)) {
            const std::string path = folder + entry->d_name;
            if (isAbandoned(path, *writer)) {
                removeFile(path);
            }
        }
    }
}

// Gives the complete unnamed file a name that is free; 0, or the reason why not. Linking by the descriptor itself
// would take a privilege that hosts do not have.
int linkUnnamed(int descriptor, const std::string& path) noexcept
{
    char source[32];
    std::snprintf(source, sizeof source, "/proc/self/fd/%d", descriptor);
    return linkat(AT_FDCWD, source, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Nothing when the file system or the platform refuses files without a name: then a named temporary file serves.
std::optional<WriteStatus> writeUnnamed(const std::string& folder, const std::string& path, std::string_view bytes,
                                        const std::optional<FileAccess>& access)
{
    const Descriptor file(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(access)));
    if (!file.isOpen()) {
        return std::nullopt;
    }
    holdAsWriter(file.get());
    give(access, file.get());
    if (!writeAll(file.get(), bytes) || fsync(file.get()) != 0) {
        return WriteStatus::NotWritten;
    }

    // A file that is new gets its name at once. Linking cannot replace one, so that takes a temporary name for the
    // instant until the rename.
    int error = linkUnnamed(file.get(), path);
    if (error == 0) {
        syncFolder(folder);
        return WriteStatus::Written;
    }
    for (int attempt = 0; error == EEXIST && attempt < kMaxTemporaryNames; ++attempt) {
        const std::string temporaryPath = folder + temporaryName(attempt);
        error = linkUnnamed(file.get(), temporaryPath);
        if (error == 0) {
            // Nothing throws from here on, so the temporary name cannot be left behind.
            if (renameInFolder(temporaryPath, path, folder)) {
                return WriteStatus::Written;
            }
            removeFile(temporaryPath);
            return WriteStatus::NotWritten;
        }
    }
    return std::nullopt;
}

WriteStatus writeNamed(const std::string& folder, const std::string& path, std::string_view bytes,
                       const std::optional<FileAccess>& access)
{
    std::string temporaryPath;
    const Descriptor file(createTemporary(folder, creationMode(access), temporaryPath));
    if (!file.isOpen()) {
        return WriteStatus::CannotOpen;
    }

    // Nothing throws from here on, so the temporary file cannot be left behind. It stays open, and so locked, until it
    // has its final name or none: to a writer of another pid namespace the lock is all that shows this one alive.
    // Closing can lose nothing then, as all was synced before.
    give(access, file.get());
    if (writeAll(file.get(), bytes) && fsync(file.get()) == 0 && renameInFolder(temporaryPath, path, folder)) {
        return WriteStatus::Written;
    }
    removeFile(temporaryPath);
    return WriteStatus::NotWritten;
}

WriteStatus writeGiving(const std::string& path, std::string_view bytes, const std::optional<FileAccess>& access)
{
    const std::string folder = parentOf(path);
    removeAbandonedTemporaries(folder);
    if (const std::optional<WriteStatus> status = writeUnnamed(folder, path, bytes, access)) {
        return *status;
    }
    return writeNamed(folder, path, bytes, access);
}

} // namespace

bool replaceFile(const std::string& source, const std::string& target)
{
    return renameInFolder(source, target, parentOf(target));
}

WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes)
{
    return writeGiving(path, bytes, accessToKeep(path));
}

WriteStatus writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes, const FileAccess& access)
{
    return writeGiving(path, bytes, access);
}

} // namespace quorel::platform
