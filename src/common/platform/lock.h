#pragma once

#include <mutex>

namespace quorel::platform {

// The thread that holds it may take it again. Use it through std::scoped_lock.
using RecursiveLock = std::recursive_mutex;

} // namespace quorel::platform
