/*
 * Compares a row with its own later bytes or with a seed row, 64 bytes at a time, and draws sizes
 * and positions from the resulting words of bits. The size estimates count bits, while findEdges
 * turns each change between set and clear bits into a position. It works through one window per
 * call and carries its state in the edge count, so windows must follow one another with that
 * count's parity kept. The functions at the end pick the version built for the best target the
 * processor supports.
 */
#include "compression/simd/byte_scans.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Highway includes this file once more for each processor target.
#undef HWY_TARGET_INCLUDE
// Must name this very file, since foreach_target.h includes it again by this path.
#define HWY_TARGET_INCLUDE "compression/simd/byte_scans.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Bytes are compared a block at a time, which gives a word with one bit for each, the first byte's lowest.
constexpr size_t kBlock = 64;
// The cap keeps a vector within one block; narrower ones fill the word in several steps.
constexpr hn::CappedTag<uint8_t, kBlock> kBytes;

HWY_INLINE uint64_t equalBits(const uint8_t* a, const uint8_t* b)
{
    uint64_t word = 0;
    for (size_t i = 0; i < kBlock; i += hn::Lanes(kBytes)) {
        uint64_t bits = 0;
        const auto equal = hn::Eq(hn::LoadU(kBytes, a + i), hn::LoadU(kBytes, b + i));
        // Fills only the low bits, one for each lane, so the word must start at zero.
        hn::StoreMaskBits(kBytes, equal, reinterpret_cast<uint8_t*>(&bits));
        word |= bits << i;
    }
    return word;
}

// The same for the part of a block that lies between `at` and `size`; the other bits are 0.
HWY_INLINE uint64_t lastEqualBits(const uint8_t* a, const uint8_t* b, size_t at, size_t size)
{
    // Loads the last 64 bytes before `size` and shifts out those before `at`, so nothing past the
    // end is read. With `at` 64 and `size` 100 it loads from 36 and shifts by 28. When `at` equals
    // `size` the shift would be 64, which is undefined, so that case falls to the loop and gives
    // 0.
    if (at < size && size >= kBlock) {
        return equalBits(a + size - kBlock, b + size - kBlock) >> (at + kBlock - size);
    }
    uint64_t word = 0;
    for (size_t i = at; i < size; ++i) {
        word |= uint64_t{a[i] == b[i]} << (i - at);
    }
    return word;
}

// The mask clears the bits past `size`, which the inversion would set. Fewer than 64 bytes may
// remain, or its shift is undefined.
HWY_INLINE uint64_t lastUnequalBits(const uint8_t* a, const uint8_t* b, size_t at, size_t size)
{
    return ~lastEqualBits(a, b, at, size) & ((uint64_t{1} << (size - at)) - 1);
}

bool isFlat(std::span<const uint8_t> row)
{
    // If every byte equals the next, all are the same. A single byte compares nothing and counts
    // as flat.
    return row.empty() || std::memcmp(row.data(), row.data() + 1, row.size() - 1) == 0;
}

size_t countRuns(std::span<const uint8_t> row)
{
    if (row.empty()) {
        return 0;
    }
    // The number of neighbouring pairs. Each equal pair takes one off the row's length: AABBB has
    // three, so 5 - 3 = 2 runs.
    const size_t size = row.size() - 1;
    size_t runs = row.size();
    size_t at = 0;
    for (; at + kBlock <= size; at += kBlock) {
        runs -= hwy::PopCount(equalBits(&row[at], &row[at + 1]));
    }
    return runs - hwy::PopCount(lastEqualBits(row.data(), row.data() + 1, at, size));
}

size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed)
{
    size_t size = 0;
    for (size_t at = 0; at + kBlock <= row.size(); at += kBlock) {
        size += hwy::PopCount(~equalBits(&row[at], seed + at));
    }
    // A command byte covers at most eight changed bytes, so 20 changes give at least 20 + 2. The
    // bytes after the last full block are left out, which can only lower the result.
    return size + size / 8;
}

