/*
 * Feeds raster blocks to a job and checks what comes back: the return code, the logged errors, and
 * the calls, rows and block settings that reach the driver. Apart from the first test, which reads
 * format documents directly, each starts a job, opens a page and only then starts blocks, because
 * a block needs an open page and a page needs a started job. A SpyDriver stands in where the
 * driver's side matters, while one test reads back the finished stream. Page position, block count
 * and horizontal offset carry over between the blocks of a page, so the sequence of calls matters.
 */
#include "job/description/raster_documents.h"
#include "job/test_job.h"

namespace quorel::test {
namespace {

using enum Capability;
using Component = _TRasterComponentData;

const std::string kTooWide = "Invalid parameters. Number of Pixels in a Row exceeds the maximum supported Image Width";

// The depth fixes how many palette entries a block must bring: 2 bits need 4, as the Palettes test
// relies on.
CRasterFormat indexed(uint32_t bits)
{
    return rasterFormat("I", bits, TPlanar::Interleaved, TCompressionMethod::Unencoded, 600);
}

// Black at twice the resolution of cyan, each plane with a spare byte.
const CRasterFormat kMixed(std::vector<Component>{{'K', 1, false, 1200, 600}, {'C', 1, false, 600, 600}},
                           TPlanar::Planar, 2, {});
// The XML form of kMixed. One letter is one bit, so a row of 13 pixels holds 26 bits of K and 13
// of C. The two definitions have to agree, or a printer built with kMixed would not accept this
// document.
const std::string kMixedXml = formatOf(plane(0, "K", 1200) + plane(1, "C"), 2);

// G is 258, or 0x102, to show that only its low byte, 2, is kept. B repeats the index, so each
// colour tells which entry it came from: index 3 reads back as 0x030201, with blue highest and red
// lowest. Nothing is checked here, so callers can pass repeated, missing or out-of-range indexes
// on purpose.
std::string paletteOf(const std::vector<int>& indexes, const std::string& type = "rgb")
{
    std::string entries;
    for (const int index : indexes) {
        entries += formatText("<Entry index='%d' R='1' G='258' B='%d'/>", index, index);
    }
    return element("Palette", entries, "type='" + type + "'");
}

TEST(RasterFormatDocument, LettersBecomeComponents)
{
    // Adjacent equal letters add up to one component's depth, so eight K give 8 bits, while XRX
    // stays three components because the X letters are not adjacent. The last case lists plane 1
    // before plane 0 and still expects K first: the order attribute decides, not the position in
    // the document.
    const struct {
        std::string planes;
        bool planesAreBitPlanes;
        TPlanar planar;
        std::vector<Component> components;
    } cases[] = {
        {plane(0, "KKKKKKKK"), false, TPlanar::Planar, {{'K', 8, false, 600, 600}}},
        {plane(0, "K"), false, TPlanar::Planar, {{'K', 1, true, 600, 600}}},
        {plane(0, "II"), true, TPlanar::Interleaved, {{'I', 2, false, 600, 600}}},
        {plane(0, "XRX"),
         false,
         TPlanar::Interleaved,
         {{'X', 1, false, 600, 600}, {'R', 1, false, 600, 600}, {'X', 1, false, 600, 600}}},
        {plane(1, "C", 300) + plane(0, "K"),
         true,
         TPlanar::Planar,
         {{'K', 1, true, 600, 600}, {'C', 1, true, 300, 600}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(readRasterFormatDocument(formatOf(each.planes, 4).c_str(), each.planesAreBitPlanes, "Test"),
                  CRasterFormat(each.components, each.planar, 4, {}))
            << each.planes;
    }
}

TEST(Rows, RefusesABadFormatDocument)
{
    // A null detail means that only the general message is logged. In turn, the later cases start
    // the plane order at 1, repeat an order, return to a colour already used, leave the layout
    // empty, omit vres, set a resolution or the alignment to zero, and give the planes different
    // vertical resolutions. Differing horizontal resolutions are allowed, as kMixedXml shows.
    const std::pair<std::string, const char*> cases[] = {
        {"<Unclosed>", "Error parsing pRasterFormatXML or TAG_RASTERFORMATXML_RASTERFORMAT_ROOT element not found"},
        {element("RasterFormat", plane(0, "K")), "pRasterFormatXML bad format"},
        {formatOf(""), "pRasterFormatXML bad format"},
        {formatOf(plane(1, "K")), nullptr},
        {formatOf(plane(0, "K") + plane(0, "C")), nullptr},
        {formatOf(plane(0, "RGR")), nullptr},
        {formatOf(plane(0, "")), nullptr},
        {formatOf("<Plane order='0' hres='600' layout='K'/>"), nullptr},
        {formatOf(plane(0, "K", 0)), nullptr},
        {formatOf(plane(0, "K"), 0), nullptr},
        {formatOf(plane(0, "K") + plane(1, "C", 600, 300)), nullptr},
    };
    TestJob job;
    job.start();
    job.pageStart();
    for (const auto& [format, detail] : cases) {
        // With a null detail the count is 0, so the vector starts empty and the general message is
        // the only one expected. Otherwise the detail has to come first.
        std::vector<std::string> errors(detail != nullptr ? 1 : 0, orEmpty(detail));
        errors.emplace_back("Invalid parameters. Bad Raster Format XML contents or raster format invalid");
        EXPECT_EQ(job.rasterStart(format, 8, 8), -2) << format;
        EXPECT_EQ(job.errors(), errors);
    }
}

TEST(Rows, TheFormatMustBeOneThatTheModeAllows)
{
    // The mode admits only formats 2 and 4, counted from 1 in the order added here: the Bert one
    // and the 300 dpi one. Format 4 then falls to the minimum resolution of 600.
    TestJob job(PrinterBuilder()
                    .format(interleaved("RGB"))
                    .format(interleaved("RGB", TCompressionMethod::Bert))
                    .format(bitPlanes("KCMY"))
                    .format(interleaved("RGB", TCompressionMethod::Unencoded, 300))
                    .standardMode({{"ValidRasterFormatIds", "2,4"}, {"minRasterResolution", "600"}}));
    const SpyDriver& driver = job.spy(kStandardMode + "<CompressionControl>40</CompressionControl>");
    job.pageStart();
    // These fail for three different reasons: the first is not among the admitted ids, the second
    // is admitted but too coarse, and the third has an alignment of 4 that no listed format
    // shares.
    for (const std::string& format :
         {kKcmy, formatOf(plane(0, kRgbLayout, 300, 300)), formatOf(plane(0, kRgbLayout), 4)}) {
        EXPECT_EQ(job.rasterStart(format, 8, 8), -5);
        EXPECT_THAT(job.errors(), ElementsAre("Raster format not supported"));
    }
    ASSERT_EQ(job.rasterStart(kRgb, 8, 8), 0);
    // The description also has an uncompressed RGB format that fits kRgb, but its id is not
    // admitted, so the Bert one has to be chosen.
    EXPECT_EQ(driver.block.format.compression.method, TCompressionMethod::Bert);
    EXPECT_EQ(driver.block.compressionControl, 40);
}

TEST(Rows, Palettes)
{
    const std::string twoBits = formatOf(plane(0, "II"));
    TestJob job(PrinterBuilder().format(indexed(2)).format(indexed(9)));
    const SpyDriver& driver = job.spy();
    job.pageStart();

    EXPECT_EQ(job.rasterStart(twoBits, 8, 8), -2);
    EXPECT_THAT(job.errors(), ElementsAre("Invalid parameters. A palette is needed"));
    // Two bits call for exactly four entries with indexes 0 to 3, so three entries, an index of 4
    // and an index of -1 all fail. The last case has the 512 entries that nine bits imply, and 300
    // is within that range, so it is the depth itself that is not accepted.
    const std::pair<std::string, std::string> bad[] = {
        {twoBits, "<Unclosed>"},
        {twoBits, paletteOf({0, 1, 2})},
        {twoBits, paletteOf({0, 1, 2, 3}, "CMY")},
        {twoBits, paletteOf({0, 1, 2, 4})},
        {twoBits, paletteOf({0, 1, 2, -1})},
        {twoBits, element("Palette", "<Entry index='0' R='0' G='0'/><Entry/><Entry/><Entry/>", "type='RGB'")},
        {formatOf(plane(0, "IIIIIIIII")), paletteOf(std::vector<int>(512, 300))},
    };
    for (const auto& [format, palette] : bad) {
        EXPECT_EQ(job.rasterStart(format, 8, 8, 0, 0, palette.c_str()), -2) << palette;
        EXPECT_EQ(job.errors().back(), "Invalid parameters. Bad Palette XML contents");
    }

    ASSERT_EQ(job.rasterStart(twoBits, 8, 8, 0, 0, paletteOf({3, 1, 1, 0}).c_str()), 0);
    // Entries are placed by index, not by position, and a repeated index is harmless. Index 2 is
    // never given, so its slot stays 0, while index 0 is given and becomes 0x000201.
    const uint32_t colours[] = {0x000201, 0x010201, 0, 0x030201};
    EXPECT_EQ(driver.block.palette, CPalette(colours, 4));
}

TEST(Rows, TheGeometryMustSuitThePage)
{
    // Source and destination sizes must match, and a width of zero is never accepted. A height of
    // zero is accepted only when the page height is 0 too, and such a page accepts no other
    // height. In the last case three bytes per pixel times 0x55555556 is 0x100000002, which would
    // wrap to 2 in 32 bits; it ends with -1 instead of -2.
    const struct {
        int pageHeight;
        uint32_t srcX, srcY, dstX, dstY;
        JobResultCode code;
    } cases[] = {
        {9600, 0, 8, 0, 8, -2}, {9600, 8, 8, 9, 8, -2}, {9600, 8, 8, 8, 9, -2},
        {9600, 8, 0, 8, 0, -2}, {0, 8, 8, 8, 8, -2},    {0, 8, 0, 8, 8, -2},
        {0, 8, 0, 8, 0, 0},     {9600, 8, 8, 8, 8, 0},  {9600, 0x55555556, 8, 0x55555556, 8, -1},
    };
    TestJob job(PrinterBuilder().with(Flavour::UnknownPageHeightSupport));
    for (const auto& c : cases) {
        job.start();
        job.pageStart(pageOf(9600, c.pageHeight));
        // Called directly because TestJob::rasterStart passes the same size as source and
        // destination, which could not express the mismatched cases.
        EXPECT_EQ(
            job.handle->dataFormatHolder->RasterStart(kRgb.c_str(), nullptr, 0, 0, c.srcX, c.srcY, c.dstX, c.dstY),
            c.code)
            << &c - cases;
    }
}

TEST(Rows, LaterBlocksLineUpWithTheFirstThatStarted)
{
    const std::string coarse = formatOf(plane(0, kRgbLayout, 300, 300));
    TestJob job(printerOfAllModes().format(interleaved("RGB")).format(interleaved("RGB", {}, 300)));
    SpyDriver& driver = job.spy();
    job.pageStart();
    // Set only after pageStart, since the same switch also decides whether the spy accepts a page.
    driver.accepts = [] { return false; };
    // The driver turns this block down, so its offset of 99 must not become the one that later
    // blocks are held to.
    EXPECT_EQ(job.rasterStart(kRgb, 8, 8, 99, 1), -1);
    driver.accepts = [] { return true; };
    ASSERT_EQ(job.rasterStart(kRgb, 8, 8, 20, 5), 0);
    job.rasterEnd();

    // Offsets are compared at page resolution: 20 pixels at 300 dpi are 40 at 600, which differs
    // from the first block's 20, whereas 10 pixels at 300 dpi match it.
    EXPECT_EQ(job.rasterStart(coarse, 8, 8, 20), -2);
    EXPECT_THAT(job.errors(), ElementsAre("Invalid parameters. Horizontal raster offset must be the same for all "
                                          "raster blocks in the page"));
    EXPECT_EQ(job.rasterStart(coarse, 8, 8, 10, 1), -2);
    EXPECT_THAT(job.errors(), ElementsAre("Invalid parameters. Vertical raster offset must be 0 for blocks others "
                                          "than the first one"));
    EXPECT_EQ(job.rasterStart(coarse, 8, 8, 10), 0);
    job.rasterEnd();
    // The first block starts at row 5 and covers 8 rows, and the second covers 16 because its 8
    // rows are at 300 dpi. No row was ever sent, so the position follows the announced height.
    EXPECT_EQ(job.shared().m_rasterY, 5U + 8 + 16);
    // Every attempt counts, including the one the driver turned down and the two with wrong
    // offsets.
    EXPECT_EQ(job.shared().m_rasterBlockCount, 5U);
    job.pageEnd();

    job.pageStart(kInchPage + kHalftoneMode);
    EXPECT_EQ(job.rasterStart(kRgb, 8, 8, 16), -2);
    EXPECT_THAT(job.errors(),
                ElementsAre("Invalid parameters. Horizontal raster offset must be 0 for Halftone print modes"));
    // A vertical offset is accepted here because the only earlier attempt on this page was
    // refused, which leaves this block the first.
    EXPECT_EQ(job.rasterStart(kRgb, 8, 8, 0, 3), 0);
}

TEST(Rows, EveryRasterThatTheDriverOpenedIsClosedOnceAndNoOther)
{
    using enum TRasterLangID;
    // A start made on a page's first attempt closes with a plain EndRaster, and one made on a
    // later attempt closes as the last. The RTL_VLTRA case gets a further closing call after its
    // two refusals, although no new raster was started.
    const struct {
        TRasterLangID language;
        bool oneRasterToAPage;
        std::string_view blocks; // "+" starts, "-" is refused
        std::vector<std::string> calls;
    } cases[] = {
        {PCL3GUI_VLTRA, false, "-", {}},
        {PCL3GUI_VLTRA, false, "-+", {"StartRaster", "EndRaster last"}},
        {PCL3GUI_VLTRA, false, "+--+", {"StartRaster", "EndRaster", "StartRaster", "EndRaster last"}},
        {PCL3GUI_VLTRA, false, "+-", {"StartRaster", "EndRaster"}},
        {PCL3GUI_VLTRA, true, "-", {}},
        {RTL_VLTRA, true, "+--", {"StartRaster", "EndRaster", "EndRaster last"}},
        {RASTER_OSTREL, true, "+-", {"StartRaster", "EndRaster"}},
    };
    for (const auto& each : cases) {
        PrinterBuilder printer = PrinterBuilder().language(each.language);
        TestJob job(each.oneRasterToAPage ? printer.with(Flavour::OneRasterBlockPerPage) : printer);
        const SpyDriver& driver = job.spy();
        std::vector<std::string> expected;
        // The second page must repeat the first exactly, which shows that no raster state leaks
        // from one page to the next.
        for (int page = 0; page < 2; ++page) {
            job.pageStart();
            for (const char block : each.blocks) {
                // A width of 0 makes the job refuse the block before the driver hears of it.
                // rasterEnd is called regardless, and must then add nothing to the driver's calls.
                job.rasterStart(kKcmy, block == '+' ? 8 : 0, 8);
                job.rasterEnd();
            }
            job.pageEnd();
            expected.emplace_back("StartPage");
            expected.insert(expected.end(), each.calls.begin(), each.calls.end());
            expected.emplace_back("EndPage");
        }
        EXPECT_EQ(driver.calls, expected) << each.blocks;
    }
}

TEST(Rows, APageThatIsOneRasterStaysWellFormedAroundRefusedBlocks)
{
    TestJob job(PrinterBuilder().with(Flavour::OneRasterBlockPerPage));
    job.start();
    job.pageStart();
    // The braces only list two values, one for each block. Both blocks are one pixel wide, so
    // three equal bytes make a full row, and each is followed by a refused block that must leave
    // no trace in the stream.
    for (const uint8_t value : PixelRow{1, 2}) {
        ASSERT_EQ(job.rasterStart(kRgb, 1, 1), 0);
        job.row({value, value, value});
        job.rasterEnd();
        EXPECT_EQ(job.rasterStart(kKcmy, 8, 1), -1);
    }
    job.pageEnd();
    job.end();

    const auto pages = readPcl3gui(job.host.stream(), {{interleaved("RGB"), 1}});
    ASSERT_EQ(pages.at(0).rasters.size(), 1U);
    EXPECT_THAT(pages[0].rows(), ElementsAre(PixelRow{1, 1, 1}, PixelRow{2, 2, 2}));
}

TEST(Rows, ABlockTakesAsManyRowsAsItCoversOnThePage)
{
    // Rows are counted at the page's 600 dpi: three rows announced at 300 dpi cover six, so six
    // are taken, but 1200 dpi does not reduce the count. Zero announced rows, possible only with
    // an unknown page height, means no limit.
    const struct {
        int resolution;
        uint32_t announced;
        size_t taken; // of 7
    } cases[] = {{600, 3, 3}, {300, 3, 6}, {1200, 3, 3}, {600, 0, 7}};
    for (const auto& each : cases) {
        TestJob job(
            PrinterBuilder().with(Flavour::UnknownPageHeightSupport).format(interleaved("RGB", {}, each.resolution)));
        const SpyDriver& driver = job.spy();
        job.pageStart(pageOf(9600, each.announced != 0 ? 9600 : 0));
        ASSERT_EQ(job.rasterStart(formatOf(plane(0, kRgbLayout, each.resolution, each.resolution)), 1, each.announced),
                  0);
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(job.row({1, 2, 3}), 0);
        }
        job.rasterEnd();
        EXPECT_EQ(driver.planes.size(), each.taken);
        // A surplus row still returns 0, but it leaves one log record and goes no further. With
        // three of seven rows taken, four records remain.
        EXPECT_EQ(job.log.records().size(), 7 - each.taken);
        EXPECT_EQ(job.shared().m_rasterY, each.taken);
        EXPECT_EQ(driver.block.completeWithBlanks, each.announced != 0);
    }
}

// The inked area may stop 118 rows short of the page's 600, so 600 - 118 = 482 rows are enough and
// 481 are not. FullArea gets no such allowance, even for a block as tall as the page.
TEST(Rows, OnlyAFirstBlockThatReachesTheEndOfAnInkedAreaMayStopEarly)
{
    // 5 mm are 118 of the page's 600 rows.
    const struct {
        const char* area;
        uint32_t rows;
        bool completed;
    } cases[] = {{"InkedArea", 482, false}, {"InkedArea", 481, true}, {"FullArea", 600, true}};
    TestJob job(PrinterBuilder().with(Flavour::PrintAreaModeCommandInkedAreaSupport));
    for (const auto& each : cases) {
        const SpyDriver& driver = job.spy(kStandardMode + element("PrintAreaMode", each.area));
        job.pageStart();
        // A block with no size is refused, and the next one must still be treated as the first.
        job.rasterStart(kRgb, 0, 0);
        job.rasterStart(kRgb, 8, each.rows);
        EXPECT_EQ(driver.block.completeWithBlanks, each.completed);
        job.rasterEnd();
        job.rasterStart(kRgb, 8, each.rows);
        EXPECT_TRUE(driver.block.completeWithBlanks);
    }
}

TEST(Rows, ARowGoesWholeToTheIndustrialDriverAndPlaneByPlaneToTheOthers)
{
    using testing::Pair;
    const PixelRow row(16);
    TestJob planes(PrinterBuilder().with(SendRowPlaneOneShotSupported).format(kMixed));
    const SpyDriver& byPlane = planes.spy();
    planes.pageStart();
    ASSERT_EQ(planes.rasterStart(kMixedXml, 13, 1), 0);
    planes.row(row);
    // The driver receives pointers into the caller's own row. K's 26 bits fill 4 bytes and the
    // alignment of 2 adds a spare one, so C starts at (26 + 15) / 8 = 5.
    EXPECT_THAT(byPlane.planes, ElementsAre(Pair(&row[0], 0), Pair(&row[(26 + 15) / 8], 1)));

    TestJob whole(PrinterBuilder().language(TRasterLangID::RASTER_OSTREL));
    const SpyDriver& industrial = whole.spy();
    whole.pageStart();
    ASSERT_EQ(whole.rasterStart(kKcmy, 13, 1), 0);
    whole.row(row);
    EXPECT_THAT(industrial.planes, ElementsAre(Pair(&row[0], 4)));
}

TEST(Rows, AnIndustrialBlockIsItsPageAndFitsTheMedia)
{
    TestJob job(PrinterBuilder()
                    .with(MaxWidthCheckRequired)
                    .language(TRasterLangID::RASTER_OSTREL)
                    .mediaSource("AutoSelect", {{"maxWidth", "254"}}));
    job.spy();
    // Here the page size is compared with the block's pixels one to one, so 600 by 32 must match
    // exactly. The medium's maxWidth of 254 also admits 600 pixels at 600 dpi, one inch, and that
    // limit is checked first: 601 pixels report only the width.
    job.pageStart(pageOf(600, 32));
    EXPECT_EQ(job.rasterStart(kKcmy, 601, 32), -2);
    EXPECT_THAT(job.errors(), ElementsAre(kTooWide));
    EXPECT_EQ(job.rasterStart(kKcmy, 600, 31), -2);
    EXPECT_THAT(job.errors(),
                ElementsAre("PageWidth and RasterRowWidth and/PageHeight and RasterRowHeight are not same"));
    EXPECT_EQ(job.rasterStart(kKcmy, 600, 32), 0);
}

TEST(Rows, TailGatingWidensEveryPlaneWithWhite)
{
    const std::string palette = paletteOf({0, 1, 2, 3});
    // Each row is widened to ten pixels. Ink planes are filled with zeros, and bits beyond the
    // given width are cleared: 0xBF at three pixels keeps 101 and becomes 0xA0. The indexed row is
    // filled with index 3, turning 0x40 into 0x7F, and RGB with 255.
    const struct {
        std::string format;
        uint32_t width;
        PixelRow given;
        PixelRow sent;
    } cases[] = {
        {kKcmy, 3, {0xFF, 0xBF, 0x5F, 0x1F}, {0xE0, 0, 0xA0, 0, 0x40, 0, 0, 0}},
        {kMixedXml, 5, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xC0, 0, 0, 0xF8, 0, 0}},
        {formatOf(plane(0, "II")), 5, {0x1B, 0x40}, {0x1B, 0x7F, 0xFF}},
        {kRgb, 9, PixelRow(27, 7), {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,   7,   7,
                                    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 255, 255, 255}},
    };
    TestJob job(PrinterBuilder()
                    .with(HasTailGateFeatureSupport)
                    .format(bitPlanes("KCMY"))
                    .format(kMixed)
                    .format(indexed(2))
                    .format(interleaved("RGB")));
    job.printer().mediaSources.front().maxWidth = 160; // ten pixels
    SpyDriver& driver = job.spy(kStandardMode + "<TailGating>On</TailGating>");
    job.pageStart();
    for (const auto& each : cases) {
        driver.planes.clear();
        ASSERT_EQ(job.rasterStart(each.format, each.width, 2, 0, 0, palette.c_str()), 0) << each.format;
        EXPECT_EQ(driver.block.srcX, 10U);
        // Both rows are widened in the same buffer, so the pointer noted for this row shows the
        // next one when it is read below. A leftover 0x55 would reveal that the buffer was not
        // fully rewritten.
        job.row(PixelRow(each.given.size(), 0x55));
        job.row(each.given);
        const uint8_t* sent = driver.planes.front().first;
        EXPECT_EQ(PixelRow(sent, sent + each.sent.size()), each.sent) << each.format;
        job.rasterEnd();
    }
    // The given width is checked against the medium as well, so widening never cuts a row down:
    // eleven pixels do not fit into ten.
    EXPECT_EQ(job.rasterStart(kRgb, 11, 1), -2);
    EXPECT_THAT(job.errors(), ElementsAre(kTooWide));
}

} // namespace
} // namespace quorel::test
