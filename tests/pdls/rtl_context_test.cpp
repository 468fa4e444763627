/*
 * Checks the raster, cursor, palette, colour and pattern commands of CRTLContext. Rtl supplies
 * what the context expects from a derived class, such as the cursor, and puts each test at the
 * start of a 600 dpi page with the set-up bytes thrown away. A block passes through StartRaster,
 * its rows and EndRaster. The context remembers configuration, palette and colours from one call
 * to the next and leaves out what the printer already has, so the bytes expected of a later call
 * depend on the calls before it.
 */
#include "pdls/rtl/rtl_context.h"
#include "support/log_capture.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

#include <numeric>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using enum TCompressionMethod;

// At the start of a page of 600 dpi whose base configuration is direct colour.
struct Rtl : Recorded<CRTLContext> {
    // ConfigureImageData has to follow StartPage. It makes direct colour the base, which is why
    // the interleaved RGB blocks below go out without a configuration of their own.
    explicit Rtl(DriverFlags flags = {})
    {
        _TRTLContextConfig config;
        config.m_flags = flags;
        config.m_resolution = 600;
        StartPage(config);
        ConfigureImageData(interleaved("BGR"), true);
        take();
    }

    // The context reads and moves the cursor through this pair; the tests also set and check
    // current directly.
    void SetCurrentPoint(Point point) override { current = point; }
    Point GetCurrentPoint() const override { return current; }
    void SetClipWindow(const Rectangle& /*window*/) override {}
    bool IsTransparent() const override { return true; }

    // With OneRasterBlockPerPage the raster stays open until lastOfPage is true; without that flag
    // each block closes its own.
    std::string print(const _TRasterTransferInfo& block, const std::vector<PixelRow>& rows, bool lastOfPage = false)
    {
        EXPECT_TRUE(StartRaster(block));
        sendRows(*this, block, rows);
        EndRaster(lastOfPage);
        return take();
    }

    Point current;
};

// A row is one byte: 8 / bits pixels, so bits must divide 8. With rows at 0 the height is unknown
// and blank filling is off; otherwise EndRaster completes the rows that were not sent.
_TRasterTransferInfo indexedBlock(uint32_t bits, const std::vector<uint32_t>& colors, uint32_t rows = 0)
{
    _TRasterTransferInfo block = blockOf(rasterFormat("I", bits, TPlanar::Interleaved, Unencoded, 600), 8 / bits, rows);
    block.palette = CPalette(colors.data(), static_cast<uint32_t>(colors.size()));
    block.completeWithBlanks = rows != 0;
    return block;
}

// clang-format off

TEST(RtlRaster, APlanarBlockGoesOutInThesePieces)
{
    // Eight pixels at 300 dpi need one byte of m but two of K, whose horizontal resolution is
    // doubled. That makes the row AA AA 55.
    CRasterFormat format = bitPlanes("Km", RLE, 300);
    format.components[0].hres = 600;
    format.components[1].bitPlaneMajor = true;
    // The position 5, 7 is in dots of 300 dpi and becomes 10, 14 on the 600 dpi page.
    const _TRasterTransferInfo block = blockOf(format, 8, 2, 5, 7);
    Rtl rtl;
    LogCapture log;
    ASSERT_TRUE(rtl.StartRaster(block));
    sendRows(rtl, block, {{0xAA, 0xAA, 0x55}});
    rtl.EndRaster(false);

    // The configuration has 4 bytes and 8 more for each ink, here 20; 02 58 is 600 and 01 2C is
    // 300. V carries each plane but the last of a row, which takes W. RLE pairs hold the repeat
    // count less one, so 01 AA means AA twice. The second pair of planes is the blank row that
    // EndRaster adds.
    EXPECT_THAT(rtl.chunks, ElementsAre(
        ESC "*p10x14Y",
        ESC "*g20W", hex("07 02 01 00  02 58 01 2C 00 02 00 00  01 2C 01 2C 00 02 01 35"),
        ESC "*r8s2T", ESC "*r1A", ESC "*b1m",
        ESC "*b2V", hex("01 AA"), ESC "*b2W", hex("00 55"),
        ESC "*b2V", hex("01 00"), ESC "*b2W", hex("00 00"),
        ESC "*rC"));
    EXPECT_EQ(rtl.lastLanguage, PDL_RTL);
    // Two rows of 300 dpi, the filled one included, move the cursor by 4 page dots from 14 to 18.
    EXPECT_EQ(rtl.current, (Point{10, 18}));
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Info, "CRTLContext::EndRaster",
                                                     "Raster block incomplete. Trying to fill 1 rows with blanks"}));

    // The next is neither positioned nor described, but names its mode again. Its third row is one too many.
    rtl.take();
    EXPECT_STREAM(rtl.print(block, {{1, 1, 2}, {3, 3, 4}, {5, 5, 6}}),
        ESC "*r8s2T" ESC "*r1A" ESC "*b1m"
        ESC "*b2V" + hex("01 01") + ESC "*b2W" + hex("00 02") + ESC "*b2V" + hex("01 03") + ESC "*b2W" + hex("00 04") +
        ESC "*rC");
}

