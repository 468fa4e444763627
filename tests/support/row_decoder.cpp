/*
 * Decodes a plane row by row into m_row, which is both seed and result. Unencoded, run-length and
 * PackBits rows replace it, while delta, Bert and Taos rows build on what it holds, so the rows
 * must come in the order in which they were encoded.
 */
#include "support/row_decoder.h"

#include "support/encoded_input.h"

#include <algorithm>
#include <stdexcept>

namespace quorel::test {
namespace {

using decoding::Input;
using decoding::require;

Bytes decodeRunLength(Input in)
{
    Bytes row;
    while (!in.empty()) {
        const size_t count = in.byte() + 1U;
        row.insert(row.end(), count, in.byte());
    }
    return row;
}

// Below 128 a control byte announces control + 1 literal bytes, above it 257 - control copies of
// the next byte: 2 means 3 literals, 254 means 3 copies.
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

// Offsets count from the end of the last replacement, and skipped bytes keep the seed. Command 69
// is 2 * 32 + 5: skip 5 bytes, then replace 3.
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
    // This must precede the copy, which has no bound of its own.
    require(decoded.size() <= row.size(), "the decoded row is too long");
    std::fill(std::ranges::copy(decoded, row.begin()).out, row.end(), 0);
}

} // namespace

// The result refers to m_row, so the next call changes it.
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
    case TCompressionMethod::Bert:
    case TCompressionMethod::Taos:
        m_pixels.apply(method, encoded, m_row);
        break;
    default:
        throw std::runtime_error("no printer knows this method");
    }
    return m_row;
}

} // namespace quorel::test
