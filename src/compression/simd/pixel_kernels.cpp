/*
 * Brings rows into masked 32-bit pixels, flags where a row differs from its seed or repeats
 * itself, and packs pixels into Bert or Taos codes, high byte first. The main loops take whole
 * vectors; what is left over goes pixel by pixel, or through a padded copy in writePixels, so that
 * no load passes the row's end. When writing, bertCodes or taosCodes makes one code per lane,
 * writeCodes closes the gaps between them, and writeVector works out how far the output has moved.
 * The wrappers at the end choose the build for the processor at run time.
 */
#include "compression/simd/pixel_kernels.h"

#include "compression/output_bytes.h"
#include "compression/simd/read_ahead.h"

#include <algorithm>
#include <array>
#include <bit>

// Highway includes this file once more for each processor target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "compression/simd/pixel_kernels.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// Must follow foreach_target.h.
#include "compression/simd/pixel_lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace quorel::HWY_NAMESPACE {
namespace {

constexpr size_t kNarrowPixelBytes = 3;
constexpr size_t kShortCodeBytes = 2;

// Byte shuffles work within blocks of 16 bytes.
constexpr size_t kBlockPixels = 4;
using Shuffle = std::array<uint8_t, kBlockPixels * kPixelBytes>;

HWY_INLINE auto startReading(const uint8_t* row, size_t size)
{
    // The first 8192 bytes are requested here, since the loops ask only for bytes that lie that
    // far ahead of the ones they are using.
    const ReadAhead<8192> readAhead(row, size);
    readAhead.start();
    return readAhead;
}

void maskPixels(const uint8_t* row, size_t width, uint32_t mask, uint32_t* out)
{
    const auto readAhead = startReading(row, width * kPixelBytes);
    size_t x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        readAhead.reaching(x * kPixelBytes, kLanes * kPixelBytes);
        hn::StoreU(loadPixels(row, x) & splat(mask), kPixels, out + x);
    }
    for (; x < width; ++x) {
        out[x] = pixelAt(row, x) & mask;
    }
}

void widenPixels(const uint8_t* row, size_t width, size_t firstByte, uint32_t mask, uint32_t* out)
{
    size_t x = 0;
#if HWY_TARGET != HWY_SCALAR
    // Each block gets the three words that hold its four pixels, and then spreads their bytes.
    std::array<uint32_t, kLanes> words{};
    std::array<uint32_t, kLanes> bytes{};
    for (uint32_t lane = 0; lane < kLanes; ++lane) {
        // Four narrow pixels fill 12 bytes, so each block starts three words after the one before:
        // lanes 0 to 3 take words 0, 1, 2, 3 and lanes 4 to 7 take words 3, 4, 5, 6.
        words[lane] = lane - lane / kBlockPixels;
        // Lane 1 takes bytes 3, 4 and 5 of its block: 0x050403, or 0x05040300 when firstByte is 1.
        // The index left at 0 fetches the block's first byte, not a zero, so `mask` has to clear
        // that byte.
        bytes[lane] = static_cast<uint32_t>((0x020100 + 0x030303 * (lane % kBlockPixels)) << 8 * firstByte);
    }
    const auto gather = hn::SetTableIndices(kPixels, words.data());
    const Pixels spread = hn::LoadU(kPixels, bytes.data());
    const auto readAhead = startReading(row, width * kNarrowPixelBytes);
    // A load takes four bytes per lane although only three are used, so the loop must stop while a
    // full load still fits. With 4 lanes and 8 pixels, the second load would end at byte 28 of 24,
    // and the last four pixels go to the loop below.
    for (; x * kNarrowPixelBytes + kLanes * kPixelBytes <= width * kNarrowPixelBytes; x += kLanes) {
        readAhead.reaching(x * kNarrowPixelBytes, kLanes * kNarrowPixelBytes);
        const Pixels narrow = hn::TableLookupLanes(loadPixels(row + x * kNarrowPixelBytes, 0), gather);
        hn::StoreU(hn::TableLookupBytes(narrow, spread) & splat(mask), kPixels, out + x);
    }
#endif
    for (; x < width; ++x) {
        const uint8_t* pixel = row + x * kNarrowPixelBytes;
        out[x] = static_cast<uint32_t>(pixel[0] | pixel[1] << 8 | pixel[2] << 16) << 8 * firstByte & mask;
    }
}

