#include "compression/adaptative_compressor.h"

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
    uint8_t* const seed = m_ppSeedRows[plane].data();
    RowResult result = offer({seed, row.size()}, TCompressionMethod::Unencoded);
    for (ICompressor* member :
         std::initializer_list<ICompressor*>{&m_tiffCompressor, &m_rleCompressor, &m_deltaCompressor}) {
        if (const RowResult attempt = member->CompressRow(row, plane); !attempt.abandoned) {
            result = offer(member->GetCompressedRow(), attempt.compressionMethod);
            break;
        }
    }
    std::ranges::copy(row, seed);
    return result;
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
