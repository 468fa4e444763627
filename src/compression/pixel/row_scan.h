// Where the Bert and Taos commands of a row lie. A search from each command to the next would spend its time on
// branches that cannot be predicted, so the commands are worked out for 64 pixels at once and then read off.
#pragma once

#include "compression/bit_words.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorel {

// Bit n stands for pixel `first` + n.
struct FlagWord {
    uint64_t bits;
    size_t first;
};

// Each list holds only the words in which a flag is set, in rising order.
struct RowScan {
    std::vector<FlagWord> starts;  // the first pixel of each command
    std::vector<FlagWord> ends;    // the position after each command
    std::vector<FlagWord> changed; // the pixels that differ from the seed row
    size_t changedCount = 0;

    // With room for the position after the row, and for the word that is read ahead.
    explicit RowScan(size_t width) : starts(width / kWordBits + 2), ends(starts), changed(starts) {}
};

// Reads the positions off a list. Its user knows when to stop.
class FlagReader {
public:
    explicit FlagReader(const std::vector<FlagWord>& words) : m_word(words.data()), m_unread(m_word->bits) {}

    size_t next()
    {
        const size_t position = m_word->first + takeLowestBit(m_unread);
        const uint64_t exhausted = m_unread == 0 ? 1 : 0;
        m_unread |= m_word[1].bits & -exhausted;
        m_word += exhausted;
        return position;
    }

private:
    const FlagWord* m_word;
    uint64_t m_unread;
};

// Fills a RowScan. A run starts at a changed pixel that the next one repeats, and lasts as long as its colour. The
// other changed pixels make literals.
class CommandFinder {
public:
    explicit CommandFinder(RowScan& scan)
        : m_scan(scan), m_starts(scan.starts.data()), m_ends(scan.ends.data()), m_changed(scan.changed.data())
    {}

    // The next 64 pixels, from `first` on: which differ from their seed pixels, and which equal their right neighbours.
    void add(size_t first, uint64_t changed, uint64_t repeated)
    {
        // In this sum a carry arises at a changed pixel and travels on through the repeats, just as a run does.
        const uint64_t origins = changed & repeated;
        const uint64_t runGoesOn = (repeated + origins + m_runCarry) ^ repeated ^ origins;
        const uint64_t covered = changed | runGoesOn;
        const uint64_t literal = changed & ~repeated & ~runGoesOn;
        const uint64_t goesOn = runGoesOn | (literal & bitsToTheLeft(literal, m_literalBefore, 1));

        append(m_starts, {covered & ~goesOn, first});
        append(m_ends, {bitsToTheLeft(covered, m_coveredBefore, 1) & ~goesOn, first});
        append(m_changed, {changed, first});

        m_runCarry = (covered & repeated) >> (kWordBits - 1);
        m_literalBefore = literal;
        m_coveredBefore = covered;
    }

    void finish() { m_scan.changedCount = m_changed - m_scan.changed.data(); }

private:
    static void append(FlagWord*& list, const FlagWord& word)
    {
        *list = word;
        list += word.bits != 0 ? 1 : 0;
    }

    RowScan& m_scan;
    FlagWord* m_starts;
    FlagWord* m_ends;
    FlagWord* m_changed;
    // From the word before.
    uint64_t m_runCarry = 0;
    uint64_t m_literalBefore = 0;
    uint64_t m_coveredBefore = 0;
};

} // namespace quorel
