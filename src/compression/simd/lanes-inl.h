// What all the kernels need of vectors. Read once for each Highway target, hence the toggling guard.
#if defined(QUOREL_LANES_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef QUOREL_LANES_INL_H
#undef QUOREL_LANES_INL_H
#else
#define QUOREL_LANES_INL_H
#endif

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

// Bit n stands for lane n.
template <typename Tag>
HWY_INLINE uint64_t bitsOf(Tag tag, hn::Mask<Tag> mask)
{
    uint64_t bits = 0;
    hn::StoreMaskBits(tag, mask, reinterpret_cast<uint8_t*>(&bits));
    return bits;
}

} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
