#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace quorel::platform {

// Seconds since 1970-01-01 00:00 UTC.
int64_t currentTime();
std::tm toLocalTime(int64_t time);
std::tm localTimeNow();

// strftime in the "C" locale, whatever the host has set. Empty when the text needs more than `room` bytes.
std::string formatTime(const char* pattern, const std::tm& time, size_t room = 128);

// For tests: from now on localTimeNow gives this time, or the real one again.
void fixLocalTime(const std::optional<std::tm>& time);

} // namespace quorel::platform
