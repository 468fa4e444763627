#pragma once

#include <hwy/base.h>
#include <hwy/cache_control.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorel {

// A host's row comes from main memory, much faster when it is asked for `kDistance` bytes ahead of its use.
template <size_t kDistance>
class ReadAhead {
public:
    ReadAhead(const uint8_t* row, size_t size) : m_row(row), m_size(size) {}

    // Asks at once for the bytes that `reaching` would come too late for.
    HWY_INLINE void start() const { fetch(0, std::min(m_size, kDistance)); }

    // The bytes that are about to be used, all within the row.
    HWY_INLINE void reaching(size_t from, size_t count) const
    {
        fetch(std::min(from + kDistance, m_size - count), count);
    }

private:
    static constexpr size_t kCacheLine = 64;

    HWY_INLINE void fetch(size_t from, size_t count) const
    {
        for (size_t n = 0; n < count; n += kCacheLine) {
            hwy::Prefetch(m_row + from + n);
        }
    }

    const uint8_t* m_row;
    size_t m_size;
};

} // namespace quorel
