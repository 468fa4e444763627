/*
 * Encodes a row as pairs of a count byte and a value. A scan reports the runs of equal bytes from
 * left to right, the bytes skipped between them become pairs of their own, and the result is then
 * offered or abandoned by its size.
 */
#include "compression/rle_compressor.h"

#include "compression/simd/byte_scans.h"

namespace quorel {
namespace {

constexpr size_t kPairSize = 2;
constexpr size_t kLongestRun = 256;

uint8_t* putPair(uint8_t* out, size_t length, uint8_t value)
{
    out[0] = static_cast<uint8_t>(length - 1);
    out[1] = value;
    return out + kPairSize;
}

// Needs a length of at least 1, since the stored count is one less. A run of 600 is stored as 255,
// 255 and 87, and one of 512 as just two full pairs.
uint8_t* putRun(uint8_t* out, size_t length, uint8_t value)
{
    for (; length > kLongestRun; length -= kLongestRun) {
        out = putPair(out, kLongestRun, value);
    }
    return putPair(out, length, value);
}

uint8_t* putSingles(uint8_t* out, std::span<const uint8_t> row, size_t begin, size_t end)
{
    for (size_t at = begin; at < end; ++at) {
        out = putPair(out, 1, row[at]);
    }
    return out;
}

} // namespace

ICompressor::RowResult CRLECompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    uint8_t* out = m_pOutputBuffer.data();
    size_t done = 0;
    forEachRun<2>(row, [&](size_t begin, size_t end) {
        out = putSingles(out, row, done, begin);
        out = putRun(out, end - begin, row[begin]);
        done = end;
    });
    out = putSingles(out, row, done, row.size());

    const std::span<const uint8_t> encoded(m_pOutputBuffer.data(), out);
    // An empty row has no last pair to look at, and its 0 bytes would reach whatever limit is set.
    if (!encoded.empty()) {
        // The last pair counts towards the limit only when it is full.
        const bool lastIsFull = encoded.last(kPairSize).front() == kLongestRun - 1;
        if (reachesLimit(encoded.size() - (lastIsFull ? 0 : kPairSize), row.size())) {
            return abandon(TCompressionMethod::RLE);
        }
    }
    return offer(encoded, TCompressionMethod::RLE);
}

} // namespace quorel
