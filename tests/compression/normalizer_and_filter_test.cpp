/*
 * Checks the two steps that make pixels ready for encoding: normalizers, which widen host pixels
 * to four bytes and clear what will not be sent, and the filter, which averages neighbouring
 * blocks of similar colour. Both are held to small hand-worked tables. The filter works on bands
 * of four lines in a ring that the caller supplies: lines are pushed until the band is complete,
 * read back and then popped. It also keeps a starting column that moves from band to band, so some
 * cases pass the same band through several times.
 */
#include "compression/pixel/ernie_filter.h"
#include "compression/pixel/normalizer.h"
#include "plain_pixel_encoders.h"
#include "support/raster_formats.h"

#include <gtest/gtest.h>

namespace quorel::test {
namespace {

TEST(Normalizers, ClearWhatTheEncodingDoesNotCarry)
{
    // Both encodings clear the padding byte. The Bert column also loses the lowest bit of blue or,
    // in CMYK, of yellow: in {1, 3, 5, 7} the yellow 5 becomes 4, while KCMY has its yellow last
    // and turns 7 into 6.
    const struct {
        std::string_view from, to;
        Bytes row, bert, taos;
    } cases[] = {
        {"BGR", "BGRX", {1, 2, 3, 4, 5, 6}, {0, 2, 3, 0, 4, 5, 6, 0}, {1, 2, 3, 0, 4, 5, 6, 0}},
        {"RGB", "XRGB", {1, 2, 3, 4, 5, 6}, {0, 1, 2, 2, 0, 4, 5, 6}, {0, 1, 2, 3, 0, 4, 5, 6}},
        {"BGRX", "BGRX", {1, 3, 5, 7}, {0, 3, 5, 0}, {1, 3, 5, 0}},
        {"XRGB", "XRGB", {1, 3, 5, 7}, {0, 3, 5, 6}, {0, 3, 5, 7}},
        {"CMYK", "CMYK", {1, 3, 5, 7}, {1, 3, 4, 7}, {1, 3, 5, 7}},
        {"KCMY", "KCMY", {1, 3, 5, 7}, {1, 3, 5, 6}, {1, 3, 5, 7}},
    };
    for (const auto& example : cases) {
        const auto normalized = [&](INormalizer&& normalizer) {
            Pixels pixels(example.row.size() / example.from.size());
            EXPECT_TRUE(normalizer.Init(interleaved(example.from), static_cast<uint32_t>(pixels.size()), nullptr));
            EXPECT_TRUE(normalizer.GetNormalizedRasterFormat().HasSameComponentLayout(interleaved(example.to)));
            normalizer.Normalize(example.row.data(), pixels.data());
            const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
            // The length comes from the normalized format: two BGR pixels enter as 6 bytes and
            // leave as 8.
            return Bytes(bytes, bytes + normalizer.GetOutputRowBytes());
        };
        EXPECT_EQ(normalized(CBertNormalizer()), example.bert) << example.from;
        EXPECT_EQ(normalized(CTaosNormalizer()), example.taos) << example.from;
    }
}

// Grey levels in CMYK: the distance between two is their difference, and 0 is white.
using Band = std::array<Bytes, 4>;

// Passes the band through one filter so many times, and gives the last result.
Band filtered(const Band& band, uint32_t level, int times)
{
    const size_t width = band[0].size();
    PixelLine ring[] = {PixelLine(width), PixelLine(width), PixelLine(width), PixelLine(width)};
    CErnieFilter::_TErnieFilterData record;
    record.filterLevel = level;
    CErnieFilter filter;
    EXPECT_TRUE(filter.Init(interleaved("CMYK"), static_cast<uint32_t>(width), ring, &record));
    Band result = band;
    // Each pass loads the original band again, not the last result. Only the filter's own state
    // moves on, which is how the later starting columns are reached.
    for (; times > 0; --times) {
        for (size_t y = 0; y < 4; ++y) {
            // The grey goes into all four bytes, 50 becoming 0x32323232, so byte order cannot
            // matter and any one byte gives the level back.
            std::ranges::transform(band[y], ring[y].pixels(), [](uint8_t grey) { return grey * 0x01010101U; });
            // Nothing is released until the fourth line completes the band; then all four lines
            // come free together.
            EXPECT_EQ(filter.PushLine(false), y == 3 ? 4U : 0U);
        }
        for (size_t y = 0; y < 4; ++y) {
            std::copy_n(ring[y].pixels(), width, result[y].begin());
            filter.PopLine();
        }
    }
    return result;
}

Band fourOf(const Bytes& line)
{
    return {line, line, line, line};
}

TEST(ErnieFilter, MergesBlocksThatAreCloseEnough)
{
    const Bytes a4(4, 50);
    const Bytes b4(4, 54);
    const Bytes a7(7, 50);
    const Bytes b7(7, 54);
    // On the second pass the filter starts at column 5, so 50 and 54 average to 52 in the last two
    // columns and the first five stay as they were. On the fourth it starts at column 7, beyond
    // this row, and nothing changes.
    const Bytes laterPhase = {50, 50, 50, 50, 50, 52, 52};
    const Bytes otherPhase = {54, 54, 54, 54, 54, 52, 52};
    // 50 and 65 differ by 15, below the level of 16, and become 57; 50 and 66 differ by 16 and
    // stay. For 4x4 blocks a difference of 4 must lie below an eighth of the level: 40 / 8 = 5
    // lets it through, 32 / 8 = 4 does not.
    const struct {
        const char* what;
        uint32_t level;
        Band band;
        Band expected;
        int times = 1;
    } cases[] = {
        {"1x2 below the level", 16, {{{50}, {65}, {50}, {66}}}, {{{57}, {57}, {50}, {66}}}},
        {"white stays", 16, {{{0, 2}, {2, 4}, {0, 0}, {1, 1}}}, {{{0, 3}, {2, 3}, {0, 0}, {1, 1}}}},
        {"but not to the left in a 2x1",
         16,
         {{{0, 4}, {90, 99}, {0, 0}, {0, 0}}},
         {{{2, 2}, {94, 94}, {0, 0}, {0, 0}}}},
        {"4x4 below an eighth", 40, {a4, a4, b4, b4}, fourOf({52, 52, 52, 52})},
        {"no 4x4 at an eighth", 32, {a4, a4, b4, b4}, {a4, a4, b4, b4}},
        {"8x4 at a sixteenth, from the left", 32, fourOf({50, 50, 50, 50, 52, 52, 52, 52, 50, 50, 50, 50}),
         fourOf({51, 51, 51, 51, 51, 51, 51, 51, 50, 50, 50, 50})},
        {"no four lines in the last three columns",
         99,
         {{{50, 50, 50}, {50, 50, 50}, {54, 54, 54}, {54, 54, 54}}},
         {{{50, 50, 50}, {50, 50, 50}, {54, 54, 54}, {54, 54, 54}}}},
        {"the second band starts at column 5",
         16,
         {a7, b7, a7, b7},
         {laterPhase, otherPhase, laterPhase, otherPhase},
         2},
        {"the fourth at column 7", 16, {a7, b7, a7, b7}, {a7, b7, a7, b7}, 4},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(filtered(example.band, example.level, example.times), example.expected) << example.what;
    }
}

} // namespace
} // namespace quorel::test