void scanRow(const uint8_t* row, const uint32_t* seed, size_t width, RowScan& scan)
{
    CommandFinder finder(scan);
    const auto readAhead = startReading(row, width * kPixelBytes);
    size_t x = 0;
    // Bit 63 compares pixel x + 63 with its right neighbour. The bound also keeps the row's last
    // two pixels out of this loop: at width 130 it handles 0 to 127 and leaves 128 and 129.
    for (; x + kWordBits + 1 < width; x += kWordBits) {
        readAhead.reaching(x * kPixelBytes, kWordBits * kPixelBytes);
        uint64_t unchanged = 0;
        uint64_t repeated = 0;
        for (size_t bit = 0; bit < kWordBits; bit += kLanes) {
            const Pixels pixels = loadPixels(row, x + bit);
            unchanged |= bitsOf(kPixels, pixels == hn::LoadU(kPixels, seed + x + bit)) << bit;
            repeated |= bitsOf(kPixels, pixels == loadPixels(row, x + bit + 1)) << bit;
        }
        finder.add(x, ~unchanged, repeated);
    }
    // The last two pixels, which have rules of their own, and the position after them are always left for here.
    for (; x <= width; x += kWordBits) {
        uint64_t changed = 0;
        uint64_t repeated = 0;
        for (size_t at = x; at < std::min(x + kWordBits, width); ++at) {
            changed |= uint64_t{at + 1 == width || pixelAt(row, at) != seed[at]} << (at - x);
            // The last pixel but one never counts as repeated, because that would draw the last
            // pixel into a run.
            repeated |= uint64_t{at + 2 < width && pixelAt(row, at) == pixelAt(row, at + 1)} << (at - x);
        }
        // When the width is a multiple of 64, the final word added is all zeros and stands for the
        // position after the row.
        finder.add(x, changed, repeated);
    }
    finder.finish();
}

// For each choice of short codes among the four of a block, the shuffle that closes the gaps.
template <size_t kSize>
constexpr std::array<Shuffle, 1 << kBlockPixels> packingShuffles()
{
    std::array<Shuffle, 1 << kBlockPixels> shuffles{};
    for (size_t isShort = 0; isShort < shuffles.size(); ++isShort) {
        size_t to = 0;
        for (size_t lane = 0; lane < kBlockPixels; ++lane) {
            // Counting down puts the high byte first. With kSize 3 and only lane 1 short, the
            // indices are 2 1 0, 5 4, 10 9 8, 14 13 12, which makes 11 bytes; the entries after
            // them stay 0 and yield filler.
            for (size_t byte = (isShort >> lane & 1) != 0 ? kShortCodeBytes : kSize; byte > 0; --byte) {
                shuffles[isShort][to++] = static_cast<uint8_t>(lane * kPixelBytes + byte - 1);
            }
        }
    }
    return shuffles;
}

// Writes the low `kSize` bytes of each lane, the highest first; lanes whose bit is set in `isShort` give two only.
template <size_t kSize>
HWY_INLINE void writeCodes(Pixels codes, uint64_t isShort, uint8_t* out)
{
#if HWY_TARGET == HWY_SCALAR
    const size_t size = isShort != 0 ? kShortCodeBytes : kSize;
    // Moves the code to the top of the word, so that its highest byte goes out first. Four bytes
    // are written whatever the size.
    const uint32_t code = hn::GetLane(codes) << 8 * (kPixelBytes - size);
    for (size_t byte = 0; byte < kPixelBytes; ++byte) {
        out[byte] = static_cast<uint8_t>(code >> 8 * (kPixelBytes - 1 - byte));
    }
#else
    static constexpr std::array<Shuffle, 1 << kBlockPixels> kShuffles = packingShuffles<kSize>();
    const hn::Full128<uint8_t> block;
    HWY_ALIGN uint32_t lanes[kLanes];
    hn::Store(codes, kPixels, lanes);
    for (size_t lane = 0; lane < kLanes; lane += kBlockPixels) {
        const auto shortInBlock = isShort >> lane & (kShuffles.size() - 1);
        const auto bytes = hn::BitCast(block, hn::Load(hn::Full128<uint32_t>(), lanes + lane));
        hn::StoreU(hn::TableLookupBytes(bytes, hn::LoadU(block, kShuffles[shortInBlock].data())), block, out);
        // Each store is 16 bytes wide, but the next begins where this block's codes end and
        // overwrites the filler. With kSize 4 and two short codes, the step is 12.
        out += kBlockPixels * kSize - (kSize - kShortCodeBytes) * std::popcount(shortInBlock);
    }
#endif
}

