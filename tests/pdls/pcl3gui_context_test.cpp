/*
 * Checks the commands and raster data that CPCL3GUIContext writes, and the filter strength
 * computed by filterLevelOf. Tests start a page, pass blocks through StartRaster, the rows and
 * EndRaster, and then compare the recorded output byte for byte or decode it with readPcl3gui and
 * compare the rows. State lasting across blocks gets much of the attention: the announced cursor
 * unit, the left offset, a raster kept open under OneRasterBlockPerPage, and previews waiting for
 * it to close. Starting a page again with other flags resets this state between cases.
 */
#include "config/model/printer_model.h"
#include "pdls/pcl3gui/pcl3gui_context.h"
#include "support/log_capture.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

#include <random>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// The two belong together. The opening ends in an unfinished escape sequence, which row commands
// such as 2m or 3w continue with their small final letters, until the capital Y of the closing
// ends it. As macros they join neighbouring literals.
#define OPEN_RASTER ESC "*r1A" ESC "*b"
#define CLOSE_RASTER "0Y" ESC "*rC"

// Of the formats at 600 dpi.
const std::string kRgbDescription = ESC "*g12W" + hex("06 1F 00 01 02 58 02 58 0A 01 20 01");
// Two bytes of header and six per plane make 14: both resolutions as 02 58, which is 600, and then
// the number of levels, 2 for one bit.
const std::string kTwoPlanesDescription = ESC "*g14W" + hex("02 02  02 58 02 58 00 02  02 58 02 58 00 02");

class Pcl3guiContext : public testing::Test {
protected:
    void SetUp() override { startPage({}); }

    // Can be called again within a test to begin a page with other settings. What StartPage writes
    // is dropped, while the cursor unit is still to come, as it goes out with the first raster or
    // move.
    void startPage(DriverFlags flags, uint32_t printableWidth = 1000, uint32_t resolution = 600)
    {
        CPCL3GUIContext::_TPCL3GUIContextConfig config;
        config.m_flags = flags;
        config.m_printableWidth = printableWidth;
        config.m_resolution = resolution;
        pcl.StartPage(config);
        pcl.take();
    }

    // A failed ASSERT leaves just this helper, so the calling test goes on. With lastOfPage false,
    // a raster shared by the page's blocks stays open.
    void printBlock(const _TRasterTransferInfo& block, const std::vector<PixelRow>& rows, bool lastOfPage = true)
    {
        ASSERT_TRUE(pcl.StartRaster(block));
        sendRows(pcl, block, rows);
        pcl.EndRaster(lastOfPage);
    }

    // The context gets the address of printer, so printer is declared first, and a test can still
    // change its family later.
    _TPrinterModelData printer;
    Recorded<CPCL3GUIContext> pcl{&printer};
};

// Stretches of one value among noise, all even, which Bert keeps exactly.
std::vector<PixelRow> picture(size_t rowBytes, size_t rowCount)
{
    // The seed depends on the size alone, so a failing picture comes out the same on the next run.
    std::minstd_rand random(static_cast<uint32_t>(rowBytes + rowCount));
    std::vector<PixelRow> rows;
    // The row is kept from one round to the next. Rows 0, 3, 6 and so on are flat; the others take
    // new noise from a random column onwards and repeat the row above before it, which gives
    // methods that compare rows something to find.
    for (PixelRow row(rowBytes); rows.size() < rowCount; rows.push_back(row)) {
        const bool flat = rows.size() % 3 == 0;
        for (size_t at = flat ? 0 : random() % rowBytes; at < rowBytes; ++at) {
            row[at] = flat ? 0x42 : static_cast<uint8_t>(random() & 0xFE);
        }
    }
    return rows;
}

