#pragma once

#include "pdls/pdl_context.h"

#include <array>
#include <charconv>
#include <concepts>
#include <string_view>

namespace quorel {

// The low bytes of a number in a binary record, the highest of them first.
struct BinaryField {
    uint32_t value;
    int bytes;
};

template <int ByteCount>
constexpr BinaryField binary(std::integral auto value)
{
    return {static_cast<uint32_t>(value), ByteCount};
}

// A short printer command, put together on the stack from texts, characters, decimal numbers and binary fields:
// CommandText("\033*b", length, 'W'). It neither allocates nor formats, so it suits the row path.
class CommandText {
public:
    // What goes beyond this is dropped.
    static constexpr size_t kCapacity = 1023;

    template <typename... Pieces>
    explicit CommandText(const Pieces&... pieces)
    {
        appendAll(pieces...);
    }

    template <typename... Pieces>
    void appendAll(const Pieces&... pieces)
    {
        (append(pieces), ...);
    }

    void append(std::string_view text) { m_size += text.copy(m_text.data() + m_size, kCapacity - m_size); }

    void append(char character) { append(std::string_view(&character, 1)); }

    template <std::integral Number>
    void append(Number number)
    {
        const auto [end, error] = std::to_chars(m_text.data() + m_size, m_text.data() + kCapacity, number);
        if (error == std::errc()) {
            m_size = static_cast<size_t>(end - m_text.data());
        }
    }

    void append(BinaryField field)
    {
        for (int byte = field.bytes - 1; byte >= 0; --byte) {
            append(static_cast<char>(field.value >> (8 * byte)));
        }
    }

    size_t size() const { return m_size; }
    Bytes bytes() const { return bytesOf({m_text.data(), m_size}); }

private:
    std::array<char, kCapacity> m_text;
    size_t m_size = 0;
};

} // namespace quorel
