// System calls held up for a look at the file system in the instant before them.
#pragma once

#include <functional>

namespace quorel::test {

// From now on each rename that this thread asks for waits until `beforeRename` has run in another thread, given the
// name that is to go; then the rename goes ahead unchanged. So a test sees what another process would find in that
// instant, without any timing. There is no way back, so it is for a child process. False when the system offers no
// such filter.
bool runBeforeEachRename(std::function<void(const char* source)> beforeRename);

// The same for each change of an open file's owner and group, given the file's descriptor, which is this process's.
bool runBeforeEachChangeOfOwner(std::function<void(int descriptor)> beforeChange);

} // namespace quorel::test
