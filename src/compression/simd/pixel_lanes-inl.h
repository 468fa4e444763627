// A vector of pixels, one to a lane. Read once for each Highway target, hence the toggling guard.
#if defined(QUOREL_PIXEL_LANES_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef QUOREL_PIXEL_LANES_INL_H
#undef QUOREL_PIXEL_LANES_INL_H
#else
#define QUOREL_PIXEL_LANES_INL_H
#endif

#include "compression/pixel/pixel_layout.h"
#include "compression/simd/lanes-inl.h"

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {

using PixelTag = hn::ScalableTag<uint32_t>;
using Pixels = hn::Vec<PixelTag>;
using PixelMask = hn::Mask<PixelTag>;

inline constexpr PixelTag kPixels;
inline constexpr size_t kLanes = hn::MaxLanes(kPixels);

HWY_INLINE Pixels splat(uint32_t value)
{
    return hn::Set(kPixels, value);
}

// From pixel x of a row that may lie at any alignment.
HWY_INLINE Pixels loadPixels(const uint8_t* row, size_t x)
{
#if HWY_TARGET == HWY_SCALAR
    return splat(pixelAt(row, x));
#else
    return hn::BitCast(kPixels, hn::LoadU(hn::Repartition<uint8_t, PixelTag>(), row + x * kPixelBytes));
#endif
}

} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
