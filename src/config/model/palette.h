#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorel {

// The colours of an indexed format: red in bits 0 to 7, green in 8 to 15, blue in 16 to 23. Callers keep counts
// and indexes within GetMaxNumEntries.
class CPalette {
public:
    CPalette() = default;
    explicit CPalette(uint32_t count) : numEntries(count) {}
    CPalette(const uint32_t* colours, uint32_t count) : numEntries(count)
    {
        std::copy_n(colours, count, entries.begin());
    }

    static constexpr uint32_t GetMaxNumEntries() { return kMaxNumEntries; }
    uint32_t GetNumEntries() const { return numEntries; }
    void SetNumEntries(uint32_t count) { numEntries = count; }
    uint32_t GetEntry(uint32_t index) const { return entries[index]; }
    void SetEntry(uint32_t index, uint32_t colour) { entries[index] = colour; }

    bool operator==(const CPalette& other) const
    {
        return numEntries == other.numEntries &&
               std::equal(entries.begin(), entries.begin() + numEntries, other.entries.begin());
    }

private:
    static constexpr uint32_t kMaxNumEntries = 256;

    std::array<uint32_t, kMaxNumEntries> entries{};
    uint32_t numEntries = 0;
};

} // namespace quorel
