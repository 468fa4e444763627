#include "support/row_decoder.h"

#include <algorithm>
#include <stdexcept>

namespace quorel::test {
namespace {

void require(bool condition, const char* complaint)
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

Bytes decodeRunLength(Input in)
{
    Bytes row;
    while (!in.empty()) {
        const size_t count = in.byte() + 1U;
        row.insert(row.end(), count, in.byte());
    }
    return row;
}

Bytes decodePackBits(Input in)
{
    Bytes row;
    while (!in.empty()) {
        const size_t control = in.byte();
        require(control != 128, "PackBits control byte 128");
        if (control < 128) {
            std::ranges::copy(in.take(control + 1), std::back_inserter(row));
        } else {
            row.insert(row.end(), 257 - control, in.byte());
        }
    }
    return row;
}

void applyDeltaRow(Input in, Bytes& row)
{
    for (size_t at = 0; !in.empty();) {
        const size_t command = in.byte();
        const size_t count = command / 32 + 1;
        at += in.extended(command % 32, 31);
        require(at + count <= row.size(), "a replacement beyond the row's end");
        std::ranges::copy(in.take(count), &row[at]);
        at += count;
    }
}

// A short row is filled with zeros.
void replace(Bytes& row, std::span<const uint8_t> decoded)
{
    require(decoded.size() <= row.size(), "the decoded row is too long");
    std::fill(std::ranges::copy(decoded, row.begin()).out, row.end(), 0);
}

} // namespace

const Bytes& RowDecoder::decode(TCompressionMethod method, std::span<const uint8_t> encoded)
{
    switch (method) {
    case TCompressionMethod::Unencoded:
        replace(m_row, encoded);
        break;
    case TCompressionMethod::RLE:
        replace(m_row, decodeRunLength(Input(encoded)));
        break;
    case TCompressionMethod::TIFF:
        replace(m_row, decodePackBits(Input(encoded)));
        break;
    case TCompressionMethod::Delta:
        applyDeltaRow(Input(encoded), m_row);
        break;
    default:
        throw std::runtime_error("no printer knows this method");
    }
    return m_row;
}

} // namespace quorel::test