TEST_F(Pcl3guiContext, IndexesChooseCommandValuesAndOthersWriteNothing)
{
    const std::string record = ESC "*o5W";
    const std::string configuration = ESC "*o7W" + hex("08 09 00 00 07 00");
    // Each sender is called through a member pointer with the indexes from -1 to one past its
    // list, so both ends are tried. Index 3 of the colour space is in the list but writes nothing.
    const struct {
        bool (CPCL3GUIContext::*send)(SettingIndex);
        std::vector<std::string> commands; // from index 0; an empty one writes nothing
    } cases[] = {
        {&CPCL3GUIContext::SendMediaSourceSelect, {ESC "&l-1H", ESC "&l-2H"}},
        {&CPCL3GUIContext::SendDuplex, {ESC "&l0S", ESC "&l0S", ESC "&l1S"}},
        {&CPCL3GUIContext::SendPerforationSkip, {ESC "&l1L", ESC "&l0L"}},
        {&CPCL3GUIContext::SendOrientation, {ESC "&l0O", ESC "&l1O", ESC "&l2O", ESC "&l3O"}},
        {&CPCL3GUIContext::SendRenderMode,
         {record + hex("0B 01 00 00 00"), record + hex("0B 01 00 00 01"), record + hex("0B 01 00 00 02"),
          record + hex("0B 01 00 00 03"), record + hex("0B 01 00 00 04")}},
        {&CPCL3GUIContext::SendCutter, {record + hex("0E 14 00 00 00"), record + hex("0E 14 00 00 01")}},
        {&CPCL3GUIContext::SendColorSpace,
         {record + hex("0E 03 00 00 05"), record + hex("0E 03 00 00 00"), record + hex("0E 03 00 00 04"), ""}},
        {&CPCL3GUIContext::SendConfiguration7, {configuration + hex("00"), configuration + hex("01")}},
    };
    for (const auto& c : cases) {
        CPCL3GUIContext& context = pcl;
        for (SettingIndex index = -1; index <= std::ssize(c.commands); ++index) {
            (context.*c.send)(index);
            EXPECT_STREAM(pcl.take(), index >= 0 && index < std::ssize(c.commands) ? c.commands[index] : "")
                << "case " << &c - cases << ", index " << index;
        }
    }

    // Shifted by three, so -2 is AUTOSELECT and 2 is MARVELOUS; -3 and 3 have no keyword and write
    // no PJL line. The escape command does not check the range and sends the number as it is.
    const char* const qualities[] = {"", "AUTOSELECT", "DRAFT", "NORMAL", "HIGH", "MARVELOUS", ""};
    for (int32_t quality = -3; quality <= 3; ++quality) {
        pcl.SendQuality(quality, true);
        const std::string keyword = qualities[quality + 3];
        EXPECT_STREAM(pcl.take(), keyword.empty() ? "" : "@PJL SET PRINTQUALITY = " + keyword + " \n") << quality;
        pcl.SendQuality(quality, false);
        EXPECT_STREAM(pcl.take(), ESC "*o" + std::to_string(quality) + "M");
    }
    EXPECT_EQ(pcl.lastLanguage, PDL_PCL3GUI);
}

TEST_F(Pcl3guiContext, CursorMovesUseAtLeast300UnitsAndShortStepsDown)
{
    // At 150 dpi the unit is raised to 300, so distances double. A move of 10001 down becomes
    // 20002 units, sent as 10000, 10000 and 2. The unit is announced once, and moving by zero
    // writes nothing, not even the unit.
    startPage({}, 1000, 150);
    pcl.MoveCursor(0, 0, false);
    EXPECT_STREAM(pcl.take(), "");
    pcl.MoveCursor(10, 10001, true);
    pcl.MoveCursor(0, 5000, false);
    EXPECT_STREAM(pcl.take(), ESC "&u300D" ESC "*p+20X" ESC "*p+10000Y" ESC "*p+10000Y" ESC "*p+2Y" ESC "*p+10000Y");
}

TEST_F(Pcl3guiContext, DescribesPlanesAndPixels)
{
    CRasterFormat planes = bitPlanes("Kc");
    // Levels are two to the power of the bits, stored in two bytes: 2 bits give 00 04, while the
    // 65536 of 16 bits leave 00 00. The longer third form adds four bytes per plane, among them
    // the flag and the ink letter, 4B for K.
    planes.components = {{'K', 2, true, 1200, 600}, {'c', 16, false, 600, 600}};
    pcl.SendConfigureRasterData2(planes);
    pcl.SendConfigureRasterData3(planes);
    pcl.SendConfigureRasterData6(interleaved("KCMY", Kovra, 300));
    pcl.SendConfigureRasterData6(interleaved("BGR", Kovra2, 300));
    EXPECT_THAT(pcl.chunks,
                ElementsAre(ESC "*g14W", hex("02 02  04 B0 02 58 00 04  02 58 02 58 00 00"),                         //
                            ESC "*g22W", hex("03 02  04 B0 02 58 00 04 01 4B 00 00  02 58 02 58 00 00 00 63 00 00"), //
                            ESC "*g12W", hex("06 0E 00 01 01 2C 01 2C 0B 01 20 01"),                                 //
                            ESC "*g12W", hex("06 1F 00 01 01 2C 01 2C 0C 01 20 01")));
}

