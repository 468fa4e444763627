// The wide scans under the run-length, PackBits and delta-row encoders. They read nothing outside their arguments.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorel {

// Whether all bytes are equal.
bool isFlat(std::span<const uint8_t> row);

// Of the runs of equal bytes that make up a row, a single byte being a run too.
size_t countRuns(std::span<const uint8_t> row);

// The delta-row encoding without its offset bytes: the bytes that differ from the seed, and a command for every
// eight of them in succession.
size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed);

// What may hold at position i of a row.
enum class ByteTest {
    StartsPair,   // row[i] == row[i + 1]
    StartsTriple, // row[i] == row[i + 1] == row[i + 2]
    Changed,      // row[i] != seed[i]
};

// A row is scanned a window at a time, so that the encoder finds the window in the cache while the next is fetched.
inline constexpr size_t kScanWindow = 4096;

// The positions at which a test begins and ceases to hold, in turn.
struct Edges {
    size_t count = 0;
    std::array<uint32_t, kScanWindow + 16> positions; // with room to be written several at a time
};

// Appends the edges in the window that starts at `from`. Positions 0 to `size` - 1 can be tested.
void findEdges(ByteTest test, const uint8_t* row, const uint8_t* seed, size_t size, size_t from, Edges& edges);

// Calls visit(begin, end) for each stretch of the positions below `size` in which the test holds.
template <class Visit>
void forEachStretch(ByteTest test, const uint8_t* row, const uint8_t* seed, size_t size, Visit visit)
{
    Edges edges;
    for (size_t from = 0; from <= size; from += kScanWindow) {
        findEdges(test, row, seed, size, from, edges);
        const size_t count = edges.count;
        for (size_t i = 1; i < count; i += 2) {
            visit(size_t{edges.positions[i - 1]}, size_t{edges.positions[i]});
        }
        edges.count = count % 2;
        if (edges.count != 0) {
            edges.positions[0] = edges.positions[count - 1];
        }
    }
}

// Calls visit(begin, end) for each run of at least kMinLength equal bytes.
template <size_t kMinLength, class Visit>
void forEachRun(std::span<const uint8_t> row, Visit visit)
{
    static_assert(kMinLength == 2 || kMinLength == 3);
    constexpr size_t kLookAhead = kMinLength - 1;
    if (row.size() >= kMinLength) {
        forEachStretch(kMinLength == 2 ? ByteTest::StartsPair : ByteTest::StartsTriple, row.data(), nullptr,
                       row.size() - kLookAhead, [&](size_t begin, size_t end) { visit(begin, end + kLookAhead); });
    }
}

// Calls visit(begin, end) for each stretch of bytes that differ from the seed's.
template <class Visit>
void forEachChange(std::span<const uint8_t> row, const uint8_t* seed, Visit visit)
{
    forEachStretch(ByteTest::Changed, row.data(), seed, row.size(), visit);
}

} // namespace quorel