// The place counts here, not the letter: C gets 00 and K 03, whereas the planar test below gives K
// 00 and C 01.
TEST(RtlRaster, InterleavedInksAreNumberedByTheirPlaceAndAScaledBlockSaysSo)
{
    _TRasterTransferInfo block = blockOf(interleaved("CMYK"), 1, 1);
    // These two are the size on the page. It is sent in decipoints: 3 dots are 3.6, rounded to 4h,
    // and 600 are 720V. Scaling also starts the raster with *r3A where other blocks use *r1A.
    block.dstX = 3;
    block.dstY = 600;
    EXPECT_STREAM(Rtl().print(block, {{1, 2, 3, 4}}),
        ESC "*p0x0Y"
        ESC "*g36W" + hex("07 04 00 00  02 58 02 58 01 00 00 00  02 58 02 58 01 00 00 01"
                          "             02 58 02 58 01 00 00 02  02 58 02 58 01 00 00 03") +
        ESC "*r1s1T" ESC "*t4h720V" ESC "*r3A" ESC "*b0m" ESC "*b4W" + hex("01 02 03 04") + ESC "*rC");
}

// K, C, M and Y get 00 to 03, and c and m get 34 and 35. The number does not depend on the place:
// m had 35 in the block of two inks above as well.
TEST(RtlRaster, PlanarInksAreNumberedByTheirLetters)
{
    Rtl rtl;
    ASSERT_TRUE(rtl.StartRaster(blockOf(bitPlanes("KCMYcm"), 8, 1)));
    EXPECT_THAT(rtl.take(), testing::StartsWith(
        ESC "*p0x0Y"
        ESC "*g52W" + hex("07 06 01 00  02 58 02 58 00 02 00 00  02 58 02 58 00 02 00 01  02 58 02 58 00 02 00 02"
                          "             02 58 02 58 00 02 00 03  02 58 02 58 00 02 00 34  02 58 02 58 00 02 00 35")));
}

TEST(RtlRaster, ABlockOfUnknownHeightKeepsAllItsRowsAndStartsFromABlackSeedRow)
{
    // A height of 0 stands for unknown. The size command then gives the width alone, and rows are
    // not counted against a limit.
    _TRasterTransferInfo block = blockOf(interleaved("RGB", Delta, 300), 1, 0);
    block.completeWithBlanks = false;
    // The first row equals the all-zero seed row and shrinks to *b0W. In the second one byte
    // changes: the top three bits of 01 hold the number of bytes less one, the low five the offset
    // 1, and 09 is the new value.
    EXPECT_STREAM(Rtl().print(block, {{0, 0, 0}, {0, 9, 0}}),
        ESC "*p0x0Y" ESC "*t300R" ESC "*r1S" ESC "*r1A" ESC "*b3m" ESC "*b0W" ESC "*b2W" + hex("01 09") + ESC "*rC");
}

TEST(RtlRaster, OnlyWhatChangesInAPaletteIsSent)
{
    const std::string opening = ESC "*t600R" ESC "*r4S";
    const std::string raster = ESC "*r1A" ESC "*rC";
    const std::string configuration = ESC "*p0P" ESC "*v6W" + hex("00 01 02 08 08 08");
    Rtl rtl;
    EXPECT_STREAM(rtl.print(indexedBlock(2, {0x030201, 4, 5, 6}), {}),
                  ESC "*p0x0Y" + opening + configuration + ESC "*v1a2b3c0i4a0b0c1i5a0b0c2i6a0b0c3I" + raster);
    EXPECT_STREAM(rtl.print(indexedBlock(2, {0x030201, 4, 5, 6}), {}), opening + raster);
    // Entry 1 has changed. Entry 3 has not, but as the last entry it goes along to close the
    // command.
    EXPECT_STREAM(rtl.print(indexedBlock(2, {0x030201, 9, 5, 6}), {}), opening + ESC "*v9a0b0c1i6a0b0c3I" + raster);

    // The pop is all that direct colour needs, and it takes the palette with it.
    _TRasterTransferInfo direct = blockOf(interleaved("RGB"), 4, 0);
    direct.completeWithBlanks = false;
    EXPECT_STREAM(rtl.print(direct, {}), opening + ESC "*p1P" + raster);
    // The palette is sent in full once more, because the context must not count on entries that
    // the pop removed from the printer.
    EXPECT_STREAM(rtl.print(indexedBlock(2, {0x030201, 9, 5, 6}), {}),
                  opening + configuration + ESC "*v1a2b3c0i9a0b0c1i5a0b0c2i6a0b0c3I" + raster);
}