TEST_F(Pcl3guiContext, PlanarBlockGoesOutInThesePieces)
{
    // Repeated bytes pack as FF 05, meaning 05 twice, and different ones as 01 followed by two
    // literals. The last plane of a row ends in w, earlier ones in v, and a blank plane has length
    // 0. The description's command is six characters, hence the substr(6).
    printBlock(blockOf(bitPlanes("KC", TIFF), 16, 2, 7), {hexBytes("05 05 01 02"), hexBytes("00 00 FF FF")});
    EXPECT_THAT(pcl.chunks, ElementsAre(ESC "&u600D", ESC "*p+7X", ESC "*g14W", kTwoPlanesDescription.substr(6), //
                                        ESC "*r1A", ESC "*b", "2m",                                              //
                                        "2v", hex("FF 05"), "3w", hex("01 01 02"),                               //
                                        "0v", "2w", hex("FF FF"), CLOSE_RASTER));
    EXPECT_EQ(pcl.lastLanguage, PDL_PCL3GUI);
}

TEST_F(Pcl3guiContext, EveryRasterAndEveryChangeOfMethodAnnouncesTheMode)
{
    const auto block = blockOf(bitPlanes("K", Adaptative), 32, 4);
    // The first row goes out whole in mode 0. The next two differ from the row above in one byte,
    // so mode 3 sends just offset 3 and the new byte, and the blank row takes mode 2 with no data.
    printBlock(block, {hexBytes("01 02 03 04"), hexBytes("01 02 03 05"), hexBytes("01 02 03 06"), PixelRow(4)}, false);
    EXPECT_THAT(pcl.take(), EndsWith(OPEN_RASTER "0m4w" + hex("01 02 03 04") + "3m2w" + hex("03 05") + "2w" +
                                     hex("03 06") + "2m0w" CLOSE_RASTER));
    // No rows are sent, so four blank ones are filled in. Mode 2 is announced again although the
    // raster before ended in it.
    printBlock(block, {});
    EXPECT_THAT(pcl.take(), EndsWith(OPEN_RASTER "2m0w0w0w0w" CLOSE_RASTER));
}

TEST_F(Pcl3guiContext, LeftOffsetIsWhitePixelsOrACursorMoveOnTheFirstBlock)
{
    // One pixel, two from the left. As white pixels this gives rows of 3 pixels or 9 bytes; as a
    // cursor move it is 4 units, because the page counts at 1200 and the image at 600.
    const auto block = blockOf(interleaved("RGB"), 1, 1, 2);
    const std::string widened = ESC "*r3S" + kRgbDescription + OPEN_RASTER "9w" + hex("FF FF FF FF FF FF 01 02 03");
    const std::string plain = kRgbDescription + OPEN_RASTER "3w" + hex("01 02 03") + CLOSE_RASTER;
    const auto printTwice = [&](DriverFlags flags) {
        startPage(flags, 1000, 1200);
        printBlock(block, {{1, 2, 3}}, false);
        printBlock(block, {{1, 2, 3}});
        return pcl.take();
    };
    EXPECT_STREAM(printTwice({DriverFlag::PCLSourceRasterWidth}),
                  ESC "&u1200D" + widened + CLOSE_RASTER + widened + CLOSE_RASTER);
    EXPECT_STREAM(printTwice({DriverFlag::PCLMoveCAPHorizContoneSupport}), ESC "&u1200D" ESC "*p+4X" + plain + plain);
    // For this family the flag has no effect: neither a move nor white pixels appear.
    printer.family = "Korrin";
    EXPECT_STREAM(printTwice({DriverFlag::PCLMoveCAPHorizContoneSupport}), ESC "&u1200D" + plain + plain);
}

