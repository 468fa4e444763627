/*
 * Checks the pixel encoders Bert and Taos, and Kovra and Kovra2, which put normalizing and
 * filtering in front of them. Short rows are compared with hand-written bytes; painted pictures
 * are compared with a plain filter and encoder whose output is first decoded back to the expected
 * pixels. Blocks go through encodeBlock(), which feeds rows in order, collects those on offer
 * after each call and asks for the remainder at the end. It lays the input against unreadable
 * pages, so a read outside the row stops the test at once.
 */
#include "compression/compressor_factory.h"
#include "compression/pixel/pixel_compressor.h"
#include "pixel_pictures.h"
#include "plain_ernie_filter.h"
#include "support/raster_formats.h"
#include "support/vector_targets.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using Rows = std::vector<Bytes>;

// BGRX words.
constexpr uint32_t kBertWhite = 0xFFFFFE;
// Blue is the low byte. The Bert white differs only in the lowest bit of blue, which that encoding
// does not carry.
constexpr uint32_t kTaosWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xC81020;
constexpr uint32_t kPale = 0xF8FCF0;
constexpr uint32_t kA = 0x102030;
constexpr uint32_t kB = 0x405060;

Pixels operator+(Pixels left, const Pixels& right)
{
    std::ranges::copy(right, std::back_inserter(left));
    return left;
}