// clang-format on

TEST(RtlRaster, BlankRowsOfAnIndexedBlockUseItsFirstWhite)
{
    // The fill byte repeats the index of the first white entry for each pixel: with 2 bits and
    // white at 2, binary 10 four times over is AA.
    const struct {
        uint32_t bits;
        std::vector<uint32_t> colors;
        const char* fill;
    } cases[] = {
        {1, {0, kWhite}, "FF"}, {1, {kWhite, 0}, "00"}, {2, {0, 0, kWhite, kWhite}, "AA"}, {8, {0, kWhite}, "01"}};
    for (const auto& c : cases) {
        EXPECT_THAT(Rtl().print(indexedBlock(c.bits, c.colors, 1), {}),
                    testing::EndsWith(ESC "*b1W" + hex(c.fill) + ESC "*rC"));
    }

    // Limited to errors, so the Info record that announces the filling is not in the list. Without
    // a white entry no row is sent and the raster is closed as it stands.
    LogCapture log(Level::Error);
    EXPECT_THAT(Rtl().print(indexedBlock(1, {0, 1}, 1), {}), testing::EndsWith(ESC "*r1A" ESC "*rC"));
    EXPECT_THAT(log.records(),
                ElementsAre(LogRecord{Level::Error, "CRTLContext::SendBlankBlockRows", "Unable to build a blank row"}));
}

// A refusal has to come before the first byte is written and before state changes. The last check
// proves the latter: the next good block is still positioned as the first of its page.
TEST(RtlRaster, ARefusedBlockLeavesNoTrace)
{
    CRasterFormat flat = interleaved("RGB");
    flat.components[0].vres = 0;
    Rtl rtl;
    EXPECT_FALSE(rtl.StartRaster(blockOf(bitPlanes("KCMY", Bert), 8, 1)));
    // 0x30000000 pixels of three bytes are 0x90000000 bytes, more than a signed 32-bit length
    // holds.
    EXPECT_FALSE(rtl.StartRaster(blockOf(interleaved("RGB"), 0x30000000, 1)));
    EXPECT_FALSE(rtl.StartRaster(blockOf(interleaved("RGB"), 0, 1)));
    EXPECT_FALSE(rtl.StartRaster(blockOf(flat, 1, 1)));
    // With no raster started, EndRaster has nothing to close or fill.
    rtl.EndRaster(true);
    EXPECT_EQ(rtl.take(), "");
    EXPECT_THAT(rtl.print(blockOf(interleaved("RGB"), 1, 1, 3), {}), testing::StartsWith(ESC "*p3x0Y"));
}

// Later blocks add rows to the open raster without a new position, size or mode, so they have to
// suit what the first block announced.
TEST(RtlRaster, WithOneBlockPerPageLaterBlocksContinueTheRasterAtTheirOwnWidth)
{
    const CRasterFormat format = interleaved("RGB", RLE);
    Rtl rtl({DriverFlag::OneRasterBlockPerPage});
    EXPECT_STREAM(rtl.print(blockOf(format, 2, 1), {PixelRow(6, 7)}),
                  ESC "*p0x0Y" ESC "*t600R" ESC "*r2s1T" ESC "*r1A" ESC "*b1m" ESC "*b2W" + hex("05 07"));
    // Rows of one pixel stay 3 bytes long and are not padded to the 6 of the first block. The
    // second row was not supplied and is filled with FF, which is white in RGB.
    EXPECT_STREAM(rtl.print(blockOf(format, 1, 2), {PixelRow(3, 8)}),
                  ESC "*b2W" + hex("02 08") + ESC "*b2W" + hex("02 FF"));

    // The first is wider than the open raster, the second has its components in another order. The
    // raster stays open after both refusals, and the two EndRaster calls below close it once.
    EXPECT_FALSE(rtl.StartRaster(blockOf(format, 3, 1)));
    EXPECT_FALSE(rtl.StartRaster(blockOf(interleaved("BGR", RLE), 2, 1)));
    rtl.EndRaster(true);
    rtl.EndRaster(true);
    EXPECT_STREAM(rtl.take(), ESC "*rC");
}