TEST_F(Pcl3guiContext, EachPlaneIsClippedToThePrintableWidth)
{
    // Black has twice the resolution of cyan, so for the same width it needs twice the bytes.
    CRasterFormat format = bitPlanes("KC", Unencoded, 300);
    format.components[0].hres = 600;
    startPage({DriverFlag::PCLSourceRasterWidth, DriverFlag::CRD3InsteadOfCRD2}, 25); // 12 pixels at 300 dpi
    // Of the 12 pixels, 4 are taken by the offset and 8 are left. That is 16 dots or two bytes of
    // black and one byte of cyan, so 03 04 and 06 are cut off. The offset of 4 is 8 units at 600.
    printBlock(blockOf(format, 16, 1, 4), {hexBytes("01 02 03 04  05 06")});
    EXPECT_THAT(pcl.stream(), StartsWith(ESC "&u600D" ESC "*p+8X" ESC "*r8S" ESC "*g22W"));
    EXPECT_THAT(pcl.stream(), EndsWith(OPEN_RASTER "0m2v" + hex("01 02") + "1w" + hex("05") + CLOSE_RASTER));
}

TEST_F(Pcl3guiContext, BlankRowsGoAboveAndFillUpButSurplusRowsAreDropped)
{
    const auto rowsOf = [&](const _TRasterTransferInfo& block, const std::vector<PixelRow>& rows) {
        printBlock(block, rows);
        return readPcl3gui(pcl.take(), {{block.format, block.srcX}}).at(0).rows();
    };
    const PixelRow ink{1, 2};
    const PixelRow none{0, 0};
    // Three rows high, two rows down. The gap above is written as blank rows and does not count
    // towards the height.
    auto block = blockOf(bitPlanes("KC"), 8, 3, 0, 2);
    LogCapture log;
    EXPECT_THAT(rowsOf(block, {ink}), ElementsAre(none, none, ink, none, none));
    EXPECT_THAT(
        log.records(),
        ElementsAre(
            LogRecord{Level::Info, "CPCL3GUIContext::EndRaster",
                      "....... CPCL3GUIContext::EndRaster completeWithBlanks = 1 m_rasterTransferInfo.srcY= 3 "},
            LogRecord{Level::Info, "CPCL3GUIContext::EndRaster",
                      "Raster block incomplete. Trying to fill 2 rows with blanks"}));
    EXPECT_THAT(rowsOf(block, {ink, ink, ink, ink}), ElementsAre(none, none, ink, ink, ink));
    block.completeWithBlanks = false;
    EXPECT_THAT(rowsOf(block, {ink}), ElementsAre(none, none, ink));

    const PixelRow light{1, 2, 3};
    // Height 0 means unknown, so rows are neither filled up nor dropped. Blank pixels in RGB are
    // FF, whereas blank planes are 0.
    EXPECT_THAT(rowsOf(blockOf(interleaved("RGB"), 1, 0, 0, 1), {light, light}), // of unknown height
                ElementsAre(PixelRow(3, 0xFF), light, light));
}

TEST_F(Pcl3guiContext, ARefusedBlockLeavesNoTrace)
{
    // The first two offsets leave no room on a page 1001 wide. BGRX at 2 to the power of 30 pixels
    // needs 4 bytes each, which wraps to 0 in 32 bits. Kovra is combined with planes here,
    // although elsewhere it is used on whole pixels.
    const _TRasterTransferInfo refused[] = {
        blockOf(bitPlanes("KC"), 8, 1, 1001),
        blockOf(bitPlanes("KC"), 8, 1, UINT32_MAX),
        blockOf(bitPlanes("KC", Unencoded, 300), 8, 1, 500), // half a pixel is left
        blockOf(bitPlanes("KC"), 0, 1),
        blockOf(interleaved("BGRX"), 1U << 30, 1),
        blockOf(bitPlanes("KC", Kovra), 8, 1),
        blockOf(interleaved("RGB", Bert), 8, 1, 3),
    };
    for (const auto& block : refused) {
        startPage({DriverFlag::OneRasterBlockPerPage}, 1001);
        EXPECT_FALSE(pcl.StartRaster(block));
        // Closing after a refusal must write nothing either, since no raster was opened.
        pcl.EndRaster(true);
        EXPECT_THAT(pcl.chunks, IsEmpty());
        // One pixel of room is enough. The unit and description still appear in full, which shows
        // that the refused block neither claimed the page's raster nor marked anything as
        // announced.
        printBlock(blockOf(bitPlanes("KC"), 8, 1, 1000), {{1, 2}});
        EXPECT_STREAM(pcl.take(), ESC "&u600D" ESC "*p+1000X" + kTwoPlanesDescription + OPEN_RASTER "0m1v" + hex("01") +
                                      "1w" + hex("02") + CLOSE_RASTER);
    }
}

