// The wide loops of the run-length, PackBits and delta-row encoders, on the best vectors that the processor has.
// Rows may lie at any alignment, and nothing outside them is read.
#pragma once

#include "compression/simd/short_items.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorel {

// The most bytes that one delta-row command replaces.
inline constexpr size_t kLongestChange = 8;
// A command byte holds their number, less one, above five bits of offset. After a full offset come more bytes of it.
inline constexpr int kCountShift = 5;
inline constexpr size_t kFullOffset = 31;

// Whether the row is its first `unitBytes` over and over. It stops at the first difference.
bool isFlat(std::span<const uint8_t> row, size_t unitBytes = 1);

// What a row's encodings take at least, leaving out the row's last run, which they may leave out or not count.
struct LeastSizes {
    size_t packBits = 0;
    size_t runLength = 0;
};

// It may stop counting once it has `enough` of both.
LeastSizes leastRunSizes(std::span<const uint8_t> row, LeastSizes enough);

// The delta-row encoding less its offset bytes: the bytes that differ from the seed's, and their command bytes.
size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed);

// Bytes `begin` to `end` - 1 of a row.
struct Stretch {
    uint32_t begin;
    uint32_t end;
};

// Finds the stretches of one kind in a row, from left to right. It goes a window at a time, so that an encoder works
// on bytes that are in the cache while the next window is on its way:
//
//     for (StretchScan scan(StretchScan::Kind::RunOfTwo, row); scan.advance(progress);) {
//         for (const Stretch run : scan.found()) {
class StretchScan {
public:
    enum class Kind {
        RunOfTwo,   // for run-length coding: at least two equal bytes
        RunOfThree, // for PackBits: at least three
        Change,     // for delta row: bytes that differ from the seed's, in pieces of at most kLongestChange
    };

    static constexpr size_t kWindow = 4096;

    struct State {
        std::span<const uint8_t> row;
        uint8_t* seed;
        bool updatesSeed;
        size_t position = 0;
        uint64_t lastBits = 0;   // the comparisons of the 64 bytes before the position
        uint64_t lastBegins = 0; // and the changes that begin among them
        size_t begun = 0;        // one more than `ended` while a stretch reaches beyond the window
        size_t ended = 0;
    };

    // The seed is for Kind::Change. The scan can make it equal to the row as it goes, copying only around the changes.
    StretchScan(Kind kind, std::span<const uint8_t> row, uint8_t* seed = nullptr, bool updatesSeed = false)
        : m_kind(kind), m_state{row, seed, updatesSeed}
    {}

    // Scans the next window. False after the last. At the row's start, and after a window crowded with stretches, it
    // first encodes the short items that lie ahead, and moves `progress` past them.
    bool advance(Progress& progress)
    {
        if (m_state.position == 0 || (m_state.ended >= kCrowd && m_state.position < m_state.row.size())) {
            progress = putShortItems(progress);
        }
        return scanNextWindow();
    }

    // The stretches that end in the window.
    std::span<const Stretch> found() const { return {m_stretches.data(), m_state.ended}; }

private:
    static constexpr size_t kCrowd = kWindow / 64; // stretches in a window

    Progress putShortItems(Progress from);
    bool scanNextWindow();

    Kind m_kind;
    State m_state;
    // Every other byte may begin one, and they are written several at a time.
    std::array<Stretch, kWindow / 2 + 16> m_stretches;
};

} // namespace quorel
