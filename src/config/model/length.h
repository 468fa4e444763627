// The database gives lengths in tenths of a millimetre; records and job descriptions hold them in 1/9600 inch.
#pragma once

#include <cstdint>

namespace quorel {

inline constexpr uint32_t kLengthUnitsPerInch = 9600;
inline constexpr uint32_t kTenthsMmPerInch = 254;
inline constexpr uint32_t kDecipointsPerInch = 720;

// A length in another unit, with halves rounded away from zero. `fromPerInch` is not 0.
constexpr int64_t convertLength(int64_t length, uint32_t fromPerInch, uint32_t toPerInch)
{
    const uint64_t magnitude = length < 0 ? 0 - static_cast<uint64_t>(length) : static_cast<uint64_t>(length);
    const uint64_t converted = (magnitude * toPerInch + fromPerInch / 2) / fromPerInch;
    return static_cast<int64_t>(length < 0 ? 0 - converted : converted);
}

constexpr int64_t LengthFromTenthsMm(int64_t tenthsMm)
{
    return convertLength(tenthsMm, kTenthsMmPerInch, kLengthUnitsPerInch);
}

constexpr int64_t LengthToDots(int64_t length, uint32_t resolution)
{
    return convertLength(length, kLengthUnitsPerInch, resolution);
}

constexpr int64_t TenthsMmToDots(int64_t tenthsMm, uint32_t resolution)
{
    return convertLength(tenthsMm, kTenthsMmPerInch, resolution);
}

} // namespace quorel
