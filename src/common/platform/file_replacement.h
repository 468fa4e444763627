// Replacing a file so that a reader, a crash or another writer never meets half of it.
#pragma once

#include "common/platform/file.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorel::platform {

// Renames `source` to `target` in one step: there is no moment without a target. A failure changes neither.
bool replaceFile(const std::string& source, const std::string& target);

enum class WriteStatus { Written, CannotOpen, NotWritten };

// Writes the file without a name, flushes it to the disk and only then gives it its name; replacing a file takes a
// temporary name for the instant before the rename. Where the file system refuses files without a name, the file is
// written under a temporary name. After a failure or a crash the file is the old one or the new one, whole; a
// failure leaves no temporary file, and the temporary files that killed writers left in the folder are removed first.
// A file that is replaced keeps its permissions, and its owner and group where the writer may give them, as read from
// the name itself. A name that is a symbolic link keeps nothing of its target, which says nothing of what the new file
// holds: the file is the writer's, with the permissions that creating it gives. Writing never goes through a link;
// the rename replaces the link itself.
WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes);
WriteStatus writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
// The same, but the file takes `access` whatever the name held before, so that a copy is no easier to read than the
// file that it copies. Until a file has the access that it takes, no one but the writer may open it.
WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes, const FileAccess& access);

} // namespace quorel::platform
