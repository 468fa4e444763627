// Each compressor on its own: rows in, encoded rows fetched.
#include "compression/compressor_factory.h"
#include "share_of_memcpy.h"

namespace quorel::bench {
namespace {

using enum TCompressionMethod;

struct Case {
    const char* name;
    Layout layout;
    TCompressionMethod method;
    uint32_t filterLevel;
    double goals[std::size(kPictures)]; // blank, drawing, photo
};

constexpr Case kCases[] = {
    {"RLE", Layout::RGB, RLE, 0, {0.6, 0.4, 0.15}},
    {"TIFF", Layout::RGB, TIFF, 0, {0.6, 0.4, 0.15}},
    {"Delta", Layout::RGB, Delta, 0, {0.6, 0.4, 0.03}},
    {"Adaptative", Layout::RGB, Adaptative, 0, {0.6, 0.25, 0.1}},
    {"Bert", Layout::BGRX, Bert, 0, {0.5, 0.35, 0.06}},
    {"Taos", Layout::BGRX, Taos, 0, {0.5, 0.35, 0.06}},
    {"Kovra:0", Layout::RGB, Kovra, 0, {0.6, 0.25, 0.06}},
    {"Kovra2:0", Layout::RGB, Kovra2, 0, {0.6, 0.25, 0.06}},
    {"Kovra:16", Layout::RGB, Kovra, 16, {0.6, 0.15, 0.04}},
    {"Kovra2:16", Layout::RGB, Kovra2, 16, {0.6, 0.15, 0.04}},
    {"Adaptative", Layout::KCMY, Adaptative, 0, {0.5, 0.07, 0.02}},
};

size_t compressPage(ICompressor& compressor, const Page& page)
{
    size_t bytesOut = 0;
    for (int y = 0; y < kPageHeight; ++y) {
        const std::span<const uint8_t> row = page.row(y);
        uint32_t number = 0;
        for (const RowGeometry::Plane& plane : page.geometry.planes()) {
            const auto result = compressor.CompressRow(row.subspan(plane.offset, plane.bytes), number++);
            for (int i = 0; i < result.numCompressedAvailableRows; ++i) {
                bytesOut += compressor.GetCompressedRow().size();
            }
        }
    }
    return bytesOut;
}

// One compressor serves all rounds, as if the page were repeated down a long sheet.
PageSender senderFor(const Case& what, const Page& page)
{
    CRasterFormat format = page.format;
    format.compression.method = what.method;
    const std::shared_ptr<ICompressor> compressor =
        makeCompressor(format, page.geometry.totalWidth(), {format.GetBlankByte(), what.filterLevel});
    if (!compressor) {
        return {};
    }
    return [compressor, &page] { return compressPage(*compressor, page); };
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Case& what : kCases) {
        for (const Picture picture : kPictures) {
            registerAgainstMemcpy(what.name, picture, what.layout, what.goals[static_cast<size_t>(picture)],
                                  [&what](const Page& page) { return senderFor(what, page); });
        }
    }
    return true;
}();

} // namespace
} // namespace quorel::bench
