#pragma once

#include <cstdint>
#include <vector>

namespace quorel {

// One fill pattern that the printer holds, with the colours that it uses. No job fills with patterns.
struct _TPatternSlotData {
    static constexpr int32_t kEmpty = 31;

    // A pattern's type is its bits per pixel; type 0 counts as 8.
    static constexpr uint32_t kDefaultType = 0;
    static constexpr uint32_t kTwoColors = 1;
    static constexpr uint32_t kIndexed = 8;
    static constexpr uint32_t kDirect = 24;

    // False for an unknown type, and when memory runs out, which leaves the slot empty.
    bool Init(int32_t patternId, int32_t keyA, int32_t keyB, uint32_t patternType);
    // The colour's palette index. Once the slot is full, new colours get the first.
    uint32_t MapColor(uint32_t color);

    int32_t id = kEmpty;
    int32_t a = 1; // with b, what tells patterns of one id apart
    int32_t b = 0;
    uint32_t type = kDefaultType;
    uint32_t base = 0; // the palette index of the first colour
    uint32_t capacity = 0;
    std::vector<uint32_t> colors;
};

} // namespace quorel
