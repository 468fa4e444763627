// The byte encodings one byte at a time, with the ratio limit checked at every step: what the fast encoders must equal.
#pragma once

#include "support/row_decoder.h"

#include <algorithm>
#include <optional>

namespace quorel::test {

// Nothing for a row that is abandoned.
using Encoded = std::optional<Bytes>;

class LimitedOutput {
public:
    // Zero percent lifts the limit; otherwise it is rounded down, so 7 bytes at 50 percent give 3.
    LimitedOutput(const Bytes& row, size_t percent) : m_limit(percent != 0 ? row.size() * percent / 100 : SIZE_MAX) {}

    // Reaching the limit is enough to abandon the row, and the verdict sticks even if bytes are
    // taken back later.
    void check(size_t more = 0) { m_abandoned |= bytes.size() + more >= m_limit; }
    void put(size_t byte) { bytes.push_back(static_cast<uint8_t>(byte)); }
    Encoded result() const { return m_abandoned ? Encoded() : bytes; }

    void putChecked(size_t byte)
    {
        put(byte);
        check();
    }

    Bytes bytes;

private:
    size_t m_limit;
    bool m_abandoned = false;
};

inline Encoded plainRunLength(const Bytes& row, size_t percent)
{
    LimitedOutput out(row, percent);
    size_t pending = 0;
    // A full run of 256 is written as 255; the flush at the next change then finds nothing pending
    // and writes nothing.
    const auto flush = [&](size_t last) {
        if (pending != 0) {
            out.put(pending - 1);
            out.put(row[last]);
        }
        pending = 0;
    };
    for (size_t i = 0; i < row.size(); ++i) {
        out.check();
        if (i > 0 && row[i] != row[i - 1]) {
            flush(i - 1);
        }
        if (++pending == 256) {
            flush(i);
        }
    }
    // The last pair follows the last check and so escapes the limit: AAAB at 100 percent is
    // checked at 2 bytes and comes out with 4. In an empty row the index wraps, but nothing is
    // pending, so it is not used.
    out.check();
    flush(row.size() - 1);
    return out.result();
}

// Takes bytes after row[next - 1] into a literal; gives the position after it.
inline size_t plainLiteral(const Bytes& row, size_t next, LimitedOutput& out)
{
    const size_t countAt = out.bytes.size();
    out.put(0);
    out.putChecked(row[next - 1]);
    size_t count = 0;
    size_t givenBack = 0;
    while (next < row.size() && count < 127 && givenBack == 0) {
        const uint8_t byte = row[next++];
        ++count;
        out.putChecked(byte);
        // Three equal bytes are left to a run: from 1 2 3 3 3 the literal takes two of the 3s,
        // gives both back and keeps 1 2.
        if (byte == row[next - 2] && next < row.size() && row[next] == byte) {
            givenBack = 2;
        }
    }
    // A literal stopped at 127 further bytes may have ended on the first byte of such a run.
    if (givenBack == 0 && next + 2 <= row.size() && row[next] == row[next - 1] && row[next + 1] == row[next]) {
        givenBack = 1;
    }
    for (size_t i = 0; i < givenBack; ++i) {
        out.bytes.pop_back();
    }
    out.bytes[countAt] = static_cast<uint8_t>(count - givenBack);
    return next - givenBack;
}

inline Encoded plainPackBits(const Bytes& row, size_t percent)
{
    LimitedOutput out(row, percent);
    for (size_t next = 0; next < row.size();) {
        const uint8_t value = row[next++];
        size_t repeats = 0;
        for (; next < row.size() && row[next] == value; ++next) {
            ++repeats;
        }
        if (next == row.size() && value == 0) {
            break;
        }
        // 0x81 covers 128 bytes. A run of 200 has 199 repeats, which leaves 71, sent as 185. A run
        // of 129 leaves none, and its last byte opens a literal.
        for (; repeats > 127; repeats -= 128) {
            out.put(0x81);
            out.putChecked(value);
        }
        if (repeats > 0) {
            out.put(256 - repeats);
            out.putChecked(value);
        } else {
            next = plainLiteral(row, next, out);
        }
    }
    return out.result();
}

inline Encoded plainDeltaRow(const Bytes& row, const Bytes& seed, size_t percent)
{
    LimitedOutput out(row, percent);
    for (size_t next = 0;;) {
        size_t offset = 0;
        for (; next < row.size() && row[next] == seed[next]; ++next) {
            ++offset;
        }
        if (next == row.size()) {
            return out.result();
        }
        const size_t commandAt = out.bytes.size();
        out.putChecked(std::min<size_t>(offset, 31));
        // An offset of exactly 31 still needs a closing 0; an offset of 300 is sent as 31, 255,
        // 14.
        for (size_t sent = 31; sent <= offset; sent += 255) {
            out.putChecked(std::min<size_t>(offset - sent, 255));
        }
        size_t copied = 0;
        for (; next < row.size() && row[next] != seed[next] && copied < 8; ++copied) {
            out.putChecked(row[next++]);
        }
        // At least one byte differs here, so the count less one fits the top three bits: 2 equal
        // and 3 changed bytes give 2 + 64.
        out.bytes[commandAt] |= static_cast<uint8_t>((copied - 1) * 32);
    }
}

} // namespace quorel::test
