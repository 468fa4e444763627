// The Ernie filter one column at a time, marking blocks first and painting them afterwards: what the fast one must
// equal.
#pragma once

#include "plain_pixel_encoders.h"

#include <cstdlib>
#include <span>

namespace quorel::test {

// Works through bands of four lines. markPair joins pixels within each pair of lines, markBand
// joins blocks across the two pairs, and flatten spreads the colours. Until it is spread, a
// block's blended colour stands only in its marked column, in the block's top line, and further
// merges compare and blend that value.
class PlainErnieFilter {
public:
    PlainErnieFilter(const PlainFormat& format, bool bert, uint32_t level)
        : m_format(format), m_white(format.white(bert)), m_mask(format.mask(bert)), m_level(level)
    {}

    // Lines that do not fill a band stay as they are.
    std::vector<Pixels> filter(std::vector<Pixels> lines)
    {
        constexpr size_t kPhases[] = {0, 5, 2, 7, 1, 4, 6, 3};
        for (size_t top = 0; m_level >= 2 && top + 4 <= lines.size(); top += 4) {
            const Lines band = std::span(lines).subspan(top, 4);
            Flags f0 = markPair(band[0], band[1], kPhases[top / 4 % 8]);
            Flags f1 = markPair(band[2], band[3], kPhases[top / 4 % 8]);
            markBand(band, f0, f1);
            // Four-line marks stand in f0 only, so f0 needs the whole band while two lines are
            // enough for f1.
            flatten(band, f0);
            flatten(band.subspan(2), f1);
        }
        return lines;
    }

    uint32_t sizesPainted = 0; // the marks that have been met, for tests to see that their pictures reach them all

    // A block is marked in its first column; its other columns hold no mark. Four-line blocks are marked in pair 0.
    static constexpr uint32_t k1x2 = 1, k2x2 = 2, k4x2 = 4, k1x4 = 8, k2x4 = 16, k4x4 = 32, k8x4 = 64;
    // These are bits because one column can hold an upper and a lower mark at once. kMiddle2x2
    // goes into sizesPainted only, not into the flags of a pair.
    static constexpr uint32_t kUpper2x1 = 128, kLower2x1 = 256, kUpper4x1 = 512, kLower4x1 = 1024, kMiddle2x2 = 2048;

private:
    using Lines = std::span<Pixels>;
    using Flags = std::vector<uint32_t>;

    // A weighted sum of the channel differences, rounded down; the pad does not count. A
    // difference of 8 in R alone gives 24 / 8 = 3.
    uint32_t distance(uint32_t a, uint32_t b) const
    {
        const auto d = [&](char letter) { return std::abs(m_format.channel(a, letter) - m_format.channel(b, letter)); };
        return m_format.isRgb() ? (3 * d('R') + 4 * d('G') + 2 * d('B')) / 8
                                : (3 * d('C') + 6 * d('M') + d('Y') + 6 * d('K')) / 16;
    }

    // Averages each byte by itself, rounding down, so 5 and 8 give 6. The mask keeps the result a
    // normalized pixel.
    uint32_t average(uint32_t a, uint32_t b) const
    {
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            result |= ((a >> shift & 0xFF) + (b >> shift & 0xFF)) / 2 << shift;
        }
        return result & m_mask;
    }

    // Goes from left to right and lets blocks grow: two 1x2 become a 2x2 at an odd x, two 2x2 a
    // 4x2 when x % 4 is 3. carried is the blended colour of the column before; squareBefore tells
    // that the left half of the current group of four is a 2x2.
    Flags markPair(Pixels& upper, Pixels& lower, size_t phase) const
    {
        Flags flags(upper.size());
        uint32_t carried = 0;
        bool mergedBefore = false;
        bool squareBefore = false;
        for (size_t j = phase; j < upper.size(); ++j) {
            const size_t x = j - phase;
            squareBefore = squareBefore && x % 4 != 0;
            if (upper[j] == m_white || lower[j] == m_white) {
                mergedBefore = false;
            } else if (distance(upper[j], lower[j]) < m_level) {
                uint32_t value = average(upper[j], lower[j]);
                // The limits shrink as blocks grow and are rounded down. At level 2 a 2x2 needs a
                // distance of 0, and a 4x2 cannot form because nothing is below 0.
                if (x % 2 == 1 && mergedBefore && distance(carried, value) < m_level / 2) {
                    flags[j - 1] = k2x2;
                    value = average(value, carried);
                    if (x % 4 == 3 && squareBefore && distance(upper[j - 3], value) < m_level / 4) {
                        flags[j - 3] = k4x2;
                        flags[j - 1] = 0;
                        upper[j - 3] = value = average(value, upper[j - 3]);
                    } else {
                        squareBefore = true;
                        upper[j - 1] = value;
                    }
                } else {
                    flags[j] = k1x2;
                    squareBefore = squareBefore && x % 2 == 0;
                    upper[j] = value;
                }
                carried = value;
                mergedBefore = true;
            } else if (mergedBefore) {
                mergedBefore = false;
            } else if (x % 2 == 1) {
                markAlong(upper, flags, j, x, kUpper2x1, kUpper4x1);
                markAlong(lower, flags, j, x, kLower2x1, kLower4x1);
            }
        }
        return flags;
    }

