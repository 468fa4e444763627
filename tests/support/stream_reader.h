// Turns a job's stream back into pixels, as a printer would. The readers know only the bytes and what the caller says
// of the rasters; they share no code with the writers, and throw std::runtime_error at anything malformed.
#pragma once

#include "config/model/raster_format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

// As a host hands it over: plane after plane.
using PixelRow = std::vector<uint8_t>;

struct PrintedRaster {
    std::vector<PixelRow> rows;
    std::vector<uint32_t> palette{}; // of an indexed RTL raster, as the printer holds it: 0x00BBGGRR
};

struct PrintedPage {
    std::vector<PrintedRaster> rasters;
    std::vector<std::string> previews;

    // Of all its rasters, from the top.
    std::vector<PixelRow> rows() const;
};

struct RasterShape {
    CRasterFormat format;
    uint32_t width; // as sent, in pixels at the format's lowest resolution
};

// One for each raster of the job, in order; the last one also serves all that follow.
using RasterShapes = std::vector<RasterShape>;

using StreamReader = std::vector<PrintedPage> (*)(std::string_view stream, const RasterShapes& shapes);

// A page ends at a form feed or a universal exit; pages without either between them run together.
std::vector<PrintedPage> readPcl3gui(std::string_view stream, const RasterShapes& shapes);
// The language marks no pages: all the images come back as one.
std::vector<PrintedPage> readOstrel(std::string_view stream, const RasterShapes& shapes);

// Follows the switches between PJL, GL/2 and RTL and the palette stack, and checks each raster's width and
// configuration against its shape. A page ends when it is ejected.
std::vector<PrintedPage> readRtl(std::string_view stream, const RasterShapes& shapes);

} // namespace quorel::test