// A read-only copy of a row that touches a page which cannot be read, at its start or at its end.
class FencedRow {
public:
    FencedRow(const Bytes& row, bool atTheEnd)
    {
        const size_t page = sysconf(_SC_PAGESIZE);
        // Rounds up to at least one byte more than the row, so even an empty row gets a page
        // between the fences.
        const size_t inner = (row.size() / page + 1) * page;
        m_size = inner + 2 * page;
        m_pages = static_cast<uint8_t*>(mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // Either the last byte of the row touches the upper fence or its first byte touches the
        // lower one. One copy cannot do both unless the row fills its pages exactly.
        uint8_t* start = m_pages + page + (atTheEnd ? inner - row.size() : 0);
        // The mapping starts out with no access at all. Opening just the inner pages leaves the
        // first and last as fences.
        mprotect(m_pages + page, inner, PROT_READ | PROT_WRITE);
        std::ranges::copy(row, start);
        // From here on a write to the input faults as well.
        mprotect(m_pages + page, inner, PROT_READ);
        bytes = {start, row.size()};
    }
    // The destructor unmaps the pages, so a copy would unmap them a second time and leave the
    // other object's span dangling.
    FencedRow(const FencedRow&) = delete;
    ~FencedRow() { munmap(m_pages, m_size); }

    std::span<const uint8_t> bytes;

private:
    uint8_t* m_pages;
    size_t m_size;
};

// Takes exactly the number of rows on offer and copies each, since a span only views the
// compressor's memory.
void fetch(ICompressor& compressor, int count, Rows& encoded)
{
    for (; count > 0; --count) {
        const std::span<const uint8_t> row = compressor.GetCompressedRow();
        encoded.emplace_back(row.begin(), row.end());
    }
}

// Sends a block as the writers do. Its rows take turns at lying against a fence and at odd addresses.
Rows encodeBlock(TCompressionMethod method, const PlainFormat& format, std::string_view letters,
                 const std::vector<Pixels>& lines, const CompressorSettings& settings)
{
    const auto compressor =
        makeCompressor(interleaved(letters, method), static_cast<uint32_t>(lines[0].size()), settings);
    Rows encoded;
    for (size_t y = 0; y < lines.size(); ++y) {
        Bytes row = rowOf(lines[y], format, letters);
        // Every third row is shifted by 1, 2 or 3 bytes in turn: rows 2, 5 and 8, then 1 again at
        // row 11. Padding in front makes the shift, and subspan() hides it from the compressor.
        const size_t misalignment = y % 3 == 2 ? 1 + y / 3 % 3 : 0;
        row.insert(row.begin(), misalignment, 0);
        // The pages vanish at the end of each turn, so a compressor that holds rows back must have
        // copied them by then.
        const FencedRow fenced(row, y % 3 == 0);
        fetch(*compressor, compressor->CompressRow(fenced.bytes.subspan(misalignment), 0).numCompressedAvailableRows,
              encoded);
    }
    // Kovra may still hold an incomplete band, and this query brings its rows out. Without it, a
    // block whose height is no multiple of four would lack its last rows.
    fetch(*compressor, compressor->GetNumCompressedAvailableRows(), encoded);
    EXPECT_TRUE(compressor->End());
    return encoded;
}

struct Example {
    const char* what;
    std::vector<Pixels> lines; // the first over a white seed row
    Bytes lastEncoded;
};

void expectExamples(TCompressionMethod method, const std::vector<Example>& examples)
{
    for (const Example& example : examples) {
        // Only the last row's bytes are compared; the lines before it are there to set up the seed
        // row.
        EXPECT_EQ(encodeBlock(method, kBGRX, "BGRX", example.lines, {0xFF}).back(), example.lastEncoded)
            << example.what;
    }
}

TEST(PixelCompressors, Bert)
{
    // In the first row 0x9A is a run with a new colour, 3 seed pixels and a count of 2 + 2 = 4;
    // the 0x00 ends the seed count. The colour is sent shifted right by one: 0xC81020 becomes
    // 0x640810. kPale differs from white by -7, -3 and -14, the last halved to -7; as five-bit
    // fields behind a set top bit these give 0xE7B9. Counts go on in extra bytes: a run of 264 is
    // 2 + 7 + 255 + 0.
    constexpr uint32_t W = kBertWhite;
    expectExamples(
        Bert, {
                  {"runs, the cached colour and a difference",
                   {{W, W, W, kRed, kRed, kRed, kRed, W, kRed, kRed, kPale, W, W, W}},
                   {0x9A, 0x00, 0x64, 0x08, 0x10, 0xE8, 0x00, 0xE7, 0xB9}},
                  {"an unchanged row", {{kRed, kA}, {kRed, kA}}, {}},
                  {"one pixel", {{kRed}}, {0x00, 0x64, 0x08, 0x10}},
                  {"the last two pixels are no run", {{kRed, kRed}}, {0x01, 0x64, 0x08, 0x10, 0x64, 0x08, 0x10}},
                  {"a run takes the last pixel", {Pixels(10, kRed)}, {0x87, 0x64, 0x08, 0x10, 0x01}},
                  {"a run of nine", {Pixels(9, kRed) + Pixels{W}}, {0x87, 0x64, 0x08, 0x10, 0x00}},
                  {"a long run", {Pixels(264, kRed) + Pixels{W}}, {0x87, 0x64, 0x08, 0x10, 0xFF, 0x00}},
                  {"a long seed count", {Pixels(258, W) + Pixels{kRed}}, {0x18, 0xFF, 0x00, 0x64, 0x08, 0x10}},
                  {"the last pixel is always new", {{kRed, W, kRed}}, {0x00, 0x64, 0x08, 0x10, 0x08, 0x64, 0x08, 0x10}},
                  {"a literal takes the last pixel", {{W, kPale, W}}, {0x09, 0xE7, 0xB9, 0x7F, 0xFF, 0xFF}},
                  {"a literal from the cached colour",
                   {{kRed, kRed, W, kRed, 0x010203, W}},
                   {0x80, 0x64, 0x08, 0x10, 0x6A, 0x00, 0x81, 0x01, 0x7F, 0xFF, 0xFF}},
                  {"the seed pixel to the right",
                   {{W, W, kA, W}, {W, kA, kRed, kRed}},
                   {0x4A, 0x64, 0x08, 0x10, 0x64, 0x08, 0x10}},
                  {"the left neighbour",
                   {{W, kA, W, W, W, W}, {W, kA, kA, W, kA, W}},
                   {0x30, 0x09, 0x08, 0x10, 0x18, 0x7F, 0xFF, 0xFF}},
                  {"each row starts with white cached", {{W, W, W, kRed}, Pixels(4, kRed)}, {0x82, 0x64, 0x08, 0x10}},
                  // From 0x31 to 0x32 is a step of 1, but the printer holds 0x30 and must step by 2.
                  {"odd blue", {{0x102031}, {0x112132}}, {0x00, 0x84, 0x21}},
              });
}

TEST(PixelCompressors, Taos)
{
    // Unlike Bert, the last pixel is written out even when nothing changed: 0x18, 0x00 skips three
    // seed pixels and the fourth follows in full. The cached colour outlives its row, so 0xE2
    // alone gives a run of four. In the row of nine, 0x07 stands for eight literal pixels and the
    // 0x01 after them adds the ninth.
    constexpr uint32_t W = kTaosWhite;
    expectExamples(
        Taos,
        {
            {"runs, the cached colour and the last pixel",
             {{W, W, W, kRed, kRed, kRed, kRed, W, kRed, kRed, kPale, W, W, W}},
             {0x9A, 0x00, 0xC8, 0x10, 0x20, 0xE8, 0x00, 0xF8, 0xFC, 0xF0, 0x10, 0xFF, 0xFF, 0xFF}},
            {"an unchanged row", {Pixels(4, W)}, {0x18, 0x00, 0xFF, 0xFF, 0xFF}},
            {"the cached colour crosses rows", {{W, W, W, kRed}, Pixels(4, kRed)}, {0xE2}},
            {"a reference is cached too", {{W, kA, W, W, W, W}, {W, kA, kA, W, kA, W}}, {0x30, 0x69, 0xFF, 0xFF, 0xFF}},
            {"a literal from the cached colour",
             {{kA, kA, W, kA, kB, W}},
             {0x80, 0x10, 0x20, 0x30, 0x6A, 0x40, 0x50, 0x60, 0xFF, 0xFF, 0xFF}},
            {"a literal ends before a run",
             {{kA, kB, kA, kA, W, W}},
             {0x01, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x80, 0x10, 0x20, 0x30, 0x08, 0xFF, 0xFF, 0xFF}},
            {"the length goes on after the eighth pixel",
             {{1, 2, 3, 4, 5, 6, 7, 8, 9}},
             {0x07, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 5, 0, 0, 6, 0, 0, 7, 0, 0, 8, 0x01, 0, 0, 9}},
        });
}

TEST(PixelCompressors, BothInkOrdersGiveTheSameBytes)
{
    // Over a seed of 0x40 the steps are +3 for cyan, -2 for magenta, +4 for yellow and -1 for
    // black. Bert halves the yellow step and packs 0011, 1110, 010 and 1111 behind a set top bit,
    // which makes 0x9F2F. Taos sends black first, then the other three.
    const std::vector<Pixels> cmyk = {{0x3F443E43}};
    for (const std::string_view letters : {"CMYK", "KCMY"}) {
        EXPECT_EQ(encodeBlock(Bert, kCMYK, letters, cmyk, {0x40}), (Rows{{0x00, 0x9F, 0x2F}}));
        EXPECT_EQ(encodeBlock(Taos, kCMYK, letters, cmyk, {0x40}), (Rows{{0x00, 0x3F, 0x43, 0x3E, 0x44}}));
    }
}

TEST(PixelCompressors, UseTheCallersBuffers)
{
    for (const bool update : {false, true}) {
        CTaosCompressor compressor;
        Pixels seed = {kA, kA, kB};
        // Room for a row of 12 bytes, that is, three pixels.
        Bytes output(compressor.GetMaxCompressedSize(12));
        EXPECT_EQ(output.size(), 114U);
        CTaosCompressor::_TTaosCompressorData record;
        record.pOutputBuffer = output;
        record.pSeedRow = seed;
        record.updateSeedRow = update;
        // Both buffers are sized for three pixels, so a width of four is refused. The same record
        // then serves for the width that fits.
        EXPECT_FALSE(compressor.Init(true, interleaved("BGRX"), 4, &record));
        ASSERT_TRUE(compressor.Init(true, interleaved("BGRX"), 3, &record));
        // With updateSeedRow set, Init clears the caller's row and later rows are written into it.
        // Otherwise the buffer is only read and keeps its contents.
        EXPECT_EQ(seed, (update ? Pixels{0, 0, 0} : Pixels{kA, kA, kB}));

        compressor.CompressRow(rowOf(Pixels(3, kTaosWhite), kBGRX, "BGRX"), 0);
        EXPECT_EQ(compressor.GetCompressedRow().size(), 1U);
        EXPECT_EQ(output[0], 0xE1); // a run of 3 from the cached colour
        EXPECT_EQ(seed, (update ? Pixels(3, kTaosWhite) : Pixels{kA, kA, kB}));
    }
}

TEST(PixelCompressors, RefuseWhatTheyCannotTake)
{
    for (const TCompressionMethod method : {Bert, Taos, Kovra, Kovra2}) {
        CRasterFormat aligned = interleaved("BGRX", method);
        aligned.alignment = 4;
        EXPECT_FALSE(makeCompressor(aligned, 8, {}));
        EXPECT_FALSE(makeCompressor(rasterFormat("CMYK", 8, TPlanar::Planar, method, 600), 8, {}));
        EXPECT_FALSE(makeCompressor(interleaved("I", method), 8, {}));
        EXPECT_FALSE(makeCompressor(interleaved("BGRX", method), 0, {}));
        // 2^29 pixels of four bytes are 2^31 bytes, one more than a signed 32-bit size can hold.
        EXPECT_FALSE(makeCompressor(interleaved("BGRX", method), 1U << 29, {}));
        // Three-byte pixels are accepted only where a normalizer comes first to widen them.
        EXPECT_EQ(makeCompressor(interleaved("RGB", method), 8, {}) != nullptr, method == Kovra || method == Kovra2);
    }
    const CBertCompressor::_TBertCompressorData record;
    EXPECT_FALSE(CBertCompressor().Init(false, interleaved("BGRX"), 8, &record));
}

TEST(PixelCompressors, KovraOffersRowsFourAtATime)
{
    for (const auto& [method, reported] : {std::pair(Kovra, Bert), std::pair(Kovra2, Taos)}) {
        const auto compressor = makeCompressor(interleaved("RGB", method), 1, {0xFF, 16});
        Rows encoded;
        for (const int expected : {0, 0, 0, 4, 0, 0}) {
            const ICompressor::RowResult result = compressor->CompressRow(Bytes{1, 2, 3}, 0);
            EXPECT_EQ(result.numCompressedAvailableRows, expected);
            // The row is reported under the encoding that its bytes are in, not under the Kovra
            // name that was asked for.
            EXPECT_EQ(result.compressionMethod, reported);
            fetch(*compressor, expected, encoded);
        }
        // Rows five and six were reported as 0 when sent, yet this query yields them both: it
        // closes the band short. encodeBlock() ends its blocks with the same call.
        EXPECT_EQ(compressor->GetNumCompressedAvailableRows(), 2);
    }
}

// Around the vectors, the mask words, the filter's steps and the count chains, and beyond 65,536 bytes.
constexpr size_t kWidths[] = {1,  2,  3,  4,  5,  7,   8,   9,   15,  16,  17,  21,  22,  31,  32,  33,   63,
                              64, 65, 66, 67, 71, 127, 128, 129, 257, 258, 259, 263, 264, 265, 519, 1031, 22'001};

// `printed` is what the encoder should be given, once the host's `lines` are normalized and filtered.
void expectPlainBytes(TCompressionMethod method, const PlainFormat& format, std::string_view letters,
                      const std::vector<Pixels>& lines, const std::vector<Pixels>& printed,
                      const CompressorSettings& settings)
{
    const bool bert = method == Bert || method == Kovra;
    const size_t width = lines[0].size();
    SCOPED_TRACE(testing::Message() << letters << ", width " << width << ", level " << settings.filterLevel);
    // The plain encoder, the decoder and the compressor must start from the same seed fill. The
    // encoder and decoder also carry their state from row to row, so the lines have to go through
    // in order.
    PlainPixelEncoder plain(format, bert, width, settings.seedRowFill);
    RowDecoder decoder(width * letters.size(), settings.seedRowFill, letters);
    Rows expected;
    for (const Pixels& line : printed) {
        expected.push_back(plain.encode(line));
        // The decoder can only return what the encoding carries, so the line is masked before the
        // comparison. The plain comparison inside the macro keeps a failure from printing whole
        // rows.
        ASSERT_TRUE(decoder.decode(bert ? Bert : Taos, expected.back()) ==
                    rowOf(masked(line, format.mask(bert)), format, letters));
    }
    forEachVectorTarget([&] { EXPECT_TRUE(encodeBlock(method, format, letters, lines, settings) == expected); });
}

class BertAndTaos : public testing::TestWithParam<TCompressionMethod> {};
class KovraAndKovra2 : public testing::TestWithParam<TCompressionMethod> {};

TEST_P(BertAndTaos, EqualThePlainEncoderAndDecode)
{
    PixelPainter painter;
    for (const PlainFormat& format : kPlainFormats) {
        for (const size_t width : kWidths) {
            // Without a filter the lines double as the printed ones. The widest row gets only 6
            // lines to limit the work.
            const auto lines = painter.paint(width, width < 2000 ? 40 : 6, format.white(GetParam() == Bert));
            expectPlainBytes(GetParam(), format, format.letters, lines, lines,
                             {width % 2 == 0 ? uint8_t{0xFF} : uint8_t{0}});
        }
    }
}

TEST_P(KovraAndKovra2, EqualThePlainFilterAndEncoderAndDecode)
{
    constexpr uint32_t kLevels[] = {16, 0, 40, 1, 2, 9, UINT32_MAX, 24, 5, 100, 16, 4096, 33};
    const std::pair<PlainFormat, std::string_view> inputs[] = {{kBGRX, "BGR"},  {kXRGB, "RGB"},  {kBGRX, "BGRX"},
                                                               {kXRGB, "XRGB"}, {kCMYK, "CMYK"}, {kKCMY, "KCMY"}};
    const bool bert = GetParam() == Kovra;
    PixelPainter painter;
    size_t turn = 0;
    for (const auto& [format, letters] : inputs) {
        uint32_t sizesPainted = 0;
        for (const size_t width : kWidths) {
            // The turn runs on across the inputs. With 34 widths and 13 levels, each input starts
            // 8 levels further along than the one before, so a width meets different levels.
            const uint32_t level = kLevels[turn++ % std::size(kLevels)];
            // 48 to 51 lines leave 0 to 3 in the last band; the widest row has 9, which is two
            // bands and a single line.
            const auto lines = painter.paint(width, width < 2000 ? 48 + turn % 4 : 9, format.white(false));
            std::vector<Pixels> normalized;
            normalized.reserve(lines.size());
            for (const Pixels& line : lines) {
                // Masking comes before the plain filter because the compressor normalizes first.
                // The other way round, the averages could differ.
                normalized.push_back(masked(line, format.mask(bert)));
            }
            PlainErnieFilter filter(format, bert, level);
            expectPlainBytes(GetParam(), format, letters, lines, filter.filter(normalized),
                             {turn % 3 == 0 ? uint8_t{0} : uint8_t{0xFF}, level});
            sizesPainted |= filter.sizesPainted;
        }
        // Each block size has a bit, and this is the mask of all bits up to kMiddle2x2. They are
        // gathered over all widths, as narrow rows have no room for the larger blocks, and show
        // that the pictures really exercise each size.
        EXPECT_EQ(sizesPainted, 2 * PlainErnieFilter::kMiddle2x2 - 1) << letters;
    }
}

// The filter passes over stretches of a single ink, yet blocks must pair off across their ends.
TEST_P(KovraAndKovra2, JoinBlocksWhereFlatFillsMeet)
{
    const bool bert = GetParam() == Kovra;
    // The 32 lines make eight complete bands, so a short last band plays no part here.
    const auto lines = PixelPainter().paintFills(8000, 32, kBGRX.white(bert));
    expectPlainBytes(GetParam(), kBGRX, "BGR", lines, PlainErnieFilter(kBGRX, bert, 16).filter(lines), {0xFF, 16});
}

std::string nameOf(const testing::TestParamInfo<TCompressionMethod>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names and wants them unique
    // within a suite, which the keywords have to satisfy.
    return std::string(keywordOf(kCompressionMethodKeywords, info.param));
}

INSTANTIATE_TEST_SUITE_P(, BertAndTaos, testing::Values(Bert, Taos), nameOf);
INSTANTIATE_TEST_SUITE_P(, KovraAndKovra2, testing::Values(Kovra, Kovra2), nameOf);

} // namespace
} // namespace quorel::test
