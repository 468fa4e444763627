/*
 * Decodes in three steps: apply unpacks the seed row's bytes into one Color per pixel,
 * applyCommands overwrites those colors as the encoded commands say, and apply packs them back
 * into bytes. Dialect holds what differs between the methods and between RGB and CMYK. The cached
 * color outlives the call for Taos, so its rows must be applied in order.
 */
#include "support/pixel_decoder.h"

#include "support/encoded_input.h"

#include <algorithm>
#include <vector>

namespace quorel::test {
namespace {

using decoding::Input;
using decoding::require;

using Color = std::array<int, 4>; // R, G, B, 0 or C, M, Y, K
using Colors = std::vector<Color>;

struct Dialect {
    bool isBert;
    bool isRgb;

    Color white() const { return isRgb ? Color{255, 255, isBert ? 254 : 255, 0} : Color{}; }

    Color read(Input& in, const Color& seed) const
    {
        if (isBert) {
            return readBert(in, seed);
        }
        const int black = isRgb ? 0 : in.byte();
        return {in.byte(), in.byte(), in.byte(), black};
    }

    // The first byte's top bit picks the form. Set, the pixel is 16 bits of signed steps from the
    // seed; clear, it is 3 bytes of RGB or 4 of CMYK values, which then fit a positive int. The
    // third channel travels without its lowest bit, hence the doubling.
    Color readBert(Input& in, const Color& seed) const
    {
        int word = in.byte();
        const bool isShort = word >= 128;
        for (int more = isShort ? 1 : isRgb ? 2 : 3; more > 0; --more) {
            word = word * 256 + in.byte();
        }
        const auto field = [&](int lowest, int bits) { return word >> lowest & ((1 << bits) - 1); };
        if (!isShort) {
            return isRgb ? Color{field(15, 8), field(7, 8), 2 * field(0, 7), 0}
                         : Color{field(23, 8), field(15, 8), 2 * field(8, 7), field(0, 8)};
        }
        require(field(0, 8) != 0, "a short form whose second byte is 0");
        // Reads a two's complement field: of 5 bits, 15 stays 15, 16 becomes 16 - 32 = -16 and 31
        // becomes -1.
        const auto step = [&](int lowest, int bits) {
            return field(lowest, bits) - (field(lowest + bits - 1, 1) << bits);
        };
        return isRgb
                   ? Color{seed[0] + step(10, 5), seed[1] + step(5, 5), seed[2] + 2 * step(0, 5), 0}
                   : Color{seed[0] + step(11, 4), seed[1] + step(7, 4), seed[2] + 2 * step(4, 3), seed[3] + step(0, 4)};
    }
};

// The pixels from x on are still those of the seed row.
void applyCommands(Input in, const Dialect& dialect, Color& cached, Colors& row)
{
    size_t x = 0;
    // For x = 0 the position x - 1 wraps to the largest size_t, so it is refused here too.
    const auto at = [&](size_t position) -> Color& {
        require(position < row.size(), "a pixel beyond the row's ends");
        return row[position];
    };
    while (!in.empty()) {
        const int command = in.byte();
        const int source = command / 32 % 4;
        x += in.extended(command / 8 % 4, 3);
        const Color first = source == 0   ? dialect.read(in, at(x))
                            : source == 1 ? at(x - 1)
                            : source == 2 ? at(x + 1)
                                          : cached;
        at(x++) = first;

        const bool isRun = command >= 128;
        size_t more = isRun ? in.extended(command % 8, 7) + 1 : command % 8;
        // A literal count of 7 is followed, after its pixels, by another count byte, and so is
        // each 255: counts of 7, 255 and 3 make 1 + 7 + 255 + 3 = 266 pixels with the first.
        for (bool goesOn = !isRun && more == 7;; goesOn = more == 255) {
            for (; more > 0; --more, ++x) {
                at(x) = isRun ? first : dialect.read(in, at(x));
            }
            if (!goesOn) {
                break;
            }
            more = in.byte();
        }

        // Taos caches the last pixel that a command writes, Bert just a first pixel read from the
        // stream.
        if (!dialect.isBert) {
            cached = row[x - 1];
        } else if (source == 0) {
            cached = first;
        }
    }
    require(dialect.isBert || x == row.size(), "a Taos row without its last pixel");
}

} // namespace

void PixelDecoder::apply(TCompressionMethod method, std::span<const uint8_t> encoded, std::span<uint8_t> row)
{
    const Dialect dialect{method == TCompressionMethod::Bert, m_letters.find('R') != std::string::npos};
    const std::string_view channels = dialect.isRgb ? "RGB" : "CMYK";
    Colors colors(row.size() / m_letters.size());
    const auto forEachChannel = [&](auto visit) {
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            const size_t position = m_letters.find(channels[channel]);
            for (size_t x = 0; x < colors.size(); ++x) {
                visit(colors[x][channel], row[x * m_letters.size() + position], dialect.isBert && channel == 2);
            }
        }
    };

    forEachChannel([](int& value, uint8_t byte, bool dropsBit) { value = dropsBit ? byte / 2 * 2 : byte; });
    // Bert starts each row from white; Taos goes on with the color left by the call before.
    if (dialect.isBert || !m_cachedColor) {
        m_cachedColor = dialect.white();
    }
    applyCommands(Input(encoded), dialect, *m_cachedColor, colors);
    // The seed is in colors by now, so the bytes can be cleared. A row refused in applyCommands
    // has left them untouched.
    std::ranges::fill(row, 0);
    forEachChannel([](int value, uint8_t& byte, bool) {
        require(value >= 0 && value <= 255, "a difference that leads out of range");
        byte = static_cast<uint8_t>(value);
    });
}

} // namespace quorel::test
