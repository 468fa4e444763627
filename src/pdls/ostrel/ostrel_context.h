#pragma once

#include "config/model/raster_transfer_info.h"
#include "pdls/pdl_context.h"

#include <memory>
#include <string_view>

namespace quorel {

// The letters of an industrial image's inks, in plane order. Empty for a number of planes that the printers lack.
std::string_view inksOfPlanes(uint32_t planeCount);

// Rows are sent in whole 32-bit words.
constexpr int64_t packedWidthOf(uint32_t width)
{
    return (int64_t{width} + 31) / 32 * 32;
}

// Writes the pixels of an industrial image, which is one raster block. Rows are collected in groups of 32, and a
// group leaves as one uncompressed block for each plane.
class COstrelContext : public IPDLContext {
public:
    using _TOstrelContextConfig = _IPDLContextConfig;

    bool StartJob(const _IPDLContextConfig& config) override { return keep(config); }
    bool StartPage(const _IPDLContextConfig& config) override { return keep(config); }

    // Writes nothing. False unless the format has four to six planes, all of 1 bit and one resolution.
    bool StartRaster(const _TRasterTransferInfo& block);
    // A whole row: its planes one after the other, each of (width + 7) / 8 bytes.
    bool SendRowPlane(const uint8_t* row, uint32_t planeCount);
    // Sends the last rows of an image that stopped short or announced no height.
    bool EndRaster(bool lastOfPage);

    // No part of the industrial language: the driver calls none of these.
    bool SendBlankBlockRows(uint32_t rows);
    bool SendMediaType(int32_t type);
    bool SendMediaSource(int32_t source);
    bool SendPageSizeCode(int32_t code);
    bool SendFormFeed();

private:
    struct Image {
        std::string_view inks; // empty between images
        uint32_t width = 0;
        uint32_t rows = 0; // as announced; 0 when not
        bool sizeIsThePages = false;
        uint64_t rowsReceived = 0;
        uint32_t rowsInBlock = 0;
        uint32_t firstRow = 0;             // of the group that is being collected
        std::unique_ptr<uint8_t[]> blocks; // for each plane, room for a header and a group of packed rows

        uint32_t planeCount() const { return static_cast<uint32_t>(inks.size()); }
        size_t planeBytes() const { return (size_t{width} + 7) / 8; }
        size_t packedBytes() const { return packedWidthOf(width) / 8; }
        size_t blockBytes(uint32_t rowCount) const;
        uint8_t* blockOf(uint32_t plane) const;
    };

    bool keep(const _IPDLContextConfig& config);
    void logOddSizes() const;
    void sendGroup();
    // `block` begins with room for the header.
    bool SendPlaneBlock(uint32_t firstRow, uint8_t rows, uint8_t planeId, std::span<uint8_t> block);

    _IPDLContextConfig m_config;
    Image m_image;
};

} // namespace quorel