    // Joins two neighbours in one line and, if the pair just before them is marked too, makes both
    // a 4x1. Unlike a 4x2, a 4x1 may start at any even x.
    void markAlong(Pixels& line, Flags& flags, size_t j, size_t x, uint32_t two, uint32_t four) const
    {
        if (distance(line[j - 1], line[j]) >= m_level) {
            return;
        }
        const uint32_t value = average(line[j - 1], line[j]);
        if (x >= 3 && (flags[j - 3] & two) != 0 && distance(value, line[j - 3]) < m_level / 2) {
            line[j - 3] = average(value, line[j - 3]);
            // Clears the mark for two and sets the one for four, so the next pair finds nothing to
            // extend and starts anew.
            flags[j - 3] ^= two | four;
        } else {
            line[j - 1] = value;
            flags[j - 1] |= two;
        }
    }

    void markBand(Lines l, Flags& f0, Flags& f1)
    {
        for (size_t j = 0; j + 3 < f0.size();) {
            // Both pairs must have the same shape at the same column. The joined colour and mark
            // go to pair 0, and the mark of pair 1 is cleared so that flatten does not paint its
            // old colour over the block.
            const auto stack = [&](uint32_t limit, uint32_t mark) {
                if (distance(l[0][j], l[2][j]) < limit) {
                    l[0][j] = average(l[0][j], l[2][j]);
                    f0[j] = mark;
                    f1[j] = 0;
                }
            };
            if ((f0[j] & f1[j] & k4x2) != 0) {
                stack(m_level / 8, k4x4);
                // Here the limit itself is allowed, so equal colours still join when m_level / 16
                // is 0. Clearing f0[j] afterwards keeps a third 4x4 from joining the 8x4.
                if (f0[j] == k4x4 && j >= 4 && f0[j - 4] == k4x4 && distance(l[0][j - 4], l[0][j]) <= m_level / 16) {
                    l[0][j - 4] = average(l[0][j - 4], l[0][j]);
                    f0[j - 4] = k8x4;
                    f0[j] = 0;
                }
                j += 4;
            } else if ((f0[j] & f1[j] & k2x2) != 0) {
                stack(m_level / 4, k2x4);
                j += 2;
            } else if ((f0[j] & f1[j] & k1x2) != 0) {
                stack(m_level / 2, k1x4);
                j += 1;
            } else if ((f0[j] & kLower2x1) != 0 && (f1[j] & kUpper2x1) != 0) {
                if (distance(l[1][j], l[2][j]) < m_level / 2) {
                    // This block lies across both pairs, where no shape of flatten reaches, so it
                    // is painted at once. Only the two marks it uses up are cleared; marks on the
                    // outer lines stay.
                    l[1][j] = l[1][j + 1] = l[2][j] = l[2][j + 1] = average(l[1][j], l[2][j]);
                    f0[j] &= ~kLower2x1;
                    f1[j] &= ~kUpper2x1;
                    sizesPainted |= kMiddle2x2;
                }
                j += 2;
            } else {
                j += 1;
            }
        }
    }

    void flatten(Lines lines, const Flags& flags)
    {
        struct Shape {
            uint32_t mark;
            size_t top, columns, height;
        };
        constexpr Shape kShapes[] = {{k1x2, 0, 1, 2},      {k2x2, 0, 2, 2},      {k4x2, 0, 4, 2},
                                     {k1x4, 0, 1, 4},      {k2x4, 0, 2, 4},      {k4x4, 0, 4, 4},
                                     {k8x4, 0, 8, 4},      {kUpper2x1, 0, 2, 1}, {kLower2x1, 1, 2, 1},
                                     {kUpper4x1, 0, 4, 1}, {kLower4x1, 1, 4, 1}};
        for (size_t j = 0; j < flags.size(); ++j) {
            sizesPainted |= flags[j];
            for (const Shape& shape : kShapes) {
                for (size_t y = 0; (flags[j] & shape.mark) != 0 && y < shape.height; ++y) {
                    std::fill_n(&lines[shape.top + y][j], shape.columns, lines[shape.top][j]);
                }
            }
        }
    }

    PlainFormat m_format;
    uint32_t m_white;
    uint32_t m_mask;
    uint32_t m_level;
};

} // namespace quorel::test