TEST(RtlRaster, ALaterBlockIsRefusedOnlyWhereItsRowsWouldOverrunSomething)
{
    struct Case {
        TCompressionMethod method;
        uint32_t width; // after a first block of 10 pixels, which is 40 bytes
        bool taken;
    };
    // In these rows the limit depends on the method: unencoded data passes at either width, Bert
    // needs the width of the first block, and both Kovra methods take a wider block but not a
    // narrower one. TIFF data without runs grows by a byte for each started 128: 39 pixels are 156
    // + 2 = 158 bytes, 40 are 160 + 2 = 162.
    const Case cases[] = {
        {Unencoded, 1, true}, {Unencoded, 900, true}, {TIFF, 1, true},       {TIFF, 39, true},
        {TIFF, 40, false}, // 158 and 162 bytes at worst, with room for 160
        {Delta, 9, true},     {Delta, 11, false},     {Adaptative, 9, true}, {Adaptative, 11, false},
        {Bert, 9, false},     {Bert, 10, true},       {Bert, 11, false},     {Taos, 9, false},
        {Taos, 11, false},    {Kovra, 9, false},      {Kovra, 11, true},     {Kovra2, 9, false},
        {Kovra2, 11, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(each.method) << ", width " << each.width);
        const CRasterFormat format = interleaved("BGRX", each.method);
        Rtl rtl({DriverFlag::OneRasterBlockPerPage});
        rtl.print(blockOf(format, 10, 1), {PixelRow(40, 7)});

        const _TRasterTransferInfo later = blockOf(format, each.width, 1);
        PixelRow withoutRuns(size_t{4} * each.width);
        // Neighbouring bytes differ, so run-length coding cannot shorten the row and it reaches
        // its worst case. Values wrap after 255.
        std::iota(withoutRuns.begin(), withoutRuns.end(), 1);
        EXPECT_EQ(rtl.StartRaster(later), each.taken);
        // Sent after a refusal too, to show that such rows are dropped.
        sendRows(rtl, later, {withoutRuns});
        rtl.EndRaster(true);
        // A refused block leaves just the *rC that closes the first one.
        EXPECT_EQ(rtl.take() != ESC "*rC", each.taken);
    }
}

