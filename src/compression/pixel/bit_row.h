#pragma once

#include "compression/bit_words.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorel {

// A row of flags that is walked a word at a time. Flag n is bit n % 64 of word n / 64.
class BitRow {
public:
    BitRow() = default;
    explicit BitRow(size_t size) : m_words(size / kWordBits + 1) {}

    bool test(size_t n) const { return (m_words[n / kWordBits] >> n % kWordBits & 1) != 0; }
    void set(size_t n) { setFrom(n, 1); }
    void clear(size_t n) { m_words[n / kWordBits] &= ~(uint64_t{1} << n % kWordBits); }
    void clearAll() { std::ranges::fill(m_words, 0); }

    // Sets flag n + i for each bit i. They must all lie in one word.
    void setFrom(size_t n, uint64_t bits) { m_words[n / kWordBits] |= bits << n % kWordBits; }

    // Visits the set flags in rising order.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (size_t word = 0; word < m_words.size(); ++word) {
            for (uint64_t bits = m_words[word]; bits != 0;) {
                visit(word * kWordBits + takeLowestBit(bits));
            }
        }
    }

private:
    std::vector<uint64_t> m_words;
};

} // namespace quorel
