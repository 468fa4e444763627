// What the decoders read an encoded row with.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace quorel::test::decoding {

inline void require(bool condition, const char* complaint)
{
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : m_rest(bytes) {}

    bool empty() const { return m_rest.empty(); }
    uint8_t byte() { return take(1).front(); }

    std::span<const uint8_t> take(size_t count)
    {
        require(count <= m_rest.size(), "the encoded row ends inside an item");
        const auto taken = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return taken;
    }

    // A field at its largest value goes on in bytes, up to the first that is not 255.
    size_t extended(size_t field, size_t largest)
    {
        for (bool more = field == largest; more;) {
            const uint8_t next = byte();
            field += next;
            more = next == 255;
        }
        return field;
    }

private:
    std::span<const uint8_t> m_rest;
};

} // namespace quorel::test::decoding
