/*
 * Finds the compressor for a format's method and hands it over initialised. One table links each
 * method to an instance of the make template, which fills the set-up record, creates the object
 * and calls Init. Both public functions search that table, so they agree on which methods have a
 * compressor.
 */
#include "compression/compressor_factory.h"

#include "compression/byte/adaptative_compressor.h"
#include "compression/byte/delta_compressor.h"
#include "compression/byte/rle_compressor.h"
#include "compression/byte/tiff_compressor.h"
#include "compression/pixel/kovra_compressor.h"
#include "compression/pixel/pixel_compressor.h"

#include <algorithm>

namespace quorel {
namespace {

// A record gets those of the settings that it has a field for; its other fields keep their defaults.
template <typename Compressor, typename Record>
std::unique_ptr<ICompressor> make(const CRasterFormat& format, uint32_t totalWidth,
                                  [[maybe_unused]] const CompressorSettings& settings)
{
    Record record;
    // The test is made at compile time, so a record without the field compiles and the setting is
    // dropped silently. Renaming the field in a record would lose the fill without an error.
    if constexpr (requires { record.seedRowFill; }) {
        record.seedRowFill = settings.seedRowFill;
    }
    if constexpr (requires { record.filterLevel; }) {
        record.filterLevel = settings.filterLevel;
    }
    auto compressor = std::make_unique<Compressor>();
    // The record lives only until this function returns, so Init must not keep a pointer to it. A
    // refusal destroys the new object.
    if (!compressor->Init(true, format, totalWidth, &record)) {
        return nullptr;
    }
    return compressor;
}

// The pointer has makeCompressor's own type, so the parameters of make and makeCompressor must
// change together.
struct Maker {
    TCompressionMethod method;
    decltype(&makeCompressor) make;
};

constexpr Maker kMakers[] = {
    {TCompressionMethod::RLE, make<CRLECompressor, CRLECompressor::_TRLECompressorData>},
    {TCompressionMethod::TIFF, make<CTIFFCompressor, CTIFFCompressor::_TTIFFCompressorData>},
    {TCompressionMethod::Delta, make<CDeltaCompressor, CDeltaCompressor::_TDeltaCompressorData>},
    {TCompressionMethod::Adaptative, make<CAdaptativeCompressor, CAdaptativeCompressor::_TAdaptativeCompressorData>},
    {TCompressionMethod::Bert, make<CBertCompressor, CBertCompressor::_TBertCompressorData>},
    {TCompressionMethod::Kovra, make<CKovraCompressor, CKovraCompressor::_TKovraCompressorData>},
    {TCompressionMethod::Taos, make<CTaosCompressor, CTaosCompressor::_TTaosCompressorData>},
    {TCompressionMethod::Kovra2, make<CKovra2Compressor, CKovra2Compressor::_TKovra2CompressorData>},
};

const Maker* makerOf(TCompressionMethod method)
{
    const Maker* maker = std::ranges::find(kMakers, method, &Maker::method);
    return maker != std::end(kMakers) ? maker : nullptr;
}

} // namespace

bool hasCompressor(TCompressionMethod method)
{
    // True does not promise that Init will accept the format or the width.
    return makerOf(method) != nullptr;
}

std::unique_ptr<ICompressor> makeCompressor(const CRasterFormat& format, uint32_t totalWidth,
                                            const CompressorSettings& settings)
{
    const Maker* maker = makerOf(format.compression.method);
    return maker != nullptr ? maker->make(format, totalWidth, settings) : nullptr;
}

} // namespace quorel
