#include "compression/simd/filter_kernel.h"

#include <algorithm>

// Highway includes this file once more for each processor target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "compression/simd/filter_kernel.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// Must follow foreach_target.h.
#include "compression/simd/pixel_lanes-inl.h"

// A lane holds a group of four columns, so the code below reads as that of one group, without branches.
HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {
namespace {

constexpr size_t kStepColumns = kLanes * kGroupColumns;

// A pixel, or several that have merged.
struct Block {
    Pixels value;
    PixelMask formed;
};

// The blocks of a group within one pair of lines, or across both pairs. A wider block hides its parts.
struct Blocks {
    Block column[kGroupColumns];
    Block half[2];
    Block whole;
};

struct Line {
    Pixels column[kGroupColumns];
};

HWY_INLINE Line loadLine(const uint32_t* pixels)
{
    Line line;
    hn::LoadInterleaved4(kPixels, pixels, line.column[0], line.column[1], line.column[2], line.column[3]);
    return line;
}

HWY_INLINE Pixels over(const Block& block, Pixels beneath)
{
    return hn::IfThenElse(block.formed, block.value, beneath);
}

HWY_INLINE Block over(const Block& block, const Block& beneath)
{
    return {over(block, beneath.value), hn::Or(block.formed, beneath.formed)};
}

HWY_INLINE Block unless(const Block& block, const Block& wider)
{
    return {block.value, hn::AndNot(wider.formed, block.formed)};
}

// The widest block that covers a column.
HWY_INLINE Block covering(const Blocks& blocks, size_t column)
{
    return over(blocks.whole, over(blocks.half[column / 2], blocks.column[column]));
}

HWY_INLINE void paint(const Line& line, const Blocks& pair, const Blocks& band, uint32_t* pixels)
{
    Line painted;
    HWY_UNROLL(4)
    for (size_t n = 0; n < kGroupColumns; ++n) {
        painted.column[n] = over(covering(band, n), over(covering(pair, n), line.column[n]));
    }
    hn::StoreInterleaved4(painted.column[0], painted.column[1], painted.column[2], painted.column[3], kPixels, pixels);
}

class GroupMerger {
public:
    GroupMerger(const ColorMetric& metric, uint32_t level, size_t width, MergeCandidates& candidates)
        : m_metric(metric), m_level(level), m_width(width), m_candidates(candidates)
    {}

    // `lines` point at column x.
    HWY_INLINE void step(const std::array<uint32_t*, kBandLines>& lines, size_t x)
    {
        if (staysAsItIs(lines)) {
            return;
        }
        const Line pixels[] = {loadLine(lines[0]), loadLine(lines[1]), loadLine(lines[2]), loadLine(lines[3])};
        const Blocks upper = mergePair(pixels[0], pixels[1], x, m_candidates.unmerged[0]);
        const Blocks lower = mergePair(pixels[2], pixels[3], x, m_candidates.unmerged[1]);
        const Blocks band = mergeBand(upper, lower, x);
        noteJoinable(band.whole, x);
        paint(pixels[0], upper, band, lines[0]);
        paint(pixels[1], upper, band, lines[1]);
        paint(pixels[2], lower, band, lines[2]);
        paint(pixels[3], lower, band, lines[3]);
    }

private:
    // Most of a drawing is white and a single ink, in which merging changes nothing, unless a row of 4x4 blocks runs
    // into or out of the step.
    HWY_INLINE bool staysAsItIs(const std::array<uint32_t*, kBandLines>& lines) const
    {
        // White counts as 0 here, and 0 - 1 wraps round, so white moves neither bound.
        Pixels highest = splat(0);
        Pixels belowLowest = splat(UINT32_MAX);
        bool endsInWhite = false;
        for (const uint32_t* line : lines) {
            for (size_t x = 0; x < kStepColumns; x += kLanes) {
                const Pixels ink = hn::LoadU(kPixels, line + x) ^ splat(m_metric.white);
                highest = hn::Max(highest, ink);
                belowLowest = hn::Min(belowLowest, ink - splat(1));
            }
            endsInWhite |= line[kStepColumns - 1] == m_metric.white;
        }
        const bool oneInk = hn::AllFalse(kPixels, belowLowest < hn::MaxOfLanes(kPixels, highest) - splat(1));
        return oneInk && endsInWhite && m_formedBefore == 0;
    }

    HWY_INLINE Block unlessWhite(Pixels pixel) const { return {pixel, pixel != splat(m_metric.white)}; }

    // ColorMetric::distance(a, b) < limit.
    HWY_INLINE PixelMask isCloser(Pixels a, Pixels b, uint32_t limit) const
    {
#if HWY_TARGET == HWY_SCALAR
        return splat(m_metric.distance(hn::GetLane(a), hn::GetLane(b))) < splat(limit);
#else
        const hn::Repartition<uint8_t, PixelTag> bytes;
        const auto aBytes = hn::BitCast(bytes, a);
        const auto bBytes = hn::BitCast(bytes, b);
        const Pixels difference = hn::BitCast(kPixels, hn::Max(aBytes, bBytes) - hn::Min(aBytes, bBytes));
        // One multiplication weighs two bytes and leaves their sum in the upper half of the lane.
        const Pixels evenBytes = splat(0x00FF00FF);
        const auto& weights = m_metric.weights;
        const Pixels sum = (difference & evenBytes) * splat(weights[0] << 16 | weights[2]) +
                           (hn::ShiftRight<8>(difference) & evenBytes) * splat(weights[1] << 16 | weights[3]);
        constexpr uint32_t kBeyondAnyDistance = 512;
        return sum < splat(std::min(limit, kBeyondAnyDistance) * ColorMetric::kWeightUnit << 16);
#endif
    }

    // The value is ColorMetric::average of the two.
    HWY_INLINE Block merge(const Block& a, const Block& b, uint32_t limit) const
    {
        const Pixels halfOfUnlike = hn::ShiftRight<1>((a.value ^ b.value) & splat(ColorMetric::kHighSevenBits));
        return {((a.value & b.value) + halfOfUnlike) & splat(m_metric.mask),
                hn::And(hn::And(a.formed, b.formed), isCloser(a.value, b.value, limit))};
    }

    HWY_INLINE Blocks mergePair(const Line& upper, const Line& lower, size_t x, BitRow& unmerged) const
    {
        Blocks pair;
        HWY_UNROLL(4)
        for (size_t n = 0; n < kGroupColumns; ++n) {
            pair.column[n] = merge(unlessWhite(upper.column[n]), unlessWhite(lower.column[n]), m_level);
        }
        HWY_UNROLL(2)
        for (size_t n = 0; n < 2; ++n) {
            const size_t left = 2 * n;
            const size_t right = left + 1;
            pair.half[n] = merge(pair.column[left], pair.column[right], m_level / 2);

            const PixelMask inked =
                hn::And(unlessWhite(upper.column[right]).formed, unlessWhite(lower.column[right]).formed);
            const PixelMask merged = hn::Or(pair.column[left].formed, pair.column[right].formed);
            for (uint64_t lanes = bitsOf(kPixels, hn::AndNot(merged, inked)); lanes != 0;) {
                unmerged.set((x + takeLowestBit(lanes) * kGroupColumns + left) / 2);
            }
        }
        pair.whole = merge(pair.half[0], pair.half[1], m_level / 4);
        return pair;
    }

    // Only blocks of the same width merge across the pairs.
    HWY_INLINE Blocks mergeBand(const Blocks& upper, const Blocks& lower, size_t x) const
    {
        Blocks band;
        HWY_UNROLL(4)
        for (size_t n = 0; n < kGroupColumns; ++n) {
            band.column[n] = merge(unless(upper.column[n], upper.half[n / 2]),
                                   unless(lower.column[n], lower.half[n / 2]), m_level / 2);
            keepOffTheEnd(band.column[n], x + n);
        }
        HWY_UNROLL(2)
        for (size_t n = 0; n < 2; ++n) {
            band.half[n] = merge(unless(upper.half[n], upper.whole), unless(lower.half[n], lower.whole), m_level / 4);
            keepOffTheEnd(band.half[n], x + 2 * n);
        }
        band.whole = merge(upper.whole, lower.whole, m_level / 8);
        return band;
    }

    // No block of four lines starts in the last three columns. `x` is the block's column in the first lane.
    HWY_INLINE void keepOffTheEnd(Block& block, size_t x) const
    {
        if (x + kStepColumns > m_width) {
            const size_t groupsLeft = x < m_width ? (m_width - x) / kGroupColumns : 0;
            block.formed = hn::And(block.formed, hn::FirstN(kPixels, groupsLeft));
        }
    }

    HWY_INLINE void noteJoinable(const Block& whole, size_t x)
    {
        m_wholeValues[0] = m_wholeValues[kLanes];
        hn::StoreU(whole.value, kPixels, &m_wholeValues[1]);
        const uint64_t close =
            bitsOf(kPixels, isCloser(hn::LoadU(kPixels, m_wholeValues.data()), whole.value, m_level / 16 + 1));
        const uint64_t formed = bitsOf(kPixels, whole.formed);
        const uint64_t joinable = close & formed & (formed << 1 | m_formedBefore);
        m_formedBefore = formed >> (kLanes - 1);
        m_candidates.joinable.setFrom(x / kGroupColumns, joinable);
    }

    const ColorMetric m_metric;
    const uint32_t m_level;
    const size_t m_width;
    MergeCandidates& m_candidates;
    std::array<uint32_t, 1 + kLanes> m_wholeValues{}; // of the group before this step, then of this step's groups
    uint64_t m_formedBefore = 0;                      // 1 when the group before this step is a 4x4 block
};

void mergeWithinGroups(const FilterBand& band, const ColorMetric& metric, uint32_t level, MergeCandidates& candidates)
{
    GroupMerger merger(metric, level, band.width, candidates);
    uint32_t padded[kBandLines][kStepColumns];
    for (size_t x = 0; x < band.width; x += kStepColumns) {
        // The last columns are worked on in a copy that is filled up with white, which merges with nothing.
        const size_t columns = std::min(band.width - x, kStepColumns);
        const bool isShort = columns < kStepColumns;
        std::array<uint32_t*, kBandLines> lines{};
        for (size_t n = 0; n < kBandLines; ++n) {
            lines[n] = band.lines[n] + x;
            if (isShort) {
                std::fill(std::copy_n(lines[n], columns, padded[n]), std::end(padded[n]), metric.white);
                lines[n] = padded[n];
            }
        }
        merger.step(lines, x);
        for (size_t n = 0; isShort && n < kBandLines; ++n) {
            std::copy_n(padded[n], columns, band.lines[n] + x);
        }
    }
}

} // namespace
} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quorel {

HWY_EXPORT(mergeWithinGroups);

void mergeWithinGroups(const FilterBand& band, const ColorMetric& metric, uint32_t level, MergeCandidates& candidates)
{
    HWY_DYNAMIC_DISPATCH(mergeWithinGroups)(band, metric, level, candidates);
}

} // namespace quorel
#endif
