#pragma once

#include "config/model/raster_transfer_info.h"
#include "config/model/row_geometry.h"
#include "job/data_format.h"
#include "job/padded_row.h"

#include <memory>

namespace quorel {

// Takes a block one row at a time.
class ROWS final : public DataFormat {
public:
    JobResultCode RasterStart(const char* rasterFormat, const char* palette, uint32_t offX, uint32_t offY,
                              uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY) override;
    JobResultCode RasterEnd() override;
    JobResultCode RasterData(const void* row) override;
    JobResultCode CloseRasterBlock(bool lastOfPage) override;

private:
    // What the driver has had of the page. A refused block does not count.
    enum class DriverState { NoBlockYet, BlockOpen, BlockEnded };

    JobResultCode checkOffsets(const _TRasterTransferInfo& block) const;
    JobResultCode openBlock(_TRasterTransferInfo& block, const CRasterFormat& printerFormat, uint32_t callerSrcX);
    void sendRow(const uint8_t* row);

    DriverState m_driverState = DriverState::NoBlockYet;
    uint64_t m_rowLimit = 0; // 0 for a block of unknown height
    RowGeometry m_geometry;  // of the rows that the driver gets
    uint32_t m_callerSrcX = 0;
    std::unique_ptr<PaddedRow> m_pPaddedRow; // while the block is tail-gated
};

} // namespace quorel
