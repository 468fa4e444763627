#pragma once

#include "compression/compressor.h"
#include "config/model/raster_transfer_info.h"
#include "config/model/row_geometry.h"
#include "pdls/command_text.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorel {

// The number by which PCL3GUI and RTL know a method's encoding.
uint32_t compressionModeOf(TCompressionMethod method);

// How strongly Kovra and Kovra2 smooth a block. Its srcX is not 0.
uint32_t filterLevelOf(const _TRasterTransferInfo& block);

// The way of a block's rows from the host through the compressor to Send, for PCL3GUI and RTL; a language adds the
// commands around them. A *raster* is what the printer sees opened and closed. It holds one block, or with
// DriverFlag::OneRasterBlockPerPage all the blocks of a page.
class RasterContext : public IPDLContext {
public:
    bool StartJob(const _IPDLContextConfig& config) override;
    bool StartPage(const _IPDLContextConfig& config) override;

    // After false, nothing has been written or changed.
    bool StartRaster(const _TRasterTransferInfo& block);
    // Rows beyond those that the block announced are dropped.
    bool SendRowPlane(const uint8_t* row, uint32_t plane);
    // Ends the block if one is open, and the raster unless another block may continue it.
    bool EndRaster(bool lastOfPage);
    // They count as rows of the block, but none is dropped.
    bool SendBlankBlockRows(uint32_t rows);

protected:
    struct Dialect {
        EPDLLanguage language;
        std::string_view rowOpening; // a plane row is this, its length, one of the two letters, and its bytes
        char planeLetter;
        char lastPlaneLetter;
        bool laterBlocksKeepFirstWidth; // else the rows of each block in a raster have that block's own length
        const char* endRasterOperation; // for the log
        const char* blankRowsOperation;
    };

    struct RowPlan {
        uint32_t width = 0;     // pixels taken from each row of the host's; at most srcX
        uint32_t blankLeft = 0; // pixels put in front of them, in a format of one plane
        uint32_t blankRowsAbove = 0;
        uint8_t seedRowFill = 0;
    };

    explicit RasterContext(const Dialect& dialect) : m_dialect(dialect) {}

    // Forgets the page, and drops a raster that is still open.
    virtual void Reset(const _IPDLContextConfig& config);

    // Nothing refuses the block. Its format has planes, and its srcX and horizontal resolutions are not 0.
    virtual std::optional<RowPlan> planRows(const _TRasterTransferInfo& block) const = 0;
    // Nothing when the block has no way to say white.
    virtual std::optional<uint8_t> blankByteOf(const _TRasterTransferInfo& block) const = 0;
    // The commands before the first row of m_rasterTransferInfo, whose rows go out `rowWidth` pixels wide.
    virtual void openRaster(uint32_t rowWidth) = 0;
    // Before every plane row, with the method that has encoded it.
    virtual void announceMethod(TCompressionMethod method) = 0;
    virtual void closeRaster() = 0;
    // After an abort or a refused chunk. Blank rows, of which a host may have announced billions, then stop.
    virtual bool isOutputDiscarded() const { return false; }

    // The configure-raster-data command, and how its descriptions of a component begin: resolutions and levels.
    bool sendRasterDescription(const CommandText& description);
    static void describeComponent(CommandText& description, const _TRasterComponentData& component);

    bool isRasterOpen() const { return m_raster.has_value(); }
    // In openRaster.
    bool isFirstBlockOfPage() const { return m_blockCount == 1; }

    _IPDLContextConfig m_config;
    _TRasterTransferInfo m_rasterTransferInfo;                 // of the last block that started
    std::optional<TCompressionMethod> m_compressionMethodSent; // nothing yet when a raster opens

private:
    struct Raster {
        RowGeometry firstTaken;                     // what was read of the first block's rows; the buffers fit it
        RowGeometry taken;                          // the same for the current block
        std::unique_ptr<ICompressor> m_pCompressor; // none when rows go out as they are
        std::vector<uint8_t> m_pRowBuffer;          // with RowPlan::blankLeft: the host's bytes go to its end
        std::vector<uint8_t> blankRow;              // empty until a block needs it
    };

    bool startFirstBlock(const _TRasterTransferInfo& block, const RowPlan& plan);
    bool startLaterBlock(const _TRasterTransferInfo& block, RowGeometry hostRow);
    void beginBlock(_TRasterTransferInfo&& block);
    void endBlock();

    bool makeBlankRow(Raster& raster, const _TRasterTransferInfo& block) const;
    bool encode(const uint8_t* row, uint32_t plane);
    bool sendCompressedRows(int count);
    bool sendEncoded(Bytes row);

    Dialect m_dialect;
    std::optional<Raster> m_raster;
    bool m_oneBlockPerPage = false;
    bool m_blockOpen = false;
    uint32_t m_blockCount = 0;
    uint32_t m_planeCounter = 0; // of the row that is going out, which may lag behind the host's
    uint32_t m_rowsSent = 0;
};

} // namespace quorel
