#include "compression/simd/short_items.h"

#include "compression/simd/read_ahead.h"

#include <array>
#include <bit>
#include <cstring>

// Highway includes this file once more for each processor target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "compression/simd/short_items.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// Must follow foreach_target.h.
#include "compression/simd/byte_blocks-inl.h"

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {
namespace {

#if HWY_TARGET != HWY_SCALAR

// The items of a block that starts between two of them, with a bit for each byte. In all three formats an item is a
// control byte and then bytes of the row, from the item's first on.
struct Items {
    size_t size = 0;     // the bytes that they stand for; the bits beyond mean nothing
    uint64_t firsts = 0; // each item's first byte
    uint64_t lasts = 0;  // and its last
    uint64_t sent = 0;   // the bytes that go out
};

constexpr hn::CappedTag<int8_t, kBlock> kLanes;
constexpr hn::Repartition<uint64_t, decltype(kLanes)> kGroups; // of eight lanes, whose bits make one byte
using Lanes = hn::Vec<decltype(kLanes)>;

template <typename Rule>
constexpr std::array<int8_t, kBlock> tableOf(Rule rule)
{
    std::array<int8_t, kBlock> table{};
    for (unsigned n = 0; n < table.size(); ++n) {
        table[n] = static_cast<int8_t>(rule(n));
    }
    return table;
}

HWY_INLINE Lanes load(const std::array<int8_t, kBlock>& table, size_t at = 0)
{
    return hn::LoadU(kLanes, &table[at]);
}

enum class Side { Left, Right };

// How far each byte of a block is from the nearest mark at it or to one side. Places are ranked from the block's end
// on that side, which counts as marked; the nearest mark is then the one of highest rank up to the byte's own.
template <Side kSide>
class Distances {
public:
    HWY_INLINE explicit Distances(uint64_t marks) : m_marks(hn::BitCast(kLanes, hn::Set(kGroups, marks)))
    {
        m_earlier = fromLowerRanks<1>(highestRank(m_marks) + load(kRankOfGroup));
        m_earlier = hn::Max(m_earlier, fromLowerRanks<1>(m_earlier));
        m_earlier = hn::Max(m_earlier, fromLowerRanks<2>(m_earlier));
        m_earlier = hn::Max(m_earlier, fromLowerRanks<4>(m_earlier));
    }

    // For the vector that starts at this byte of the block.
    HWY_INLINE Lanes from(size_t at) const
    {
        const Lanes group = load(kGroup, at);
        const Lanes inGroup = highestRank(hn::TableLookupBytes(m_marks, group) & load(kBitsUpToOwn)) +
                              hn::TableLookupBytes(load(kRankOfGroup), group);
        return load(kRank, at) - hn::Max(inGroup, hn::TableLookupBytes(m_earlier, group));
    }

private:
    static constexpr bool kLeft = kSide == Side::Left;
    static constexpr auto kGroup = tableOf([](unsigned n) { return n / 8; });
    static constexpr auto kRank = tableOf([](unsigned n) { return kLeft ? n : kBlock - 1 - n; });
    static constexpr auto kRankOfGroup = tableOf([](unsigned n) { return 8 * (kLeft ? n % 8 : 7 - n % 8); });
    static constexpr auto kBitsUpToOwn = tableOf([](unsigned n) { return kLeft ? (2 << n % 8) - 1 : 0xFF << n % 8; });

    // For each value of a nibble, the highest rank of its bits within their byte; far below 0 if there is none.
    template <int kShift>
    static constexpr auto kRankInNibble = tableOf([](unsigned n) {
        const auto bits = static_cast<uint8_t>(n % 16 << kShift);
        return bits == 0 ? INT8_MIN : 7 - (kLeft ? std::countl_zero(bits) : std::countr_zero(bits));
    });

    static HWY_INLINE Lanes highestRank(Lanes bits)
    {
        const Lanes nibble = hn::Set(kLanes, 0x0F);
        const Lanes high = hn::BitCast(kLanes, hn::ShiftRight<4>(hn::BitCast(kGroups, bits)));
        return hn::Max(hn::TableLookupBytes(load(kRankInNibble<0>), bits & nibble),
                       hn::TableLookupBytes(load(kRankInNibble<4>), high & nibble));
    }

    template <int kCount>
    static HWY_INLINE Lanes fromLowerRanks(Lanes lanes)
    {
        const auto words = hn::BitCast(kGroups, lanes);
        return hn::BitCast(kLanes, kLeft ? hn::ShiftLeft<8 * kCount>(words) : hn::ShiftRight<8 * kCount>(words));
    }

    // Both have a lane for each group, over and over.
    Lanes m_marks;
    Lanes m_earlier; // the highest rank of a mark in the groups of lower rank
};

// Each format finds the items of a block, or none where it should stop, and works out what the control byte would be
// at every place.

struct RunLength {
    static HWY_INLINE Items find(const uint8_t* bytes, const uint8_t* /*seed*/)
    {
        const uint64_t lasts = ~equalBits(bytes, bytes + 1);
        const uint64_t firsts = lasts << 1 | 1;
        // Where nothing repeats, there is a faster way.
        return {~lasts == 0 ? 0 : std::bit_width(lasts), firsts, lasts, firsts};
    }

    static HWY_INLINE Lanes controls(const Items& items, size_t at)
    {
        return Distances<Side::Right>(items.lasts).from(at);
    }
};

struct PackBits {
    static HWY_INLINE Items find(const uint8_t* bytes, const uint8_t* /*seed*/)
    {
        const uint64_t repeated = equalBits(bytes, bytes + 1);
        const uint64_t repeats = repeated << 1;
        const uint64_t alike = repeated | repeats;
        // Three equal bytes are a run anywhere, two only where an item starts: at the block's start or after a run.
        // The carry of this sum travels on from one such run to the next.
        const uint64_t origins = repeated & (repeated >> 1 | 1);
        const uint64_t inRuns = alike & (~(alike + origins) | origins);
        const uint64_t runLasts = inRuns & ~repeated;
        const uint64_t lasts = runLasts | (~inRuns & inRuns >> 1);
        return {std::bit_width(runLasts), lasts << 1 | 1, lasts, ~(inRuns & repeats)};
    }

    // It is a run if its second byte is not sent.
    static HWY_INLINE Lanes controls(const Items& items, size_t at)
    {
        const Lanes further = Distances<Side::Right>(items.lasts).from(at);
        const uint64_t isLiteral = items.sent >> 1 >> at;
        return hn::IfThenElse(hn::LoadMaskBits(kLanes, reinterpret_cast<const uint8_t*>(&isLiteral)), further,
                              hn::Neg(further));
    }
};

struct DeltaRow {
    static HWY_INLINE Items find(const uint8_t* bytes, const uint8_t* seed)
    {
        const uint64_t unchanged = equalBits(bytes, seed);
        const Marks marks = markFirstChanges(~unchanged);
        const uint64_t lasts = marks.ends >> 1;
        return {hasFullOffset(unchanged) ? 0 : std::bit_width(lasts), marks.begins, lasts, ~unchanged};
    }

    static HWY_INLINE Lanes controls(const Items& items, size_t at)
    {
        return hn::ShiftLeft<kCountShift>(Distances<Side::Right>(items.lasts).from(at)) |
               Distances<Side::Left>(items.lasts << 1).from(at);
    }

    static HWY_INLINE bool hasFullOffset(uint64_t unchanged)
    {
        static_assert(kFullOffset == 1 + 1 + 2 + 4 + 8 + 15);
        for (const int reach : {1, 2, 4, 8, 15}) {
            unchanged &= unchanged >> reach;
        }
        return unchanged != 0;
    }
};

// Four control bytes alternate with four bytes of the row. A key says which to keep: the control bytes in its low
// nibble, the others in its high one. Its shuffle closes the gaps.
constexpr size_t kSqueezed = 4;
constexpr auto kSqueezes = [] {
    std::array<std::array<int8_t, 2 * kSqueezed>, 1 << 2 * kSqueezed> shuffles{};
    for (size_t key = 0; key < shuffles.size(); ++key) {
        size_t to = 0;
        for (size_t from = 0; from < 2 * kSqueezed; ++from) {
            if ((key >> (from / 2 + from % 2 * kSqueezed) & 1) != 0) {
                shuffles[key][to++] = static_cast<int8_t>(from);
            }
        }
    }
    return shuffles;
}();

// A block with a control byte before each of its bytes.
struct Draft {
    HWY_ALIGN int8_t pairs[2 * kBlock];
    uint8_t evenKeys[sizeof(uint64_t)];
    uint8_t oddKeys[sizeof(uint64_t)];
};

template <typename Format>
HWY_INLINE void draftBlock(const uint8_t* bytes, const Items& items, Draft& draft)
{
    HWY_UNROLL(4)
    for (size_t at = 0; at < kBlock; at += hn::Lanes(kLanes)) {
        const Lanes data = hn::LoadU(kLanes, reinterpret_cast<const int8_t*>(bytes + at));
        hn::StoreInterleaved2(Format::controls(items, at), data, kLanes, draft.pairs + 2 * at);
    }

    constexpr uint64_t kLowNibbles = 0x0F0F'0F0F'0F0F'0F0F;
    const uint64_t within = ~uint64_t{0} >> (kBlock - items.size);
    const uint64_t firsts = items.firsts & within;
    const uint64_t sent = items.sent & within;
    const uint64_t evenKeys = (firsts & kLowNibbles) | (sent & kLowNibbles) << kSqueezed;
    const uint64_t oddKeys = (firsts & ~kLowNibbles) >> kSqueezed | (sent & ~kLowNibbles);
    std::memcpy(draft.evenKeys, &evenKeys, sizeof evenKeys);
    std::memcpy(draft.oddKeys, &oddKeys, sizeof oddKeys);
}

HWY_INLINE uint8_t* squeeze(const int8_t* pairs, uint64_t key, uint8_t* out)
{
    const hn::Full64<int8_t> tag;
    const auto kept = hn::TableLookupBytes(hn::LoadU(tag, pairs), hn::LoadU(tag, kSqueezes[key].data()));
    hn::StoreU(kept, tag, reinterpret_cast<int8_t*>(out));
    return out + std::popcount(key);
}

HWY_INLINE uint8_t* putDraft(const Draft& draft, uint8_t* out)
{
    HWY_UNROLL(8)
    for (size_t n = 0; n < std::size(draft.evenKeys); ++n) {
        out = squeeze(draft.pairs + 4 * kSqueezed * n, draft.evenKeys[n], out);
        out = squeeze(draft.pairs + 4 * kSqueezed * n + 2 * kSqueezed, draft.oddKeys[n], out);
    }
    return out;
}

// An item that a block cuts short is left for the next, which starts with it. Each of the three steps is a long chain
// of operations that wait for one another, so they work side by side on three successive blocks.
template <typename Format>
Progress putItems(std::span<const uint8_t> row, const uint8_t* seed, Progress from)
{
    const ReadAhead<StretchScan::kWindow> readAhead(row.data(), row.size());
    auto [done, out] = from;
    Draft drafts[2];
    size_t n = 0;
    const auto find = [&](size_t at)
                          HWY_ATTR { return at + kBlock < row.size() ? Format::find(&row[at], seed + at) : Items(); };
    for (Items items = find(done); items.size != 0; ++n) {
        readAhead.reaching(done, kBlock);
        const Items next = find(done + items.size);
        draftBlock<Format>(&row[done], items, drafts[n % 2]);
        if (n > 0) {
            out = putDraft(drafts[(n - 1) % 2], out);
        }
        done += items.size;
        items = next;
    }
    return {done, n > 0 ? putDraft(drafts[(n - 1) % 2], out) : out};
}

#else

struct RunLength;
struct PackBits;
struct DeltaRow;

template <typename Format>
Progress putItems(std::span<const uint8_t> /*row*/, const uint8_t* /*seed*/, Progress from)
{
    return from;
}

#endif

Progress putShortRuns(std::span<const uint8_t> row, Progress from)
{
    return putItems<RunLength>(row, row.data(), from);
}

Progress putShortPackBits(std::span<const uint8_t> row, Progress from)
{
    return putItems<PackBits>(row, row.data(), from);
}

Progress putShortChanges(std::span<const uint8_t> row, const uint8_t* seed, Progress from)
{
    return putItems<DeltaRow>(row, seed, from);
}

} // namespace
} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quorel {

HWY_EXPORT(putShortRuns);
HWY_EXPORT(putShortPackBits);
HWY_EXPORT(putShortChanges);

Progress putShortRuns(std::span<const uint8_t> row, Progress from)
{
    return HWY_DYNAMIC_DISPATCH(putShortRuns)(row, from);
}

Progress putShortPackBits(std::span<const uint8_t> row, Progress from)
{
    return HWY_DYNAMIC_DISPATCH(putShortPackBits)(row, from);
}

Progress putShortChanges(std::span<const uint8_t> row, const uint8_t* seed, Progress from)
{
    return HWY_DYNAMIC_DISPATCH(putShortChanges)(row, seed, from);
}

} // namespace quorel
#endif
