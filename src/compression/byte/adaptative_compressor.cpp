#include "compression/byte/adaptative_compressor.h"

#include "compression/simd/byte_kernels.h"

#include <algorithm>

namespace quorel {
namespace {

// In percent of a row's bytes.
constexpr uint32_t kTiffLimit = 13;
constexpr uint32_t kRleLimit = 25;
constexpr uint32_t kDeltaLimit = 100;

} // namespace

ICompressor::RowResult CAdaptativeCompressor::CompressRow(std::span<const uint8_t> row, uint32_t plane)
{
    const bool flat = isFlat(row);
    const RowResult result = choose(row, plane, flat);

    // Blank paper is one flat row after another, and those need no copying.
    std::vector<uint8_t>& seed = m_ppSeedRows[plane];
    LastRow& last = m_lastRows[plane];
    if (!flat || !last.flat || (!row.empty() && row.front() != seed.front())) {
        std::copy_n(row.data(), row.size(), seed.data());
    }
    last = {result.compressionMethod, flat && row.size() == seed.size()};
    return result;
}

// A member is not tried when a count shows that it must fail. Neighbouring rows are alike, so the count is not worth
// making for the member that took the last one.
ICompressor::RowResult CAdaptativeCompressor::choose(std::span<const uint8_t> row, uint32_t plane, bool flat)
{
    const TCompressionMethod last = m_lastRows[plane].method;
    const LeastSizes limits{m_tiffCompressor.limitFor(row.size()), m_rleCompressor.limitFor(row.size())};
    const LeastSizes least = flat || last == TCompressionMethod::TIFF ? LeastSizes() : leastRunSizes(row, limits);
    const auto takes = [&](auto& member, size_t leastSize) {
        return !member.reachesLimit(leastSize, row.size()) && !member.CompressRow(row, plane).abandoned;
    };

    if (flat ? !m_tiffCompressor.compressFlatRow(row).abandoned : takes(m_tiffCompressor, least.packBits)) {
        return offer(m_tiffCompressor.GetCompressedRow(), TCompressionMethod::TIFF);
    }
    if (takes(m_rleCompressor, least.runLength)) {
        return offer(m_rleCompressor.GetCompressedRow(), TCompressionMethod::RLE);
    }
    const uint8_t* const seed = m_ppSeedRows[plane].data();
    if (takes(m_deltaCompressor, last == TCompressionMethod::Delta ? 0 : leastDeltaSize(row, seed))) {
        return offer(m_deltaCompressor.GetCompressedRow(), TCompressionMethod::Delta);
    }
    // The seed row is about to become a copy of this one.
    return offer({seed, row.size()}, TCompressionMethod::Unencoded);
}

bool CAdaptativeCompressor::End()
{
    m_tiffCompressor.End();
    m_rleCompressor.End();
    m_deltaCompressor.End();
    m_ppSeedRows = SeedRows();
    m_lastRows = std::vector<LastRow>();
    return ByteCompressor::End();
}

bool CAdaptativeCompressor::setUpBlock(const Block& block, const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const _TAdaptativeCompressorData*>(data);
    const SetUpData ownBufferAndNoLimit;
    if (record == nullptr || !ByteCompressor::setUpBlock(block, &ownBufferAndNoLimit)) {
        return false;
    }
    m_ppSeedRows = makeSeedRows(block.geometry, record->seedRowFill);
    m_lastRows.resize(m_ppSeedRows.size());

    const auto initMember = [&](ICompressor& member, SetUpData&& memberData, uint32_t ratioLimit) {
        memberData.ratioLimit = ratioLimit;
        memberData.pOutputBuffer = m_pOutputBuffer;
        return member.Init(true, block.format, block.totalWidth, &memberData);
    };
    CDeltaCompressor::_TDeltaCompressorData deltaData;
    deltaData.pSeedRows = &m_ppSeedRows;
    deltaData.updateSeedRows = false;
    return initMember(m_tiffCompressor, CTIFFCompressor::_TTIFFCompressorData(), kTiffLimit) &&
           initMember(m_rleCompressor, CRLECompressor::_TRLECompressorData(), kRleLimit) &&
           initMember(m_deltaCompressor, std::move(deltaData), kDeltaLimit);
}

} // namespace quorel
