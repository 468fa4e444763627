/*
 * Encodes a row as the stretches in which it differs from the seed row of its plane. CompressRow
 * takes these stretches from a scan and writes a command and the new bytes for each. The seed rows
 * belong to the object or to the caller, which setUpBlock settles before the first row. An
 * abandoned row must leave them unchanged, because the next row is encoded against them.
 */
#include "compression/byte/delta_compressor.h"

#include "compression/simd/byte_kernels.h"

#include <algorithm>

namespace quorel {
namespace {

// An offset equal to kFullOffset already takes the long form, with a chain of one zero byte,
// because that field value means that more follows.
uint8_t* putCommand(uint8_t* out, size_t offset, size_t count)
{
    const size_t countField = (count - 1) << kCountShift;
    if (offset < kFullOffset) [[likely]] {
        *out = static_cast<uint8_t>(countField | offset);
        return out + 1;
    }
    *out++ = static_cast<uint8_t>(countField | kFullOffset);
    return putChain(out, offset - kFullOffset);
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
    // The scan updates the seed most cheaply, but a row that may yet be abandoned must leave it as it is.
    const bool updatesAsItGoes = m_bUpdateSeedRows && !hasLimit();
    Progress progress{0, m_pOutputBuffer.data()};
    auto& [done, out] = progress;
    for (StretchScan scan(StretchScan::Kind::Change, row, seed, updatesAsItGoes); scan.advance(progress);) {
        for (const Stretch change : scan.found()) {
            const size_t count = change.end - change.begin;
            out = putCommand(out, change.begin - done, count);
            out = putBytes<kLongestChange>(out, row, change.begin, count);
            done = change.end;
        }
    }

    const std::span<const uint8_t> encoded(m_pOutputBuffer.data(), out);
    const RowResult result = offerWithinLimit(encoded, encoded.size(), row.size(), TCompressionMethod::Delta);
    // Bytes from done onwards already equal the seed's, so copying up to done is enough; a row
    // equal to its seed copies nothing.
    if (m_bUpdateSeedRows && !updatesAsItGoes && !result.abandoned) {
        std::copy_n(row.data(), done, seed);
    }
    return result;
}

bool CDeltaCompressor::End()
{
    m_ppSeedRows = nullptr;
    m_ownSeedRows = SeedRows();
    return ByteCompressor::End();
}

bool CDeltaCompressor::setUpBlock(const Block& block, const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const _TDeltaCompressorData*>(data);
    if (record == nullptr || !ByteCompressor::setUpBlock(block, record)) {
        return false;
    }
    // Rows of its own are updated whatever the record says, since no caller can reach them to do
    // it.
    m_bUpdateSeedRows = record->pSeedRows == nullptr || record->updateSeedRows;
    m_ppSeedRows = record->pSeedRows != nullptr ? record->pSeedRows : &m_ownSeedRows;
    if (m_bUpdateSeedRows) {
        *m_ppSeedRows = makeSeedRows(block.geometry, record->seedRowFill);
    }
    return true;
}

} // namespace quorel
