/*
 * Gives each fill pattern a share of the palette and hands out its indexes in order of first use.
 * Init has to succeed before MapColor, as it sets the base and the capacity.
 */
#include "pdls/hpgl2/pattern_slot.h"

#include <algorithm>
#include <new>

namespace quorel {
namespace {

struct PaletteShare {
    uint32_t type;
    uint32_t base;
    uint32_t capacity;
};

constexpr PaletteShare kPaletteShares[] = {
    {_TPatternSlotData::kDefaultType, 2, 253},
    {_TPatternSlotData::kIndexed, 2, 253},
    {_TPatternSlotData::kTwoColors, 0, 2},
    {_TPatternSlotData::kDirect, 0, 0},
};

} // namespace

bool _TPatternSlotData::Init(int32_t patternId, int32_t keyA, int32_t keyB, uint32_t patternType)
{
    id = patternId;
    a = keyA;
    b = keyB;
    type = patternType;

    const PaletteShare* share = std::ranges::find(kPaletteShares, type, &PaletteShare::type);
    if (share == std::end(kPaletteShares)) {
        return false;
    }
    base = share->base;
    capacity = share->capacity;
    colors = std::vector<uint32_t>();
    try {
        // Reserving the full share means that push_back in MapColor never has to allocate.
        colors.reserve(capacity);
    } catch (const std::bad_alloc&) {
        id = kEmpty;
        capacity = 0;
        return false;
    }
    return true;
}

uint32_t _TPatternSlotData::MapColor(uint32_t color)
{
    const auto position = static_cast<uint32_t>(std::ranges::find(colors, color) - colors.begin());
    if (position == colors.size()) {
        // With type 8 the third new colour gets 2 + 2 = 4. A direct-colour slot has capacity 0, so
        // its colours all map to 0.
        if (position >= capacity) {
            return base;
        }
        colors.push_back(color);
    }
    return base + position;
}

} // namespace quorel
