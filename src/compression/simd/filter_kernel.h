// The wide loop of the Ernie filter: every merge that a group of four columns can decide by itself.
#pragma once

#include "compression/pixel/bit_row.h"
#include "compression/pixel/color_metric.h"

#include <array>

namespace quorel {

inline constexpr size_t kBandLines = 4;
inline constexpr size_t kGroupColumns = 4;

// Four lines, from the column at which their blocks start. Lines 0 and 1 are one pair, lines 2 and 3 the other.
struct FilterBand {
    std::array<uint32_t*, kBandLines> lines;
    size_t width;
};

// The merges that depend on what happened to their left, and so are left to the caller.
struct MergeCandidates {
    // Flag g: group g is a 4x4 block, and close enough to one just before it to make an 8x4 block.
    BitRow joinable;
    // For each pair, flag k: neither column 2k nor 2k + 1 has merged vertically, and the second holds no white.
    std::array<BitRow, 2> unmerged;
};

// Finds and paints the blocks of 1x2, 2x2, 4x2, 1x4, 2x4 and 4x4 (columns x lines), and adds to `candidates`.
void mergeWithinGroups(const FilterBand& band, const ColorMetric& metric, uint32_t level, MergeCandidates& candidates);

} // namespace quorel
