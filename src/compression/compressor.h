#pragma once

#include "config/model/raster_format.h"

#include <cstdint>
#include <span>

namespace quorel {

// Encodes the plane rows of one raster block: Init, then for each plane row CompressRow and as many
// GetCompressedRow as it reports, then the rows that are still waiting, then End. A compressor logs nothing, and
// allocates only in Init, which alone may throw.
class ICompressor {
public:
    // Base of the set-up records. Init copies what it needs, but keeps any buffers that the record names.
    struct _ICompressorData {
        virtual ~_ICompressorData() = default;
    };

    struct RowResult {
        bool abandoned;                       // the row reached the ratio limit and is not offered
        int numCompressedAvailableRows;       // may now be fetched
        TCompressionMethod compressionMethod; // the encoding that the printer will see
    };

    ICompressor() = default;
    ICompressor(const ICompressor&) = delete;
    ICompressor& operator=(const ICompressor&) = delete;
    virtual ~ICompressor() = default;

    virtual uint32_t GetMaxCompressedSize(uint32_t inputBytes) const = 0;

    // `totalWidth` is RowGeometry::totalWidth, and `data` the record of the compressor's own class. False for a
    // format or a size that the class cannot take, and when `compress` is false. When memory runs out, it throws
    // std::bad_alloc, holding nothing.
    virtual bool Init(bool compress, const CRasterFormat& format, uint32_t totalWidth,
                      const _ICompressorData* data) = 0;

    // The row may lie in read-only memory at any alignment; nothing outside it is touched.
    virtual RowResult CompressRow(std::span<const uint8_t> row, uint32_t plane) = 0;

    // Valid until the next CompressRow, GetCompressedRow or End. An empty row is a row like any other.
    virtual std::span<const uint8_t> GetCompressedRow() = 0;

    virtual int GetNumCompressedAvailableRows() const = 0;

    // Frees the buffers. Always true.
    virtual bool End() = 0;
};

} // namespace quorel