TEST_F(Pcl3guiContext, OneRasterTakesAllTheBlocksOfAPageThatFitIt)
{
    startPage({DriverFlag::OneRasterBlockPerPage});
    const auto first = blockOf(bitPlanes("KC"), 16, 1);
    auto otherPalette = first;
    otherPalette.palette = CPalette(2);

    printBlock(first, {hexBytes("01 02  03 04")}, false);
    // The raster's row length is fixed by its first block at two bytes per plane, so the third
    // byte, FF, is dropped from each.
    printBlock(blockOf(first.format, 24, 1), {hexBytes("05 06 FF  07 08 FF")}, false); // cut
    // Nine pixels still round up to two bytes, so the block fits. It announces two rows but sends
    // one, which explains the blank row at the end of the stream.
    printBlock(blockOf(first.format, 9, 2), {hexBytes("09 0A  0B 0C")}, false);        // as many bytes
    // Too narrow, planes in another order, and another palette. Their five rows must not appear,
    // not even as blanks.
    for (const auto& block : {blockOf(first.format, 8, 5), blockOf(bitPlanes("CK"), 16, 5), otherPalette}) {
        EXPECT_FALSE(pcl.StartRaster(block));
    }
    pcl.EndRaster(true);
    // The call before has closed the raster, so this one has nothing to write.
    pcl.EndRaster(true);
    EXPECT_STREAM(pcl.take(), ESC "&u600D" + kTwoPlanesDescription + OPEN_RASTER "0m" + //
                                  "2v" + hex("01 02") + "2w" + hex("03 04") +           //
                                  "2v" + hex("05 06") + "2w" + hex("07 08") +           //
                                  "2v" + hex("09 0A") + "2w" + hex("0B 0C") +           //
                                  "2v" + hex("00 00") + "2w" + hex("00 00") + CLOSE_RASTER);
}

TEST_F(Pcl3guiContext, ALaterBlockNeedsOnlyThePixelsThatClippingLeaves)
{
    startPage({DriverFlag::OneRasterBlockPerPage}, 3);
    const CRasterFormat format = interleaved("RGB");
    // An offset of 1 on a page 3 wide leaves 2 pixels, so the third is cut. Later blocks are
    // measured against those 2, not the original 3: a width of 1 is refused and 2 is accepted.
    printBlock(blockOf(format, 3, 1, 1), {hexBytes("01 01 01  02 02 02  03 03 03")}, false);
    EXPECT_FALSE(pcl.StartRaster(blockOf(format, 1, 1, 1)));
    printBlock(blockOf(format, 2, 1, 1), {hexBytes("04 04 04  05 05 05")});
    EXPECT_THAT(readPcl3gui(pcl.take(), {{format, 3}}).at(0).rows(),
                ElementsAre(hexBytes("FF FF FF  01 01 01  02 02 02"), hexBytes("FF FF FF  04 04 04  05 05 05")));
}

TEST_F(Pcl3guiContext, PreviewsWaitUntilTheRasterIsClosed)
{
    startPage({DriverFlag::OneRasterBlockPerPage});
    // With no raster open, a preview is written at once, and an empty one still sends its command
    // with length 0.
    pcl.EmbedPrintPreview(bytesOf("now"));
    pcl.EmbedPrintPreview({});
    EXPECT_THAT(pcl.chunks, ElementsAre(ESC "*w3J", "now", ESC "*w0J"));

    pcl.StartRaster(blockOf(interleaved("RGB"), 1, 0));
    pcl.take();
    // The string is gone when the statement ends, so the context must keep the waiting bytes
    // itself.
    pcl.EmbedPrintPreview(bytesOf(std::string("first")));
    // Under this flag the raster stays open here, so both previews go on waiting and later come
    // out in the order they arrived.
    pcl.EndRaster(false);
    pcl.EmbedPrintPreview(bytesOf(std::string("second")));
    pcl.EndRaster(true);
    // A new raster can follow on the same page, and the previews already written are not repeated.
    printBlock(blockOf(interleaved("RGB"), 1, 0), {});
    EXPECT_STREAM(pcl.take(),
                  CLOSE_RASTER ESC "*w5Jfirst" ESC "*w6Jsecond" + kRgbDescription + OPEN_RASTER CLOSE_RASTER);
}