// Writes the positions of the word's bits, and perhaps a few meaningless ones after them.
HWY_INLINE uint32_t* appendPositions(uint64_t word, size_t at, uint32_t* positions)
{
    constexpr size_t kAtATime = 4;
    uint32_t* const end = positions + hwy::PopCount(word);
    for (; word != 0; positions += kAtATime) {
        // Fixed steps of four save a branch for each bit. Once the word is 0 the rest of a step
        // writes `at` + 64, so the array needs room for three entries past the end. Bits 3 and 7
        // at 128 give 131, 135, 192, 192, and the returned end keeps the first two.
        for (size_t i = 0; i < kAtATime; ++i) {
            positions[i] = static_cast<uint32_t>(at + std::countr_zero(word));
            word &= word - 1;
        }
    }
    return end;
}

// `size` must stop one byte short of the row's end for StartsPair and two short for StartsTriple,
// because that many later bytes are read. A stretch's closing edge is the first position where the
// test fails, so a run of AAA at 5 gives 5 and 7 for StartsPair.
template <ByteTest kTest>
void findEdgesOf(const uint8_t* row, const uint8_t* other, size_t size, size_t from, Edges& edges)
{
    uint32_t* positions = &edges.positions[edges.count];
    // Edges alternate between beginning and end, so an odd count means that a stretch is still
    // open.
    uint64_t heldBefore = edges.count % 2;
    const auto append = [&](uint64_t holds, size_t at) {
        // A bit that differs from the one before it is an edge: bytes 1 and 2 holding give edges 1
        // and 3.
        positions = appendPositions(holds ^ (holds << 1 | heldBefore), at, positions);
        heldBefore = holds >> (kBlock - 1);
    };

    size_t at = from;
    for (const size_t end = std::min(from + kScanWindow, size); at + kBlock <= end; at += kBlock) {
        uint64_t holds = equalBits(row + at, other + at);
        if constexpr (kTest == ByteTest::StartsTriple) {
            holds &= equalBits(row + at, other + at + 1);
        }
        append(kTest == ByteTest::Changed ? ~holds : holds, at);
    }
    // Runs even with no bytes left, since the zero bits past `size` close an open stretch there.
    // If the row ends exactly with the window, that takes one more call with `from` equal to
    // `size`.
    if (at < from + kScanWindow) {
        uint64_t holds =
            kTest == ByteTest::Changed ? lastUnequalBits(row, other, at, size) : lastEqualBits(row, other, at, size);
        if constexpr (kTest == ByteTest::StartsTriple) {
            holds &= lastEqualBits(row, other + 1, at, size);
        }
        append(holds, at);
    }
    edges.count = positions - edges.positions.data();
}

void findEdges(ByteTest test, const uint8_t* row, const uint8_t* seed, size_t size, size_t from, Edges& edges)
{
    switch (test) {
    case ByteTest::StartsPair:
        return findEdgesOf<ByteTest::StartsPair>(row, row + 1, size, from, edges);
    case ByteTest::StartsTriple:
        return findEdgesOf<ByteTest::StartsTriple>(row, row + 1, size, from, edges);
    case ByteTest::Changed:
        return findEdgesOf<ByteTest::Changed>(row, seed, size, from, edges);
    }
}

} // namespace
} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quorel {

HWY_EXPORT(isFlat);
HWY_EXPORT(countRuns);
HWY_EXPORT(leastDeltaSize);
HWY_EXPORT(findEdges);

bool isFlat(std::span<const uint8_t> row)
{
    return HWY_DYNAMIC_DISPATCH(isFlat)(row);
}

size_t countRuns(std::span<const uint8_t> row)
{
    return HWY_DYNAMIC_DISPATCH(countRuns)(row);
}

size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed)
{
    return HWY_DYNAMIC_DISPATCH(leastDeltaSize)(row, seed);
}

void findEdges(ByteTest test, const uint8_t* row, const uint8_t* seed, size_t size, size_t from, Edges& edges)
{
    HWY_DYNAMIC_DISPATCH(findEdges)(test, row, seed, size, from, edges);
}

} // namespace quorel
#endif
