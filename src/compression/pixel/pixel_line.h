#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quorel {

// Owns a line of 32-bit pixels. It starts on a cache line, so that no vector of it straddles two.
class PixelLine {
public:
    PixelLine() = default;
    explicit PixelLine(size_t width) : m_storage(width + kAlignment / sizeof(uint32_t))
    {
        void* start = m_storage.data();
        size_t space = m_storage.size() * sizeof(uint32_t);
        m_pixels = static_cast<uint32_t*>(std::align(kAlignment, width * sizeof(uint32_t), start, space));
    }
    PixelLine(PixelLine&&) = default;
    PixelLine& operator=(PixelLine&&) = default;

    uint32_t* pixels() { return m_pixels; }

private:
    static constexpr size_t kAlignment = 64;

    std::vector<uint32_t> m_storage;
    uint32_t* m_pixels = nullptr;
};

} // namespace quorel
