// A block of bytes as a word of flags. Read once for each Highway target, hence the toggling guard.
#if defined(QUOREL_BYTE_BLOCKS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef QUOREL_BYTE_BLOCKS_INL_H
#undef QUOREL_BYTE_BLOCKS_INL_H
#else
#define QUOREL_BYTE_BLOCKS_INL_H
#endif

#include "compression/bit_words.h"
#include "compression/simd/byte_kernels.h"
#include "compression/simd/lanes-inl.h"

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {

// Bytes are compared a block at a time, which gives a word with one bit for each, the first byte's lowest.
inline constexpr size_t kBlock = kWordBits;
// Wider vectors than these are slower here: at a row's alignment, each of their loads would straddle two cache lines.
inline constexpr hn::CappedTag<uint8_t, 32> kBytes;

HWY_INLINE uint64_t equalBits(const uint8_t* a, const uint8_t* b)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < kBlock; i += hn::Lanes(kBytes)) {
        bits |= bitsOf(kBytes, hn::Eq(hn::LoadU(kBytes, a + i), hn::LoadU(kBytes, b + i))) << i;
    }
    return bits;
}

// The bits of a block, with those of the block before it.
struct Block {
    uint64_t bits;
    uint64_t before;

    // For each byte, the bit of the byte that lies `distance` before it.
    HWY_INLINE uint64_t earlier(size_t distance) const { return bitsToTheLeft(bits, before, distance); }
};

// Where stretches begin and end in a block.
struct Marks {
    uint64_t begins;
    uint64_t ends;
};

// The bits that follow eight other set bits.
HWY_INLINE uint64_t ninthBits(uint64_t bits)
{
    bits &= bits << 1;
    bits &= bits << 2;
    bits &= bits << 4;
    return bits & bits << 1;
}

// A change begins after an unchanged byte, and again eight bytes after a beginning if all up to there have changed.
// `unbroken` has the ninth bits, and `carried` a beginning that follows from one in the block before.
HWY_INLINE Marks markChanges(const Block& block, uint64_t unbroken, uint64_t carried)
{
    static_assert(kLongestChange == 8);
    const uint64_t previous = block.earlier(1);
    uint64_t begins = (block.bits & ~previous) | carried;
    for (size_t reach = kLongestChange; reach < kBlock; reach *= 2) {
        begins |= begins << reach & unbroken;
        unbroken &= unbroken << reach;
    }
    return {begins, previous & (~block.bits | begins)};
}

// In a block that no change reaches into.
HWY_INLINE Marks markFirstChanges(uint64_t bits)
{
    return markChanges({bits, 0}, ninthBits(bits), 0);
}

HWY_INLINE Marks markNextChanges(const Block& block, uint64_t beginsBefore)
{
    const uint64_t unbroken = ninthBits(block.bits) | ninthBits(block.earlier(kLongestChange)) >> kLongestChange;
    return markChanges(block, unbroken, beginsBefore >> (kBlock - kLongestChange) & unbroken);
}

} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
