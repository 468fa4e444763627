// @Block METHOD LETTERS WIDTH SEED-FILL FILTER-LEVEL INSTRUCTION-SET BITS ALIGNMENT [planar]    first
// @Rows
#include "compression/compressor_factory.h"
#include "compression/plain_ernie_filter.h"
#include "config/model/row_geometry.h"
#include "fuzz/script.h"
#include "fuzz/targets.h"
#include "support/raster_formats.h"

#include <hwy/targets.h>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using Rows = std::vector<Bytes>;

// The row and block limits work together in paint(): rows of up to 3,750 bytes may number 40,
// while rows of 70,000 bytes stop at 150,000 / 70,000 = 2.
constexpr size_t kMostRows = 40;
constexpr size_t kMostRowBytes = 70'000;
constexpr size_t kMostBlockBytes = 150'000;

// One of those that this processor has, down to the one without vector instructions.
void chooseInstructionSet(uint32_t number)
{
    // Static, because SetSupportedTargetsForTest() also narrows what this query returns. The list
    // has to be taken before the first choice, or later inputs would find only the target chosen
    // then.
    static const std::vector<int64_t> kTargets = hwy::SupportedAndGeneratedTargets();
    hwy::SetSupportedTargetsForTest(kTargets[number % kTargets.size()]);
}

Rows paint(std::span<const Statement> statements, size_t rowBytes, uint8_t blank)
{
    const size_t mostRows = std::min(kMostRows, kMostBlockBytes / rowBytes);
    Rows rows;
    // One buffer serves all statements, and each painted state of it is copied into the result.
    Bytes row(rowBytes, blank);
    for (const Statement& statement : statements) {
        for (uint32_t number = 0; number < statement.number(0) && rows.size() < mostRows; ++number) {
            paintRow(statement, number, blank, row);
            rows.push_back(row);
        }
    }
    return rows;
}

// What is left of whole pixels: the bits that the method carries, smoothed by the plain filter.
Rows carriedPartOf(const Rows& rows, std::string_view letters, TCompressionMethod method, uint32_t filterLevel)
{
    // Takes the first format in which the letters occur as an unbroken run. They must occur in
    // one, since the result is dereferenced at once.
    const PlainFormat& format = *std::ranges::find_if(
        kPlainFormats, [&](const PlainFormat& each) { return each.letters.find(letters) != std::string_view::npos; });
    const bool bert = method == Bert || method == Kovra;
    std::vector<Pixels> lines;
    for (const Bytes& row : rows) {
        Pixels line(row.size() / letters.size());
        for (size_t i = 0; i < row.size(); ++i) {
            // Puts each byte where its letter stands in the format's pixel. With three letters
            // found at position 1, byte 4 belongs to pixel 1 and is shifted by 8 * (1 + 1) = 16
            // bits.
            line[i / letters.size()] |= uint32_t{row[i]} << 8 * (format.letters.find(letters) + i % letters.size());
        }
        lines.push_back(masked(line, format.mask(bert)));
    }

    // Bert and Taos get level 0 here, whatever level the script names.
    const bool filters = method == Kovra || method == Kovra2;
    Rows carried;
    for (const Pixels& line : PlainErnieFilter(format, bert, filters ? filterLevel : 0).filter(lines)) {
        carried.push_back(rowOf(line, format, letters));
    }
    return carried;
}

Rows compressAndDecode(const Rows& rows, ICompressor& compressor, const RowGeometry& geometry, std::string_view letters,
                       uint8_t seedRowFill)
{
    std::vector<RowDecoder> decoders;
    for (const RowGeometry::Plane& plane : geometry.planes()) {
        // Each plane has a decoder of its own, sized to that plane's bytes, so the rows of
        // different planes do not mix.
        decoders.emplace_back(plane.bytes, seedRowFill, letters);
    }
    Rows decoded;
    // Counts over all calls of fetch(), because the compressor may release rows in other numbers
    // than it takes them. With three planes, fetches 0, 1 and 2 build one row and fetch 3 opens
    // the next.
    size_t fetched = 0;
    TCompressionMethod method = Unencoded;
    const auto fetch = [&](int count) {
        for (; count > 0; --count) {
            const size_t plane = fetched++ % decoders.size();
            // Plane 0 opens a new row and the other planes append to it, so the result has the
            // layout of the rows sent.
            Bytes& row = plane == 0 ? decoded.emplace_back() : decoded.back();
            const Bytes& bytes = decoders[plane].decode(method, compressor.GetCompressedRow());
            row.insert(row.end(), bytes.begin(), bytes.end());
        }
    };

    for (const Bytes& row : rows) {
        for (uint32_t number = 0; number < geometry.planeCount(); ++number) {
            // A block of the heap to itself, so that a byte too many is a byte outside it.
            const auto part = std::span(row).subspan(geometry.plane(number).offset, geometry.plane(number).bytes);
            const Bytes plane(part.begin(), part.end());
            const ICompressor::RowResult result = compressor.CompressRow(plane, number);
            // Kept outside the loop because the last fetch, after all rows are in, still needs the
            // method that was reported last.
            method = result.compressionMethod;
            fetch(result.numCompressedAvailableRows);
        }
    }
    // Collects the rows that are still available after the last input row. This comes before
    // End(), and without it a compressor that holds rows back would seem to lose them.
    fetch(compressor.GetNumCompressedAvailableRows());
    compressor.End();
    return decoded;
}

} // namespace

// Sends the rows of one script through a compressor, decodes its output and compares the two. The
// result is false when the script gives no usable block, or no rows.
bool fuzzCompression(std::string_view input)
{
    const std::vector<Statement> script = readScript(input);
    if (script.empty()) {
        return false;
    }
    const Statement& block = script.front();
    const TCompressionMethod method = findKeyword(kCompressionMethodKeywords, block.word(0)).value_or(Unencoded);
    const std::string_view letters = block.word(1);
    // The cast keeps the low eight bits, so a seed fill of 300 becomes 44.
    const CompressorSettings settings{static_cast<uint8_t>(block.number(3)), block.number(4)};
    const TPlanar planar = block.has("planar") ? TPlanar::Planar : TPlanar::Interleaved;
    CRasterFormat format = rasterFormat(letters, static_cast<uint8_t>(block.number(6)), planar, method, 600);
    // Set before the geometry is derived, which reads the format.
    format.alignment = block.number(7);

    const std::optional<RowGeometry> geometry = RowGeometry::of(format, block.number(2));
    // The bound on the row size also guarantees that paint() has room for at least two rows.
    if (!geometry || format.GetBitsPerPixel() == 0 || geometry->rowBytes() > kMostRowBytes) {
        return false;
    }
    // Chosen before the compressor is made, so that its construction and its rows run under the
    // same choice.
    chooseInstructionSet(block.number(5));
    const std::unique_ptr<ICompressor> compressor = makeCompressor(format, geometry->totalWidth(), settings);
    if (compressor == nullptr) {
        return false;
    }

    const Rows rows = paint(std::span(script).subspan(1), geometry->rowBytes(), format.GetBlankByte());
    // These methods may drop bits of a pixel or smooth it, so their output is compared with what
    // carriedPartOf() predicts. For the others the rows must come back byte for byte.
    const bool takesPixels = method == Bert || method == Taos || method == Kovra || method == Kovra2;
    promise(compressAndDecode(rows, *compressor, *geometry, letters, settings.seedRowFill) ==
                (takesPixels ? carriedPartOf(rows, letters, method, settings.filterLevel) : rows),
            "the rows decode to what was sent");
    return !rows.empty();
}

} // namespace quorel::test
