// Normalizing, Bert and Taos one pixel at a time: what the fast code must equal.
#pragma once

#include "support/row_decoder.h"

#include <algorithm>
#include <string_view>

namespace quorel::test {

using Pixels = std::vector<uint32_t>;

// The letters name the bytes of a pixel from the lowest up: in BGRX, B is the low byte. Both masks
// drop the pad, and bertMask also drops the lowest bit of B or Y.
struct PlainFormat {
    std::string_view letters;
    uint32_t bertMask;
    uint32_t taosMask;

    bool isRgb() const { return letters.find('R') != std::string_view::npos; }
    uint32_t mask(bool bert) const { return bert ? bertMask : taosMask; }
    uint32_t white(bool bert) const { return isRgb() ? mask(bert) : 0; }
    // The letter must be among letters; otherwise the shift would be out of range.
    int channel(uint32_t pixel, char letter) const { return pixel >> 8 * letters.find(letter) & 0xFF; }
};

inline constexpr PlainFormat kBGRX{"BGRX", 0x00FFFFFE, 0x00FFFFFF};
inline constexpr PlainFormat kXRGB{"XRGB", 0xFEFFFF00, 0xFFFFFF00};
inline constexpr PlainFormat kCMYK{"CMYK", 0xFFFEFFFF, 0xFFFFFFFF};
inline constexpr PlainFormat kKCMY{"KCMY", 0xFEFFFFFF, 0xFFFFFFFF};
inline constexpr PlainFormat kPlainFormats[] = {kBGRX, kXRGB, kCMYK, kKCMY};

// The pixels as a host lays them out; `letters` may leave out the pad.
inline Bytes rowOf(const Pixels& pixels, const PlainFormat& format, std::string_view letters)
{
    Bytes row;
    row.reserve(pixels.size() * letters.size());
    for (const uint32_t pixel : pixels) {
        for (const char letter : letters) {
            row.push_back(static_cast<uint8_t>(format.channel(pixel, letter)));
        }
    }
    return row;
}

inline Pixels masked(Pixels pixels, uint32_t mask)
{
    for (uint32_t& pixel : pixels) {
        pixel &= mask;
    }
    return pixels;
}

// Encodes the rows of one picture in order, since each row becomes the seed of the next. Rows must
// not be empty and must have the width given here. Pixels are compared as whole words, so bits
// outside the mask count as differences unless the caller clears them first.
class PlainPixelEncoder {
public:
    PlainPixelEncoder(const PlainFormat& format, bool bert, size_t width, uint8_t seedFill)
        : m_format(format), m_bert(bert), m_seed(width, seedFill * 0x01010101U & format.mask(bert)),
          m_cached(format.white(bert))
    {}

    Bytes encode(const Pixels& row)
    {
        m_out.clear();
        if (m_bert) {
            // Bert starts each row with white as the cached colour, while Taos carries its colour
            // over from the row before.
            m_cached = m_format.white(true);
        }
        const size_t last = row.size() - 1;
        for (size_t x = 0; x <= last;) {
            size_t passed = 0;
            for (; x < last && row[x] == m_seed[x]; ++x) {
                ++passed;
            }
            // Bert leaves out an unchanged end of the row. Taos sends the last pixel even when it
            // equals the seed.
            if (x == last && m_bert && row[x] == m_seed[x]) {
                break;
            }
            x += x == last ? literal(row, x, 1, 0, passed) : runOrLiteral(row, x, passed);
            if (!m_bert) {
                // For Taos the cached colour is the last pixel sent; for Bert it changes only when
                // runOrLiteral meets a new colour.
                m_cached = row[x - 1];
            }
        }
        m_seed = row;
        return m_out;
    }

private:
    size_t runOrLiteral(const Pixels& row, size_t x, size_t passed)
    {
        const size_t last = row.size() - 1;
        const uint32_t value = row[x];
        // The order matters when several sources match: cached first, then above right, then left.
        // The caller has x < last, so m_seed[x + 1] exists.
        const int source = value == m_cached ? 3 : value == m_seed[x + 1] ? 2 : x > 0 && value == row[x - 1] ? 1 : 0;
        if (source == 0) {
            m_cached = value;
        }
        size_t length = 1;
        while (x + length < last && row[x + length] == value) {
            ++length;
        }
        if (length >= 2) {
            // The last pixel can lengthen a run but not make one: two equal pixels at the very end
            // go out as a literal.
            length += x + length == last && row[last] == value ? 1 : 0;
            command(1, source, passed, length - 2);
            if (source == 0) {
                data(value, m_seed[x]);
            }
            if (length >= 9) {
                // The command holds lengths up to 8 by itself; a run of 9 fills its field with 7
                // and adds a 0, and one of 300 adds 255 and 36.
                put(chain(length - 9));
            }
            return length;
        }
        for (size_t y = x + 1; y <= last; ++y, ++length) {
            // A literal stops before a run or an unchanged pixel, but takes the last pixel of the
            // row in any case.
            if (y < last && ((y + 1 < last && row[y] == row[y + 1]) || row[y] == m_seed[y])) {
                break;
            }
        }
        return literal(row, x, length, source, passed);
    }

