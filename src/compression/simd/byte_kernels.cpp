#include "compression/simd/byte_kernels.h"

#include "compression/bit_words.h"
#include "compression/simd/read_ahead.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Highway includes this file once more for each processor target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "compression/simd/byte_kernels.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// Must follow foreach_target.h.
#include "compression/simd/byte_blocks-inl.h"

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {
namespace {

using Kind = StretchScan::Kind;

// A word with one bit for each block sums up a window.
constexpr size_t kBlocksInWindow = kWordBits;
constexpr hn::CappedTag<uint64_t, kBlocksInWindow> kWords;
static_assert(StretchScan::kWindow == kBlocksInWindow * kBlock);

// The equal bits of the last `count` of `size` bytes, which are less than a block, in the low bits.
uint64_t equalBitsOfRest(const uint8_t* a, const uint8_t* b, size_t size, size_t count)
{
    if (size >= kBlock) {
        return equalBits(a + size - kBlock, b + size - kBlock) >> 1 >> (kBlock - 1 - count);
    }
    uint8_t paddedA[kBlock] = {};
    uint8_t paddedB[kBlock] = {};
    std::copy_n(a + size - count, count, paddedA);
    std::copy_n(b + size - count, count, paddedB);
    return equalBits(paddedA, paddedB);
}

// A row against itself one byte on, or against its seed. A bit is set where the kind's stretches are: for a byte
// that equals the next, or that differs from the seed's.
template <Kind kKind>
struct Comparison {
    static constexpr bool kWithSeed = kKind == Kind::Change;

    Comparison(std::span<const uint8_t> bytes, const uint8_t* seed)
        : row(bytes.data()), other(kWithSeed || bytes.empty() ? seed : row + 1),
          size(kWithSeed || bytes.empty() ? bytes.size() : bytes.size() - 1)
    {}

    HWY_INLINE size_t restAt(size_t from = 0) const { return size - (size - from) % kBlock; }
    HWY_INLINE void fetchAhead(size_t at) const { ReadAhead<StretchScan::kWindow>(row, size).reaching(at, kBlock); }
    HWY_INLINE uint64_t block(size_t at) const { return ofKind(equalBits(row + at, other + at)); }
    HWY_INLINE uint64_t rest(size_t at) const
    {
        return ofKind(equalBitsOfRest(row, other, size, size - at)) & lowBits(size - at);
    }
    static HWY_INLINE uint64_t ofKind(uint64_t equal) { return kWithSeed ? ~equal : equal; }

    const uint8_t* row;
    const uint8_t* other;
    size_t size;
};

// A run's end is marked at its last byte, and the beginning of a run of three at its second.
template <Kind kKind>
HWY_INLINE Marks markRuns(const Block& block)
{
    const uint64_t previous = block.earlier(1);
    if constexpr (kKind == Kind::RunOfTwo) {
        return {block.bits & ~previous, ~block.bits & previous};
    } else {
        return {block.bits & previous & ~block.earlier(2), ~block.bits & previous & block.earlier(2)};
    }
}

// Going in fixed steps, past the last mark if need be, spares the processor most of its wrong guesses.
template <Kind kKind>
HWY_INLINE void writeStretches(Marks marks, size_t at, Stretch* begun, Stretch* ended)
{
    constexpr size_t kStep = kKind == Kind::Change ? 4 : 2;
    constexpr size_t kBeginMarkedLate = kKind == Kind::RunOfThree ? 1 : 0;
    constexpr size_t kEndMarkedEarly = kKind == Kind::Change ? 0 : 1;
    do {
        for (size_t i = 0; i < kStep; ++i) {
            (begun++)->begin = static_cast<uint32_t>(at + takeLowestBit(marks.begins) - kBeginMarkedLate);
            (ended++)->end = static_cast<uint32_t>(at + takeLowestBit(marks.ends) + kEndMarkedEarly);
        }
    } while ((marks.begins | marks.ends) != 0);
}

// The bits of a window's blocks, after those of the block before it.
using WindowBits = uint64_t[1 + kBlocksInWindow];

// Gives the number of blocks. No branch here depends on the row's bytes, so nothing holds up the loads.
template <Kind kKind>
HWY_INLINE size_t compareWindow(StretchScan::State& state, WindowBits& window)
{
    const Comparison<kKind> comparison(state.row, state.seed);
    const size_t windowEnd = state.position + StretchScan::kWindow;
    const size_t blocksEnd = std::min(windowEnd, comparison.restAt(state.position));
    size_t count = 0;
    window[0] = state.lastBits;
    for (size_t at = state.position; at < blocksEnd; at += kBlock) {
        comparison.fetchAhead(at);
        window[++count] = comparison.block(at);
    }
    if (blocksEnd < windowEnd) {
        window[++count] = comparison.rest(blocksEnd);
    }
    state.lastBits = window[count];
    state.position = blocksEnd < windowEnd ? SIZE_MAX : windowEnd;
    return count;
}

// A bit for each of the blocks that may have marks: those with a change in or before them, or whose bits vary.
template <Kind kKind>
HWY_INLINE uint64_t blocksWorthMarking(WindowBits& window, size_t count)
{
    constexpr int kDistance = kKind == Kind::RunOfThree ? 2 : 1;
    std::fill(window + 1 + count, std::end(window), 0);
    uint64_t blocks = 0;
    for (size_t i = 0; i < count; i += hn::Lanes(kWords)) {
        const auto bits = hn::LoadU(kWords, window + i + 1);
        const auto before = hn::LoadU(kWords, window + i);
        const auto earlier = hn::Or(hn::ShiftLeft<kDistance>(bits), hn::ShiftRight<kBlock - kDistance>(before));
        const auto sign = kKind == Kind::Change ? hn::Or(bits, earlier) : hn::Xor(bits, earlier);
        blocks |= bitsOf(kWords, hn::Ne(sign, hn::Zero(kWords))) << i;
    }
    return blocks & (~uint64_t{0} >> (kBlocksInWindow - count));
}

HWY_INLINE void copyBlock(std::span<const uint8_t> from, uint8_t* to)
{
    if (from.size() < kBlock) {
        std::copy_n(from.data(), from.size(), to);
        return;
    }
    for (size_t i = 0; i < kBlock; i += hn::Lanes(kBytes)) {
        hn::StoreU(hn::LoadU(kBytes, &from[i]), kBytes, to + i);
    }
}

template <Kind kKind>
void scanWindowFor(StretchScan::State& saved, Stretch* stretches)
{
    StretchScan::State state = saved; // a copy can stay in registers
    const size_t windowAt = state.position;
    WindowBits window;
    const size_t count = compareWindow<kKind>(state, window);
    for (uint64_t blocks = blocksWorthMarking<kKind>(window, count); blocks != 0;) {
        const size_t number = takeLowestBit(blocks);
        const size_t at = windowAt + number * kBlock;
        const Block block{window[number + 1], window[number]};
        const Marks marks = kKind == Kind::Change ? markNextChanges(block, state.lastBegins) : markRuns<kKind>(block);
        writeStretches<kKind>(marks, at, stretches + state.begun, stretches + state.ended);
        state.lastBegins = marks.begins;
        state.begun += std::popcount(marks.begins);
        state.ended += std::popcount(marks.ends);
        if (kKind == Kind::Change && state.updatesSeed) {
            copyBlock(state.row.subspan(at), state.seed + at);
        }
    }
    saved = state;
}

void scanWindow(Kind kind, StretchScan::State& state, Stretch* stretches)
{
    switch (kind) {
    case Kind::RunOfTwo:
        return scanWindowFor<Kind::RunOfTwo>(state, stretches);
    case Kind::RunOfThree:
        return scanWindowFor<Kind::RunOfThree>(state, stretches);
    case Kind::Change:
        return scanWindowFor<Kind::Change>(state, stretches);
    }
}

// Each run, a single byte too, is a pair in run-length coding. In PackBits a longer one takes two bytes, and a single
// one takes itself and, after a run of three, the count byte of a new literal.
LeastSizes leastRunSizes(std::span<const uint8_t> row, LeastSizes enough)
{
    const Comparison<Kind::RunOfTwo> comparison(row, nullptr);
    LeastSizes least;
    Block block{};
    const auto add = [&](uint64_t repeated) HWY_ATTR {
        block = {repeated, block.bits};
        const uint64_t takeTwo = block.earlier(1) | (block.earlier(2) & block.earlier(3));
        least.packBits += std::popcount(~repeated) + std::popcount(~repeated & takeTwo);
        least.runLength += 2 * std::popcount(~repeated);
    };
    for (size_t at = 0; at < comparison.restAt(); at += kBlock) {
        if (least.packBits >= enough.packBits && least.runLength >= enough.runLength) {
            return least;
        }
        comparison.fetchAhead(at);
        add(comparison.block(at));
    }
    add(comparison.rest(comparison.restAt()) | ~lowBits(comparison.size % kBlock));
    return least;
}

size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed)
{
    const Comparison<Kind::Change> comparison(row, seed);
    size_t size = 0;
    Block block{};
    uint64_t begins = 0;
    const auto add = [&](uint64_t changed) HWY_ATTR {
        block = {changed, block.bits};
        begins = markNextChanges(block, begins).begins;
        size += std::popcount(changed) + std::popcount(begins);
    };
    for (size_t at = 0; at < comparison.restAt(); at += kBlock) {
        comparison.fetchAhead(at);
        add(comparison.block(at));
    }
    add(comparison.rest(comparison.restAt()));
    return size;
}

} // namespace
} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quorel {

HWY_EXPORT(leastRunSizes);
HWY_EXPORT(leastDeltaSize);
HWY_EXPORT(scanWindow);

bool isFlat(std::span<const uint8_t> row, size_t unitBytes)
{
    return row.size() <= unitBytes || std::memcmp(row.data(), row.data() + unitBytes, row.size() - unitBytes) == 0;
}

LeastSizes leastRunSizes(std::span<const uint8_t> row, LeastSizes enough)
{
    return HWY_DYNAMIC_DISPATCH(leastRunSizes)(row, enough);
}

size_t leastDeltaSize(std::span<const uint8_t> row, const uint8_t* seed)
{
    return HWY_DYNAMIC_DISPATCH(leastDeltaSize)(row, seed);
}

bool StretchScan::scanNextWindow()
{
    if (m_state.position > m_state.row.size()) {
        return false;
    }
    m_state.begun -= m_state.ended;
    if (m_state.begun != 0) {
        m_stretches.front().begin = m_stretches[m_state.ended].begin;
    }
    m_state.ended = 0;
    HWY_DYNAMIC_DISPATCH(scanWindow)(m_kind, m_state, m_stretches.data());
    return true;
}

Progress StretchScan::putShortItems(Progress from)
{
    const std::span<const uint8_t> row = m_state.row;
    uint8_t* const seed = m_state.seed;
    // A change that the last window cut short is in the seed already, and must differ from it to be found again.
    if (m_state.updatesSeed && m_state.begun > m_state.ended) {
        for (size_t at = m_stretches[m_state.ended].begin; at < m_state.position; ++at) {
            seed[at] = static_cast<uint8_t>(~row[at]);
        }
    }
    const Progress to = m_kind == Kind::Change     ? putShortChanges(row, seed, from)
                        : m_kind == Kind::RunOfTwo ? putShortRuns(row, from)
                                                   : putShortPackBits(row, from);
    if (m_state.updatesSeed) {
        std::copy_n(row.data() + from.done, to.done - from.done, seed + from.done);
    }
    m_state = {row, seed, m_state.updatesSeed, to.done};
    return to;
}

} // namespace quorel
#endif
