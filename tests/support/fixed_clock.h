/*
 * Gives the platform clock a fixed time and, at the end, nullopt rather than any earlier fixed
 * time, so nested clocks do not restore each other.
 */
#pragma once

#include "common/platform/clock.h"

namespace quorel::test {

// While it lives, the local time is 29 February 2024, 13:05:09: "20240229130509".
struct FixedClock {
    FixedClock()
    {
        std::tm time{};
        time.tm_year = 2024 - 1900;
        // Months count from 0, so 1 is February.
        time.tm_mon = 1;
        time.tm_mday = 29;
        time.tm_hour = 13;
        time.tm_min = 5;
        time.tm_sec = 9;
        platform::fixLocalTime(time);
    }
    ~FixedClock() { platform::fixLocalTime(std::nullopt); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

} // namespace quorel::test