// The blocks end inside Kovra's bands of four rows.
TEST_F(Pcl3guiContext, EveryMethodPrintsThePictureInOneRasterOrInSeveral)
{
    const CRasterFormat formats[] = {
        bitPlanes("KCMY", RLE),    bitPlanes("KCMY", TIFF),    bitPlanes("KCMY", Delta),  bitPlanes("KCMY", Adaptative),
        bitPlanes("KCMY", OSTREL), interleaved("RGB", Delta),  interleaved("KCMY", Bert), interleaved("CMYK", Taos),
        interleaved("RGB", Kovra), interleaved("BGR", Kovra2),
    };
    for (const CRasterFormat& format : formats) {
        for (const bool oneRaster : {false, true}) {
            SCOPED_TRACE(keywordOf(kCompressionMethodKeywords, format.compression.method));
            startPage(oneRaster ? DriverFlags{DriverFlag::OneRasterBlockPerPage} : DriverFlags{});
            std::vector<PixelRow> expected;
            // The borders fall at rows 6 and 9, so a shared raster has to join blocks in the
            // middle of a band, and separate rasters end with an incomplete one.
            for (const uint32_t height : {6, 3, 9}) {
                // The bits count all inks of a pixel: four planes of 200 pixels take 100 bytes,
                // RGB takes 600.
                const auto rows = picture(200 * format.GetBitsPerPixel() / 8, height);
                printBlock(blockOf(format, 200, height), rows, height == 9);
                expected.insert(expected.end(), rows.begin(), rows.end());
            }
            const PrintedPage page = readPcl3gui(pcl.take(), {{format, 200}}).at(0);
            EXPECT_EQ(page.rasters.size(), oneRaster ? 1U : 3U);
            EXPECT_EQ(page.rows(), expected);
        }
    }
}

TEST_F(Pcl3guiContext, CompressionControlReachesTheFilter)
{
    const auto printedWith = [&](int32_t control) {
        auto block = blockOf(interleaved("RGB", Kovra2), 2, 4);
        block.format.compression.filterThresholdMax = 40;
        block.compressionControl = control;
        // Two pixels that differ by 2, repeated over one band of four rows. Control 0 must keep
        // the difference, while 100 makes the filter strong enough to even it out.
        printBlock(block, std::vector<PixelRow>(4, {100, 100, 100, 102, 102, 102}));
        return readPcl3gui(pcl.take(), {{block.format, 2}}).at(0).rows().at(0);
    };
    EXPECT_THAT(printedWith(0), ElementsAre(100, 100, 100, 102, 102, 102));
    const PixelRow smoothed = printedWith(100);
    EXPECT_EQ(smoothed.front(), smoothed.back());
}

TEST(FilterLevel, LiesBetweenTheThresholdsAndFallsWithTheScale)
{
    // The control runs from the lower threshold at 0 to the upper at 100: 50 gives 4 + 28 / 2 =
    // 18. Shrinking does not change the level; enlarging lowers it, sevenfold in one direction to
    // 4 and ninefold to 0. With a source height of zero the scale is ignored, so the last case
    // stays at 32.
    const struct {
        int32_t control;
        uint32_t srcY, dstX, dstY, level;
    } cases[] = {
        {0, 10, 10, 10, 4},    {100, 10, 10, 10, 32}, {50, 10, 10, 10, 18}, {100, 10, 5, 5, 32},
        {100, 10, 20, 39, 22}, {100, 10, 70, 10, 4},  {100, 10, 90, 10, 0}, {100, 0, 90, 0, 32},
    };
    for (const auto& c : cases) {
        _TRasterTransferInfo block{{}, {}, 10, c.srcY, c.dstX, c.dstY, 0, 0, c.control};
        block.format.compression = {Kovra, 4, 32};
        EXPECT_EQ(filterLevelOf(block), c.level) << c.control << " " << c.dstX << " " << c.dstY;
    }
}

} // namespace
} // namespace quorel::test
