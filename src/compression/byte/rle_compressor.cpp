/*
 * Turns a row into pairs of a repeat count and a value. CompressRow writes the bytes before each
 * run that the scan finds as single pairs, then the run, and after the last run whatever is left.
 * An empty row gives an empty encoding, which is offered whatever the limit.
 */
#include "compression/byte/rle_compressor.h"

#include "compression/simd/byte_kernels.h"

namespace quorel {
namespace {

constexpr size_t kPairSize = 2;
constexpr size_t kLongestRun = 256;

uint8_t* putRun(uint8_t* out, size_t length, uint8_t value)
{
    // Dividing length - 1 keeps the last pair at 1 to 256 copies. A run of 600 has 599 repeats:
    // two full pairs, then count 87 for the other 88 bytes.
    const size_t repeats = length - 1;
    out = putPairs(out, repeats / kLongestRun, kLongestRun - 1, value);
    return putPair(out, repeats % kLongestRun, value);
}

// Bytes that differ from their neighbours take a pair each.
inline uint8_t* putSingles(uint8_t* out, std::span<const uint8_t> row, size_t begin, size_t end)
{
    constexpr size_t kStep = kOvershoot / kPairSize;
    uint8_t* const outEnd = out + kPairSize * (end - begin);
    // A step may encode bytes beyond end, which later output overwrites, but it must not read
    // beyond the row.
    for (; begin + kStep <= row.size(); begin += kStep) {
        std::array<uint16_t, kStep> pairs;
        for (size_t i = 0; i < kStep; ++i) {
            pairs[i] = pairOf(0, row[begin + i]);
        }
        std::memcpy(out, pairs.data(), sizeof pairs);
        out += sizeof pairs;
        if (out >= outEnd) {
            return outEnd;
        }
    }
    for (; begin < end; ++begin) {
        out = putPair(out, 0, row[begin]);
    }
    return out;
}

// The last pair counts towards the ratio limit only when it is full.
size_t countedSize(std::span<const uint8_t> encoded)
{
    // With a limit of 50 bytes, an encoding of 50 whose last pair is open counts as 48 and passes,
    // while one of 52 counts as 50 and is abandoned.
    const bool lastIsOpen = !encoded.empty() && encoded.last(kPairSize).front() != kLongestRun - 1;
    return encoded.size() - (lastIsOpen ? kPairSize : 0);
}

} // namespace

ICompressor::RowResult CRLECompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    Progress progress{0, m_pOutputBuffer.data()};
    auto& [done, out] = progress;
    for (StretchScan scan(StretchScan::Kind::RunOfTwo, row); scan.advance(progress);) {
        for (const Stretch run : scan.found()) {
            out = putSingles(out, row, done, run.begin);
            out = putRun(out, run.end - run.begin, row[run.begin]);
            done = run.end;
        }
    }
    out = putSingles(out, row, done, row.size());

    const std::span<const uint8_t> encoded(m_pOutputBuffer.data(), out);
    return offerWithinLimit(encoded, countedSize(encoded), row.size(), TCompressionMethod::RLE);
}

} // namespace quorel