// Going from 300 to 600 dpi doubles the offsets, and 0x80000001 would wrap to 2 in 32 bits. Both
// coordinates stop at 2147483647 instead, reached from the origin in steps of 2000000000 and
// 147483647.
TEST(RtlRaster, HugeOffsetsAndHeightsDoNotWrap)
{
    Rtl rtl;
    rtl.SetMaxRelativeStep(2'000'000'000);
    ASSERT_TRUE(rtl.StartRaster(blockOf(interleaved("RGB", Unencoded, 300), 1, 1, 0x80000001, UINT32_MAX)));
    EXPECT_THAT(rtl.take(),
                testing::StartsWith(ESC "*p0x0Y" ESC "*p+2000000000x+2000000000Y" ESC "*p+147483647x+147483647Y"));
    rtl.EndRaster(true);
    // Adding the height of the block must not carry the cursor past the limit either.
    EXPECT_EQ(rtl.current, (Point{INT32_MAX, INT32_MAX}));

    Rtl tall;
    ASSERT_TRUE(tall.StartRaster(blockOf(interleaved("RGB"), 1, UINT32_MAX)));
    EXPECT_THAT(tall.take(), testing::EndsWith(ESC "*r1S" ESC "*r1A"));
}

// The limit is twice the longest step and excluded: 2 x 32767 = 65534, so 65533 is sent and 65534
// is not. Without a height the command ends in S after the width.
TEST(RtlRaster, ABlockSaysItsHeightWhileThatIsBelowTwoLongestSteps)
{
    const struct {
        int32_t longestStep;
        Size size;
        bool withHeight;
        const char* expected;
    } cases[] = {
        {32767, {8, 65533}, true, ESC "*r8s65533T"},
        {32767, {8, 65534}, true, ESC "*r8S"},
        {4192000, {8, 8383999}, true, ESC "*r8s8383999T"},
        {4192000, {8, 8384000}, true, ESC "*r8S"},
        {4192000, {8, 1}, false, ESC "*r8S"},
    };
    for (const auto& c : cases) {
        Rtl rtl;
        rtl.SetMaxRelativeStep(c.longestStep);
        rtl.SetSourceRasterSize(c.size, c.withHeight);
        EXPECT_STREAM(rtl.take(), c.expected);
    }
}

// An absolute move needs one command while both coordinates lie between 0 and the longest step;
// otherwise it goes to the origin and on in relative steps. A relative move starts at current:
// from 1, 1 to 11, -4 is 10, -5, sent as 4, -4, then 4, -1, then 2. An axis with nothing left
// drops out.
TEST(RtlContext, LongMovesGoInSteps)
{
    const struct {
        bool relative;
        Point to;
        const char* expected;
    } cases[] = {
        {false, {4, 0}, ESC "*p4x0Y"},
        {false, {0, 5}, ESC "*p0x0Y" ESC "*p+4Y" ESC "*p+1Y"},
        {false, {-1, 0}, ESC "*p0x0Y" ESC "*p-1X"},
        {true, {11, -4}, ESC "*p+4x-4Y" ESC "*p+4x-1Y" ESC "*p+2X"},
        {true, {1, 1}, ""},
    };
    for (const auto& c : cases) {
        Rtl rtl;
        rtl.current = {1, 1};
        rtl.SetMaxRelativeStep(4);
        rtl.SetRelativeMode(c.relative);
        rtl.MoveTo(c.to);
        EXPECT_STREAM(rtl.take(), c.expected);
        EXPECT_EQ(rtl.current, c.to);
    }
}

TEST(RtlContext, ACursorFarOffThePageGoesToTheOrigin)
{
    Rtl rtl;
    rtl.SetCursorPosition({4960, 7016});
    // One dot beyond the last x that is accepted. Both coordinates return to 0, although y is the
    // same as before.
    rtl.SetCursorPosition({4961, 7016});
    EXPECT_STREAM(rtl.take(), ESC "*p4960x7016Y" ESC "*pR" ESC "*p0x0Y" ESC "*pR");
}

// Values that StartPage takes as already set are skipped, so these calls produce a single
// sequence. Changing a starting value in the context means relying on the printer to begin with
// the new one.
TEST(RtlContext, APageTakesForGrantedValuesThatNoPageSetUpSends)
{
    Rtl rtl;
    rtl.StartPage({});
    rtl.ConfigureRasterData({});
    rtl.SelectPattern(255);
    rtl.SetPatternId(-1);
    rtl.SetForegroundColor(0xFF0000FF);
    EXPECT_STREAM(rtl.take(), ESC "*v0T");
}

// The second pass repeats the same values and must add nothing to the stream.
TEST(RtlContext, ColoursAndPatternsAreSentOnce)
{
    Rtl rtl;
    for (int pass = 0; pass < 2; ++pass) {
        rtl.SetRenderAlgorithm(3);
        rtl.SetPatternId(5);
        rtl.SetPatternColor(0x030201);
        // Entry 0 is changed on a pushed palette and selected, and the pop then brings back the
        // palette that was in use.
        rtl.SetForegroundColor(0x060504);
        // The bits of the index give the colour: 4 is red, 2 green and 1 blue, so entry 5 is
        // 255a0b255c.
        rtl.SendEightColorPalette();
    }
    EXPECT_STREAM(rtl.take(), ESC "*t3J" ESC "*c5G" ESC "*v1a2b3cP" ESC "*v0T" ESC "*p0P" ESC "*v4a5b6c0I" ESC
                                  "*v0S" ESC "*p1P" ESC "*p0P" ESC "*v0a0b0c0i0a0b255c1i0a255b0c2i0a255b255c3i"
                                  "255a0b0c4i255a0b255c5i255a255b0c6i255a255b255c7I");

    const uint32_t colors[] = {0x030201, 0x060504};
    // Starting at 255 leaves room for the first colour; the second would be entry 256 and is not
    // sent. The true swaps red and blue, turning 0x030201 into 3a2b1c.
    rtl.SendPalette(CPalette(colors, 2), 255, true);
    EXPECT_STREAM(rtl.take(), ESC "*v3a2b1c255I");

    // Type 0 goes out as one bit per pixel in spite of the 4 given here. 17 pixels need 3 bytes,
    // padded to an even 4, so three bytes are refused and not even the id is written. With 8 bytes
    // of header the length is 12.
    const CRTLContext::Pattern pattern{.type = 0, .bitsPerPixel = 4, .width = 17, .height = 1};
    EXPECT_FALSE(rtl.DownloadPattern(6, pattern, hexBytes("01 02 03")));
    EXPECT_TRUE(rtl.DownloadPattern(6, pattern, hexBytes("01 02 03 04")));
    // *v0T has already gone out above, yet this selection after the download is sent again.
    rtl.SelectPattern(0);
    EXPECT_STREAM(rtl.take(), ESC "*c6G" ESC "*c12W" + hex("00 00 01 00 00 01 00 11  01 02 03 04") + ESC "*v0T");
}

} // namespace
} // namespace quorel::test