    size_t literal(const Pixels& row, size_t x, size_t length, int source, size_t passed)
    {
        command(0, source, passed, length - 1);
        const Bytes extension = length >= 8 ? chain(length - 8) : Bytes();
        for (size_t number = 1; number <= length; ++number, ++x) {
            if (number > 1 || source == 0) {
                data(row[x], m_seed[x]);
            }
            // Further length bytes stand between the pixels, after the 8th, 263rd, 518th and so
            // on. A literal of 263 has 255 after the 8th pixel and 0 after the 263rd. A first
            // pixel taken from a source is not sent but still counts.
            if (number % 255 == 8) {
                m_out.push_back(extension.at(number / 255));
            }
        }
        return length;
    }

    void command(int kind, int source, size_t passed, size_t length)
    {
        put(kind * 128 + source * 32 + std::min<size_t>(passed, 3) * 8 + std::min<size_t>(length, 7), 1);
        if (passed >= 3) {
            put(chain(passed - 3));
        }
    }

    // A byte below 255 ends the chain, so a rest of 255 becomes 255, 0 and a rest of 0 is still
    // one byte.
    static Bytes chain(size_t rest)
    {
        Bytes bytes(rest / 255, 255);
        bytes.push_back(static_cast<uint8_t>(rest % 255));
        return bytes;
    }

    void data(uint32_t pixel, uint32_t seed)
    {
        const auto v = [&](char letter) { return m_format.channel(pixel, letter); };
        if (!m_bert) {
            for (const char letter : std::string_view(m_format.isRgb() ? "RGB" : "KCMY")) {
                put(v(letter), 1);
            }
            return;
        }
        const auto d = [&](char letter) {
            return m_format.channel(pixel & m_format.bertMask, letter) -
                   m_format.channel(seed & m_format.bertMask, letter);
        };
        const auto within = [&](char letter, int low, int high) { return low <= d(letter) && d(letter) <= high; };
        int word = 0;
        if (m_format.isRgb()) {
            // B has lost its lowest bit, so its differences are even and are halved to fit five
            // bits: -32 to 30 becomes -16 to 15. Y is treated likewise below.
            if (within('R', -16, 15) && within('G', -16, 15) && within('B', -32, 30)) {
                word = 0x8000 | (d('R') & 31) << 10 | (d('G') & 31) << 5 | (d('B') >> 1 & 31);
            }
        } else if (within('C', -8, 7) && within('M', -8, 7) && within('Y', -8, 6) && within('K', -8, 7)) {
            word = 0x8000 | (d('C') & 15) << 11 | (d('M') & 15) << 7 | (d('Y') >> 1 & 7) << 4 | (d('K') & 15);
        }
        // The long form is taken when a difference does not fit, and also when the low byte of the
        // short word is 0: a change of R by 1 alone gives 0x8400 and is sent whole.
        if (word % 256 != 0) {
            put(word, 2);
        } else if (m_format.isRgb()) {
            // Dropping the lowest bit of B leaves 23 bits, so the top bit is 0 where the short
            // form has 1. The four-channel form below does the same with 31 bits.
            put(v('R') << 15 | v('G') << 7 | v('B') >> 1, 3);
        } else {
            put(v('C') << 23 | v('M') << 15 | v('Y') >> 1 << 8 | v('K'), 4);
        }
    }

    // Writes the high byte first.
    void put(size_t number, int bytes)
    {
        while (bytes-- > 0) {
            m_out.push_back(static_cast<uint8_t>(number >> 8 * bytes));
        }
    }

    void put(const Bytes& bytes) { std::ranges::copy(bytes, std::back_inserter(m_out)); }

    PlainFormat m_format;
    bool m_bert;
    Pixels m_seed;
    uint32_t m_cached;
    Bytes m_out;
};

} // namespace quorel::test