// The `bits` highest bits of a channel.
HWY_INLINE Pixels channelOf(Pixels pixels, const PixelLayout& layout, size_t channel, int bits)
{
    return hn::ShiftRightSame(pixels, 8 * layout.positions[channel] + 8 - bits) & splat((1U << bits) - 1);
}

HWY_INLINE Pixels append(Pixels code, Pixels field, int bits)
{
    return hn::ShiftLeftSame(code, bits) | field;
}

struct Codes {
    Pixels values;
    uint64_t isShort; // a bit to a lane
};

// R, G, B, or K, C, M, Y.
HWY_INLINE Codes taosCodes(Pixels pixels, const PixelLayout& layout)
{
    // Black leads in CMYK; in RGB the top byte stays 0 and is not written.
    Pixels code = layout.isRgb ? splat(0) : channelOf(pixels, layout, PixelLayout::kPadOrBlack, 8);
    HWY_UNROLL(3)
    for (size_t channel = 0; channel <= PixelLayout::kBlueOrYellow; ++channel) {
        code = append(code, channelOf(pixels, layout, channel, 8), 8);
    }
    return {code, 0};
}

// The long form is a 0 bit and the channels; the short form a 1 bit and their differences from the seed pixel. Blue
// and yellow lose bit 0 before the subtraction, or the printer's picture would drift from ours row by row.
HWY_INLINE Codes bertCodes(Pixels pixels, Pixels seed, const PixelLayout& layout)
{
    constexpr int kValueBits[] = {8, 8, 7, 8};
    constexpr int kRgbDifferenceBits[] = {5, 5, 5, 0};
    constexpr int kCmykDifferenceBits[] = {4, 4, 3, 4};

    Pixels longForm = splat(0);
    // This 1 is pushed up to bit 15 by the 15 difference bits of either layout.
    Pixels shortForm = splat(1);
    Pixels overflow = splat(0);
    const size_t channelCount = layout.channelCount();
    HWY_UNROLL(4)
    for (size_t channel = 0; channel < channelCount; ++channel) {
        const int bits = (layout.isRgb ? kRgbDifferenceBits : kCmykDifferenceBits)[channel];
        const Pixels value = channelOf(pixels, layout, channel, kValueBits[channel]);
        const Pixels difference = value - channelOf(seed, layout, channel, kValueBits[channel]);
        longForm = append(longForm, value, kValueBits[channel]);
        shortForm = append(shortForm, difference & splat((1U << bits) - 1), bits);
        // Adding half the range makes every difference that fits non-negative and below 2^bits, so
        // the shift leaves 0. With 5 bits, -16 to 15 pass; 16 gives 32 >> 5 = 1, and -17 wraps
        // round to a huge value.
        overflow = overflow | hn::ShiftRightSame(difference + splat(1U << (bits - 1)), bits);
    }
    // The second byte of a short form is never 0.
    const auto isShort = hn::AndNot((shortForm & splat(0xFF)) == splat(0), overflow == splat(0));
    // RGB differences of 1, -1 and 2 give 0x87E2. A pixel equal to its seed would give 0x8000, so
    // it takes the long form.
    return {hn::IfThenElse(isShort, shortForm, longForm), bitsOf(kPixels, isShort)};
}

