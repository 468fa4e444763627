#include "compression/adaptative_compressor.h"

#include "compression/simd/byte_scans.h"

#include <algorithm>

namespace quorel {
namespace {

// In percent of a row's bytes.
constexpr uint32_t kTiffLimit = 13;
constexpr uint32_t kRleLimit = 25;
constexpr uint32_t kDeltaLimit = 100;

constexpr int kNotFlat = -1;

} // namespace

ICompressor::RowResult CAdaptativeCompressor::CompressRow(std::span<const uint8_t> row, uint32_t plane)
{
    const size_t runs = countRuns(row);
    const RowResult result = choose(row, plane, runs);

    // Blank paper is one flat row after another, and those need no copying.
    std::vector<uint8_t>& seed = m_ppSeedRows[plane];
    const int flatValue = runs == 1 && row.size() == seed.size() ? row.front() : kNotFlat;
    if (flatValue == kNotFlat || flatValue != m_flatSeedValues[plane]) {
        std::copy_n(row.data(), row.size(), seed.data());
        m_flatSeedValues[plane] = flatValue;
    }
    return result;
}

// A member is not tried when a count shows that it must fail: every run but the last takes at least one byte of
// PackBits, and two of run-length coding.
ICompressor::RowResult CAdaptativeCompressor::choose(std::span<const uint8_t> row, uint32_t plane, size_t runs)
{
    if (runs <= 1 ? !m_tiffCompressor.compressFlatRow(row).abandoned
                  : !m_tiffCompressor.reachesLimit(runs - 1, row.size()) &&
                        !m_tiffCompressor.CompressRow(row, plane).abandoned) {
        return offer(m_tiffCompressor.GetCompressedRow(), TCompressionMethod::TIFF);
    }
    if (!m_rleCompressor.reachesLimit(2 * (runs - 1), row.size()) &&
        !m_rleCompressor.CompressRow(row, plane).abandoned) {
        return offer(m_rleCompressor.GetCompressedRow(), TCompressionMethod::RLE);
    }
    const uint8_t* const seed = m_ppSeedRows[plane].data();
    if (!m_deltaCompressor.reachesLimit(leastDeltaSize(row, seed), row.size()) &&
        !m_deltaCompressor.CompressRow(row, plane).abandoned) {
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
    return RowCompressor::End();
}

bool CAdaptativeCompressor::setUp(const Block& block, const _ICompressorData* data)
{
    const auto* record = dynamic_cast<const _TAdaptativeCompressorData*>(data);
    if (record == nullptr || !setUpOutput(block, {})) {
        return false;
    }
    m_ppSeedRows = makeSeedRows(block.geometry, record->seedRowFill);
    m_flatSeedValues.assign(m_ppSeedRows.size(), record->seedRowFill);

    const auto initMember = [&](ICompressor& member, OutputData&& memberData, uint32_t ratioLimit) {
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
