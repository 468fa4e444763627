#pragma once

#include <cstddef>

namespace quorel::test {

// While one lives, operator new refuses anything larger, as it would on a small host. A sanitizer's own operator ends
// the process instead, and a cadence or a width may well ask for gigabytes.
class AllocationLimit {
public:
    static constexpr size_t kLargest = 1 << 20;

    AllocationLimit();
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

} // namespace quorel::test
