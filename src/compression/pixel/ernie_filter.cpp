/*
 * Replaces neighbouring pixels of similar colour with their average, in place in the caller's ring
 * of lines. PushLine counts the lines and filters once a band is complete; PopLine then releases
 * them, oldest first. Within a band, 4x4 groups come first, then the pixels left over along each
 * line, then blocks across the middle. A band has to be popped before the next is pushed, as
 * PushLine acts only when the count equals kLinesPerBand.
 */
#include "compression/pixel/ernie_filter.h"

#include "compression/set_up.h"

#include <algorithm>

namespace quorel {
namespace {

// The column at which the blocks of each band start, so that their edges do not line up into a visible grid.
constexpr std::array<size_t, 8> kPhases = {0, 5, 2, 7, 1, 4, 6, 3};

// Below 2, m_level / 2 is 0, and no distance is less than that.
constexpr uint32_t kLowestLevel = 2;

} // namespace

bool CErnieFilter::Init(const CRasterFormat& format, uint32_t widthPixels, PixelLine* ring, const _IFilterData* data)
{
    const auto* record = dynamic_cast<const _TErnieFilterData*>(data);
    const PixelLayout* layout = PixelLayout::of(format);
    if (record == nullptr || layout == nullptr) {
        return false;
    }
    m_metric = ColorMetric::of(*layout, record->filterMode);
    m_width = widthPixels;
    m_ppLines = ring;
    m_level = record->filterLevel;
    return setUpOrEnd(*this, [&] {
        // One flag stands for two columns. Sized for the full width, the rows also serve bands
        // that start at a later phase and are narrower.
        const BitRow columnPairs(m_width / 2);
        m_candidates = {BitRow(m_width / kGroupColumns), {columnPairs, columnPairs}};
        m_twins.fill(columnPairs);
        return true;
    });
}

uint32_t CErnieFilter::PushLine(bool isWhite)
{
    m_whiteLines = isWhite ? m_whiteLines + 1 : 0;
    if (++m_lineCount != kLinesPerBand) {
        return 0;
    }
    const size_t phase = kPhases[m_phaseIndex];
    // The phase moves on for skipped bands too, so it depends only on how many bands came before.
    m_phaseIndex = (m_phaseIndex + 1) % kPhases.size();
    // A width of 4 cannot take phase 5, because the unsigned width - phase would wrap round. A
    // band of white lines only is left as it is.
    if (m_level >= kLowestLevel && phase < m_width && m_whiteLines < kLinesPerBand) {
        filterBand(phase);
    }
    return kLinesPerBand;
}

void CErnieFilter::PopLine()
{
    --m_lineCount;
    m_firstLine = (m_firstLine + 1) % kLinesPerBand;
}

bool CErnieFilter::End()
{
    m_candidates = {};
    m_twins = {};
    return true;
}

void CErnieFilter::filterBand(size_t phase)
{
    FilterBand band{.lines = {}, .width = m_width - phase};
    for (size_t n = 0; n < kLinesPerBand; ++n) {
        band.lines[n] = m_ppLines[(m_firstLine + n) % kLinesPerBand].pixels() + phase;
    }
    // Setting a flag only adds bits, so those of the previous band would otherwise remain.
    m_candidates.joinable.clearAll();
    for (BitRow& unmerged : m_candidates.unmerged) {
        unmerged.clearAll();
    }

    mergeWithinGroups(band, m_metric, m_level, m_candidates);
    joinGroups(band);
    for (size_t n = 0; n < kLinesPerBand; ++n) {
        mergeAlongLine(band.lines[n], m_candidates.unmerged[n / 2], m_twins[n]);
    }
    mergeAcrossMiddle(band);
}

// 4x4 blocks pair off from the left into 8x4 blocks.
void CErnieFilter::joinGroups(const FilterBand& band) const
{
    // A flag lets a group join the one to its left. With flags 1, 2 and 3, group 1 takes group 0,
    // group 2 is passed over because group 1 is used up, and group 3 takes group 2.
    size_t firstFree = 0;
    m_candidates.joinable.forEach([&](size_t group) {
        if (group > firstFree) {
            const size_t x = (group - 1) * kGroupColumns;
            const uint32_t value = m_metric.average(band.lines[0][x], band.lines[0][x + kGroupColumns]);
            for (uint32_t* line : band.lines) {
                std::fill_n(line + x, 2 * kGroupColumns, value);
            }
            firstFree = group + 1;
        }
    });
}

// Pixels that found no partner above or below make 2x1 blocks, which pair off from the left into 4x1 blocks.
void CErnieFilter::mergeAlongLine(uint32_t* line, const BitRow& unmerged, BitRow& twins) const
{
    twins.clearAll();
    unmerged.forEach([&](size_t k) {
        const size_t x = 2 * k;
        if (m_metric.distance(line[x], line[x + 1]) >= m_level) {
            return;
        }
        const uint32_t value = m_metric.average(line[x], line[x + 1]);
        // At level 9, two pixels merge up to distance 8, but two blocks only up to 3. Clearing the
        // left flag and setting none keeps a 4x1 block from growing or merging again.
        if (k > 0 && twins.test(k - 1) && m_metric.distance(line[x - 2], value) < m_level / 2) {
            std::fill_n(line + x - 2, 4, m_metric.average(line[x - 2], value));
            twins.clear(k - 1);
        } else {
            std::fill_n(line + x, 2, value);
            twins.set(k);
        }
    });
}

// A 2x1 block on line 1 merges with one below it on line 2, except in the last three columns.
void CErnieFilter::mergeAcrossMiddle(const FilterBand& band) const
{
    m_twins[1].forEach([&](size_t k) {
        const size_t x = 2 * k;
        uint32_t* upper = band.lines[1] + x;
        uint32_t* lower = band.lines[2] + x;
        // Both pixels of a flagged block are equal, so comparing the left ones is enough.
        if (m_twins[2].test(k) && x + kGroupColumns <= band.width && m_metric.distance(*upper, *lower) < m_level / 2) {
            const uint32_t value = m_metric.average(*upper, *lower);
            std::fill_n(upper, 2, value);
            std::fill_n(lower, 2, value);
        }
    });
}

} // namespace quorel
