// What it takes to change an open file that other processes write to as well.
#pragma once

#include "common/platform/file.h"

#include <span>

namespace quorel::platform {

// Waits until no other process holds the file, and holds it for the object's life. Where the file system has no
// locks, the holder goes on without one.
class FileLock {
public:
    explicit FileLock(const File& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor;
};

// The whole file in memory; changes reach the file. It must be open for reading and writing.
class FileMapping {
public:
    explicit FileMapping(const File& file);
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    // Empty when the file could not be mapped.
    std::span<char> bytes() const { return m_bytes; }

private:
    std::span<char> m_bytes;
};

} // namespace quorel::platform
