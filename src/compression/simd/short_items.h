// Where a row breaks up into items of a few bytes, as a photo does, finding and writing them one by one is slow.
// These encode all the items of 64 bytes at once. Each starts between two items, goes on for as long as they are short,
// and stops between two items, before the row's last. It may encode nothing, and always does so without vectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorel {

// How far the encoding of a row has come.
struct Progress {
    size_t done;  // bytes of the row
    uint8_t* out; // with kOvershoot bytes to spare
};

Progress putShortRuns(std::span<const uint8_t> row, Progress from);

// The last item that it writes is a run.
Progress putShortPackBits(std::span<const uint8_t> row, Progress from);

Progress putShortChanges(std::span<const uint8_t> row, const uint8_t* seed, Progress from);

} // namespace quorel
