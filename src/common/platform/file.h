// Files, always binary. A folder counts as a file that does not open.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorel::platform {

// How opening a file went. Only "no such file" says that the file is absent: nothing has its name, or a part of the
// path is no folder. A folder counts as absent too, as it is no file. Every other failure, an I/O error or a lack of
// descriptors, leaves open whether the file is there.
enum class OpenStatus { Opened, Absent, NoMemory, Failed };

// The error of a name that opened as something that a reading mode does not take: a pipe, a device or a socket.
inline constexpr int kNotARegularFile = -1;

struct OpenResult {
    OpenStatus status = OpenStatus::Absent;
    int error = 0; // errno of a failed open, or kNotARegularFile
};

// What a written file takes over from another: its owner and group, where the writer may give them, and its
// permissions.
struct FileAccess {
    uint32_t owner = 0;
    uint32_t group = 0;
    uint32_t permissions = 0; // read, write and execute for owner, group and others; nothing else
};

// A buffered stream that programs started by the host do not inherit. Every operation fails on one that is not open.
class File {
public:
    // Opening to read never waits for a pipe's writer to appear, and the type is told from the descriptor opened. A
    // regular file opens as it does for any program: under a lease, once its holder gives it up, or the system's
    // lease-break time is over.
    enum class Mode {
        Read,           // a regular file
        ReadFileOrPipe, // a regular file, or a pipe: reading waits for what its writer sends, and ends when it leaves
        Write,          // created, or emptied
        Append,         // created when absent, and readable too
    };

    File() = default;
    File(const std::string& path, Mode mode) noexcept;

    bool isOpen() const { return m_stream != nullptr; }
    OpenResult openResult() const { return m_openResult; }
    std::FILE* get() const { return m_stream.get(); }
    // Without what is still buffered; 0 when it cannot be told.
    uint64_t size() const;
    // Of the file that is open, wherever its name led to; nothing when it cannot be told.
    std::optional<FileAccess> access() const;

    // True when all the bytes were read or written.
    bool read(std::span<char> bytes);
    bool write(std::string_view bytes);
    bool write(std::span<const uint8_t> bytes);

    bool flush();
    bool cutTo(uint64_t size);
    // False when buffered bytes could not be written.
    bool close();

private:
    struct Close {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Close> m_stream;
    OpenResult m_openResult;
};

// CannotOpen: the file is absent. NoMemory: there was no memory to open it or to hold it. OpenFailed: it did not
// open for another reason, and may be there, or it is no regular file.
enum class ReadStatus { Read, CannotOpen, NoMemory, NotRead, OpenFailed };

struct FileContent {
    ReadStatus status;
    std::string bytes{};
    int error = 0; // errno of OpenFailed
};

// The whole regular file. An empty one gives NotRead, like one that cannot be read to its end.
FileContent readFile(const std::string& path) noexcept;

// Opens the regular file for reading, and closes it again.
OpenResult probeFile(const std::string& path) noexcept;
// The log's words for a file that is there, or may be, but did not open: its path and the system's reason.
std::string describeFailedOpen(std::string_view path, int error);
bool removeFile(const std::string& path) noexcept;

} // namespace quorel::platform
