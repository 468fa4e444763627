// Generated pictures that lead the pixel encoders and the filter through all their cases.
#pragma once

#include "plain_pixel_encoders.h"

#include <random>

namespace quorel::test {

class PixelPainter {
public:
    // Upright strips of awkward widths, each of one texture; some lines are blank or repeat the one above.
    std::vector<Pixels> paint(size_t width, size_t height, uint32_t white)
    {
        m_white = white;
        std::vector<Pixels> lines(height, Pixels(width + 1, white));
        for (size_t x = 0; x < width;) {
            const size_t end = std::min(
                width, x + oneOf({1, 1, 2, 2, 3, 4, 7, 8, 9, 10, 17, 40, 70, 130, 257, 258, 262, 263, 264, 518}));
            paintStrip(lines, x, end);
            x = end;
        }
        for (size_t y = 0; y < height; ++y) {
            lines[y].resize(width);
            if (y > 0 && below(8) == 0) {
                lines[y] = lines[y - 1];
            } else if (below(12) == 0 || (y >= 18 && y < 29)) {
                lines[y].assign(width, white);
            }
        }
        return lines;
    }

    // Upright flat fills of white and of two colours that are nearly the same, all lines alike.
    std::vector<Pixels> paintFills(size_t width, size_t height, uint32_t white)
    {
        Pixels line;
        while (line.size() < width) {
            line.insert(line.end(), 1 + below(oneOf({8, 100})), oneOf({white, 0x00404040, 0x00404240}));
        }
        line.resize(width);
        return {height, line};
    }

private:
    uint32_t below(size_t bound) { return static_cast<uint32_t>(m_random() % bound); }
    uint32_t anyColor() { return below(uint64_t{1} << 32); }
    uint32_t oneOf(std::initializer_list<uint32_t> values) { return values.begin()[below(values.size())]; }

    uint32_t near(uint32_t color, uint32_t noise)
    {
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            result |= (((color >> shift) + below(2 * noise + 1) - noise) & 0xFF) << shift;
        }
        return result;
    }

    void paintStrip(std::vector<Pixels>& lines, size_t from, size_t to)
    {
        const uint32_t texture = below(8);
        const uint32_t noise = oneOf({0, 1, 1, 2, 3, 5, 9, 17, 33});
        const uint32_t base = oneOf({anyColor(), anyColor(), m_white});
        for (size_t y = 0; y < lines.size(); ++y) {
            const Pixels& above = lines[y > 0 ? y - 1 : 0];
            const uint32_t flat = oneOf({anyColor(), base, 0x10203040, m_white});
            for (size_t x = from; x < to; ++x) {
                // The stripes cut through each pair of lines, so that its pixels can merge sideways only.
                const uint32_t stripe = (y + 1) / 2 % 2 == 0 ? base : base ^ 0x80808080;
                const uint32_t textures[] = {
                    m_white,
                    flat,
                    anyColor(),
                    near(base, noise),
                    near(stripe, noise),
                    near(above[x], noise),
                    above[x + 1],
                    oneOf({m_white, base, flat}),
                };
                lines[y][x] = textures[texture];
            }
        }
    }

    std::mt19937 m_random;
    uint32_t m_white = 0;
};

} // namespace quorel::test
