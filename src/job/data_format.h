#pragma once

#include "job/job_result.h"

#include <cstdint>

namespace quorel {

class RasterDataProxy;

// Takes the raster blocks of a page and their rows.
class DataFormat : public interceptor::DataFormat {
public:
    // `palette` may be null.
    virtual JobResultCode RasterStart(const char* rasterFormat, const char* palette, uint32_t offX, uint32_t offY,
                                      uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY) = 0;
    // The driver hears of it only when the next block starts or the page ends: it must know which of the two it is.
    virtual JobResultCode RasterEnd() = 0;
    virtual JobResultCode RasterData(const void* row) = 0;
    // Ends in the driver whatever is open there.
    virtual JobResultCode CloseRasterBlock(bool lastOfPage) = 0;

    RasterDataProxy* m_pRasterDataProxy = nullptr;

protected:
    uint64_t m_firstOffsetX = 0; // of the page's first block, in dots at the page's resolution

    // The current block, as the driver was told of it.
    uint32_t m_srcX = 0, m_srcY = 0, m_dstX = 0, m_dstY = 0;
    uint32_t m_planeHRes = 0, m_planeVRes = 0; // the lowest of its format
    uint64_t m_rowsReceived = 0;
};

} // namespace quorel
