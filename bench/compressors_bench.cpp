// Each compressor on its own: rows in, encoded rows fetched.
#include "cases.h"
#include "compression/compressor_factory.h"
#include "share_of_memcpy.h"

namespace quorel::bench {
namespace {

// Plane numbers start again at 0 in each row. After each plane, exactly as many encoded rows are
// fetched as CompressRow reports, which may be none, and their sizes add up to the page's output.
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
    // An empty sender tests as false in registerAgainstMemcpy, which then skips the benchmark with
    // an error.
    if (!compressor) {
        return {};
    }
    // The sender shares ownership of the compressor but only refers to the page, which pageOf
    // keeps alive.
    return [compressor, &page] { return compressPage(*compressor, page); };
}

// Initialising this constant does the registering: eleven cases times three pictures give 33
// benchmarks.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Case& what : kCompressorCases) {
        for (const Picture picture : kPictures) {
            registerAgainstMemcpy(std::string("compressor/") + what.name, picture, what.layout, what.goalFor(picture),
                                  [&what](const Page& page) { return senderFor(what, page); });
        }
    }
    return true;
}();

} // namespace
} // namespace quorel::bench
