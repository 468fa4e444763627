/*
 * Encodes a row as commands that skip bytes equal to the seed row's and replace those that differ.
 * CompressRow writes the whole row first and then tests the ratio limit. Only a row that passes
 * may be copied into the seed, so that order must stay.
 */
#include "compression/delta_compressor.h"

#include "compression/simd/byte_scans.h"

#include <algorithm>
#include <cstring>

namespace quorel {
namespace {

// A command byte holds the number of bytes to replace, less one, above five bits of offset.
constexpr size_t kMostReplaced = 8;
constexpr int kCountShift = 5;
constexpr size_t kOffsetGoesOn = 31;
constexpr size_t kOffsetByteGoesOn = 255;

// Offset 300 with count 3 gives 95 (2 << 5 | 31), then 255 and 14, as 31 + 255 + 14 = 300. An
// offset of exactly 31 still needs a byte of 0, because a field of 31 announces more.
uint8_t* putCommand(uint8_t* out, size_t offset, size_t count)
{
    *out++ = static_cast<uint8_t>((count - 1) << kCountShift | std::min(offset, kOffsetGoesOn));
    if (offset >= kOffsetGoesOn) {
        for (offset -= kOffsetGoesOn; offset >= kOffsetByteGoesOn; offset -= kOffsetByteGoesOn) {
            *out++ = kOffsetByteGoesOn;
        }
        *out++ = static_cast<uint8_t>(offset);
    }
    return out;
}

} // namespace

SeedRows makeSeedRows(const RowGeometry& geometry, uint8_t fill)
{
    SeedRows rows;
    for (const RowGeometry::Plane& plane : geometry.planes()) {
        rows.emplace_back(plane.bytes, fill);
    }
    return rows;
}

ICompressor::RowResult CDeltaCompressor::CompressRow(std::span<const uint8_t> row, uint32_t plane)
{
    uint8_t* const seed = (*m_ppSeedRows)[plane].data();
    uint8_t* out = m_pOutputBuffer.data();
    size_t done = 0;
    forEachChange(row, seed, [&](size_t begin, size_t end) {
        // A change of 20 bytes at offset 10 becomes the commands (10, 8), (0, 8) and (0, 4), since
        // after the first one begin equals done.
        do {
            const size_t count = std::min(end - begin, kMostReplaced);
            out = putCommand(out, begin - done, count);
            std::memcpy(out, &row[begin], count);
            out += count;
            done = begin += count;
        } while (begin < end);
    });

    const std::span<const uint8_t> encoded(m_pOutputBuffer.data(), out);
    // The limit rounds down and can be 0, as for a row of one byte at 50 percent, so without the
    // first test an empty encoding would be abandoned.
    if (!encoded.empty() && reachesLimit(encoded.size(), row.size())) {
        return abandon(TCompressionMethod::Delta);
    }
    if (m_bUpdateSeedRows) {
        std::copy_n(row.data(), done, seed);
    }
    return offer(encoded, TCompressionMethod::Delta);
}

bool CDeltaCompressor::End()
{
    // The pointer may name the caller's rows, which are only let go here; the object's own are
    // freed.
    m_ppSeedRows = nullptr;
    m_ownSeedRows = SeedRows();
    return RowCompressor::End();
}

bool CDeltaCompressor::setUp(const Block& block, const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const _TDeltaCompressorData*>(data);
    if (record == nullptr || !setUpOutput(block, *record)) {
        return false;
    }
    m_bUpdateSeedRows = record->pSeedRows == nullptr || record->updateSeedRows;
    m_ppSeedRows = record->pSeedRows != nullptr ? record->pSeedRows : &m_ownSeedRows;
    if (m_bUpdateSeedRows) {
        *m_ppSeedRows = makeSeedRows(block.geometry, record->seedRowFill);
    }
    return true;
}

} // namespace quorel