// Writes the first `count` pixels of one vector.
template <const PixelLayout& kLayout, PixelCoding kCoding>
HWY_INLINE uint8_t* writeVector(const uint8_t* pixels, const uint32_t* seed, size_t count, uint8_t* out)
{
    constexpr size_t kSize = kLayout.channelCount();
    const Codes codes = kCoding == PixelCoding::Bert
                            ? bertCodes(loadPixels(pixels, 0), hn::LoadU(kPixels, seed), kLayout)
                            : taosCodes(loadPixels(pixels, 0), kLayout);
    writeCodes<kSize>(codes.values, codes.isShort, out);
    // Lanes from `count` on are written too, but neither their bytes nor their short flags may
    // move the end.
    return out + count * kSize - (kSize - kShortCodeBytes) * std::popcount(codes.isShort & lowBits(count));
}

template <const PixelLayout& kLayout, PixelCoding kCoding>
uint8_t* writePixels(const uint8_t* pixels, const uint32_t* seed, size_t count, size_t available, uint8_t* out)
{
    // One vector's stores reach at most kLanes * kPixelBytes past `out`, even if little of that is
    // data.
    static_assert(kLanes * kPixelBytes <= kOvershoot);
    size_t x = 0;
    // The last vector may read pixels and seeds beyond `count`, as long as they lie within
    // `available`. With 8 lanes and a count of 10, it is read in place if 16 are available, but
    // not if 12 are.
    for (; x < count && x + kLanes <= available; x += kLanes) {
        out = writeVector<kLayout, kCoding>(pixels + x * kPixelBytes, seed + x, std::min(count - x, kLanes), out);
    }
    if (x < count) {
        std::array<uint8_t, kLanes * kPixelBytes> lastPixels{};
        std::array<uint32_t, kLanes> lastSeed{};
        std::copy_n(pixels + x * kPixelBytes, (count - x) * kPixelBytes, lastPixels.begin());
        std::copy_n(seed + x, count - x, lastSeed.begin());
        out = writeVector<kLayout, kCoding>(lastPixels.data(), lastSeed.data(), count - x, out);
    }
    return out;
}

// Layouts are told apart by address, and the last in the list is taken without a test. The caller
// must therefore pass one of the listed objects itself, not a copy.
template <const PixelLayout& kLayout, const PixelLayout&... kOthers>
PixelWriter writerAmong(const PixelLayout& layout, PixelCoding coding)
{
    if constexpr (sizeof...(kOthers) > 0) {
        if (&layout != &kLayout) {
            return writerAmong<kOthers...>(layout, coding);
        }
    }
    return coding == PixelCoding::Bert ? writePixels<kLayout, PixelCoding::Bert>
                                       : writePixels<kLayout, PixelCoding::Taos>;
}

PixelWriter pixelWriterFor(const PixelLayout& layout, PixelCoding coding)
{
    return writerAmong<kLayoutBGRX, kLayoutXRGB, kLayoutCMYK, kLayoutKCMY>(layout, coding);
}

} // namespace
} // namespace quorel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quorel {

HWY_EXPORT(maskPixels);
HWY_EXPORT(widenPixels);
HWY_EXPORT(scanRow);
HWY_EXPORT(pixelWriterFor);

void maskPixels(const uint8_t* row, size_t width, uint32_t mask, uint32_t* out)
{
    HWY_DYNAMIC_DISPATCH(maskPixels)(row, width, mask, out);
}

void widenPixels(const uint8_t* row, size_t width, size_t firstByte, uint32_t mask, uint32_t* out)
{
    HWY_DYNAMIC_DISPATCH(widenPixels)(row, width, firstByte, mask, out);
}

void scanRow(const uint8_t* row, const uint32_t* seed, size_t width, RowScan& scan)
{
    HWY_DYNAMIC_DISPATCH(scanRow)(row, seed, width, scan);
}

PixelWriter pixelWriterFor(const PixelLayout& layout, PixelCoding coding)
{
    // The pointer returned already belongs to the chosen target, so calls through it need no
    // further dispatch.
    return HWY_DYNAMIC_DISPATCH(pixelWriterFor)(layout, coding);
}

} // namespace quorel
#endif
