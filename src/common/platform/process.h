#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorel::platform {

uint32_t processId();
uint32_t threadId();

inline constexpr size_t kMaxUserNameLength = 63;

// The account that the process runs under; nothing when it has no name or a longer one.
std::optional<std::string> userName();

// For tests: from now on userName gives this name, or the real one again.
void fixUserName(const std::optional<std::string>& name);

} // namespace quorel::platform
