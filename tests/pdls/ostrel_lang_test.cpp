/*
 * Runs COstrellang through print jobs and compares the bytes it writes with expected text, or with
 * the rows that went in. The fixture gives the driver a recording sink; a test fills in page,
 * calls StartJob and StartPage, sends rows between StartRaster and EndRaster, then reads the sink
 * as one stream or chunk by chunk. Clock and user name are fixed because both end up in the job
 * ticket. The last test exercises COstrelPrintJobCommandContext by itself, without driver or
 * fixture.
 */
#include "common/platform/process.h"
#include "pdls/drivers/ostrel_lang.h"
#include "support/fixed_clock.h"
#include "support/log_capture.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Members are built in the order they are declared and the driver takes sink.dump, so sink has to
// stay above it.
class OstrelDriver : public testing::Test {
protected:
    OstrelDriver() { platform::fixUserName("ada"); }

    // Hands page over as it stands, so a test must set its fields before this call.
    void startPage(const std::string& title = "Poster")
    {
        driver.StartJob(title);
        driver.StartPage(page);
    }

    // What follows the image's opening lines, less its closing one. Row n has the byte n throughout.
    std::vector<std::string> blocksOf(const char* inks, uint32_t announced, uint32_t sent)
    {
        // Eight one-bit pixels make one byte per plane, so the six bytes sent per row below
        // suffice for up to six planes.
        const auto block = blockOf(bitPlanes(inks), 8, announced);
        EXPECT_TRUE(driver.StartRaster(block));
        // Drops the opening lines, and with them any blocks left by an earlier call, since the
        // return below copies the chunks without clearing them.
        sink.take();
        for (uint32_t row = 0; row < sent; ++row) {
            driver.SendRowPlane(PixelRow(6, static_cast<uint8_t>(row)).data(), block.format.GetNumPlanes());
        }
        // Rows still waiting for a full group leave here, before the closing line, which is a
        // chunk of its own and must come last.
        driver.EndRaster(false);
        EXPECT_EQ(sink.chunks.back(), ESC "IMAGE END\r\n");
        sink.chunks.pop_back();
        return sink.chunks;
    }

    FixedClock clock;
    RecordingSink sink;
    _TOstrelRasterLangConfig page;
    COstrellang driver{sink.dump};
};

TEST_F(OstrelDriver, WritesAWholeJob)
{
    // Quotes pass unchanged, but carriage return, line feed and escape each become a dash, so the
    // second comment comes out as no---JOB END and cannot act as a command.
    const std::vector<std::string> comments{"first \"line\"", "no\r\n" ESC "JOB END"};
    const Accounting accounting{"uuid", "R&amp;D", "<7>", "app", "note", "1.0"};
    const InkSettings inks{"Off", "KCMY"};
    // page holds addresses, so these three locals must outlive the driver calls that use it.
    page.m_pComments = &comments;
    page.m_pAccounting = &accounting;
    page.m_pInkSettings = &inks;
    page.m_copies = 2;
    page.m_verticalResolution = 600;
    page.m_bpp = "1";
    // Unlike the accounting texts, whose ampersands are escaped even inside an entity, media texts
    // keep the entities they have. In the key below, just the bare ampersand between a and b is
    // escaped.
    page.m_mediaName = "Foil &amp; Film";
    page.m_mediaKey = "a&b&#233;";
    page.m_extendedPM = "Fast";
    // The ticket reports this width as 4992 pixels. At 300 to the inch that is 422.656 mm, which
    // appears as 422.60, cut to tenths.
    page.m_pageWidth = 4961;
    page.m_pageHeight = 300;
    page.m_marginType = MarginType::UserDefined;
    // Margins are divided by 32 to reach 300 dpi and rounded to nearest: 9600 gives 300, -96 gives
    // -3, 16 is exactly half and gives 1, 15 gives 0.
    page.m_marginLeft = 9600;
    page.m_marginRight = -96;
    page.m_marginTop = 16;
    page.m_marginBottom = 15;

    startPage("Tom &amp; Jo");
    // Twenty pixels fill two bytes and half of a third, so the low four bits of each plane's last
    // byte must be cleared: 1F is written as 10. The three bytes then leave with a zero byte in
    // front.
    ASSERT_TRUE(driver.StartRaster(blockOf(bitPlanes("KCMY"), 20, 1)));
    driver.SendRowPlane(hexBytes("11 12 1F  21 22 2F  31 32 3F  41 42 4F").data(), 4);
    driver.EndRaster(true);
    EXPECT_FALSE(driver.EmbedPrintPreview(bytesOf("picture")));
    driver.EndPage();
    // A page without an image adds nothing to the stream: JOB END directly follows the first
    // page's IMAGE END.
    driver.StartPage(page);
    driver.EndPage();
    driver.EndJob();

    // clang-format off
    EXPECT_STREAM(sink.stream(),
        ESC "JOB START\r\n"
        ESC "COMMENT first \"line\"\r\n"
        ESC "COMMENT no---JOB END\r\n"
        ESC "COMMENT Tom &amp; Jo\r\n"
        ESC "JOB TICKET START\r\n"
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<PrintJobSetting>\n"
        "\t<AccountingInfo>\n"
        "\t\t<JobUUID>uuid</JobUUID>\n"
        "\t\t<AccountableUserName>R&amp;amp;D</AccountableUserName>\n"
        "\t\t<AccountID>&lt;7&gt;</AccountID>\n"
        "\t\t<Application>app</Application>\n"
        "\t\t<ApplicationVersion>1.0</ApplicationVersion>\n"
        "\t\t<UserDefined>note</UserDefined>\n"
        "\t\t<JobName>Tom &amp; Jo</JobName>\n"
        "\t\t<UserName>ada</UserName>\n"
        "\t\t<TimeStamp>20240229130509</TimeStamp>\n"
        "\t</AccountingInfo>\n"
        "\t<PrintModeInfo>\n"
        "\t\t<HorizontalResolution>300</HorizontalResolution>\n"
        "\t\t<VerticalResolution>600</VerticalResolution>\n"
        "\t\t<PrintMode>Fast</PrintMode>\n"
        "\t\t<InkSet>KCMY</InkSet>\n"
        "\t</PrintModeInfo>\n"
        "\t<MediaManagementInfo>\n"
        "\t\t<MediaKey>a&amp;b&#233;</MediaKey>\n"
        "\t\t<MediaName>Foil &amp; Film</MediaName>\n"
        "\t</MediaManagementInfo>\n"
        "\t<JobLayout>\n"
        "\t\t<Margin marginsType=\"UserDefined\" units=\"300dpi\">\n"
        "\t\t\t<Left>300</Left>\n"
        "\t\t\t<Right>-3</Right>\n"
        "\t\t\t<Top>1</Top>\n"
        "\t\t\t<Bottom>0</Bottom>\n"
        "\t\t</Margin>\n"
        "\t\t<Copies>2</Copies>\n"
        "\t</JobLayout>\n"
        "\t<RasterInfo>\n"
        "\t\t<Plane>KCMY</Plane>\n"
        "\t\t<NumberOfPlanes>4</NumberOfPlanes>\n"
        "\t\t<Bpp>1</Bpp>\n"
        "\t\t<WhiteInk>Off</WhiteInk>\n"
        "\t\t<WidthInPixels>4992</WidthInPixels>\n"
        "\t\t<LengthInPixels>300</LengthInPixels>\n"
        "\t\t<Width units=\"mm\">422.60</Width>\n"
        "\t\t<Length units=\"mm\">25.40</Length>\n"
        "\t</RasterInfo>\n"
        "</PrintJobSetting>\n"
        ESC "JOB TICKET END\r\n"
        ESC "IMAGE START\r\n" +
        hex("01 01 00 00 00 00 00 00  00 11 12 10") +
        hex("01 02 00 00 00 00 00 00  00 21 22 20") +
        hex("01 03 00 00 00 00 00 00  00 31 32 30") +
        hex("01 04 00 00 00 00 00 00  00 41 42 40") +
        ESC "IMAGE END\r\n"
        ESC "JOB END\r\n");
    // clang-format on
}

// Checks the eight-byte block headers: row count first, then plane number, then from the fifth
// byte the group's first row, low byte first. Seventy rows split into 32, 32 and 6, starting at
// rows 0, 32 and 64 (hex 40).
TEST_F(OstrelDriver, RowsLeaveInGroupsOf32)
{
    const struct {
        // Zero stands for an unknown height. A group also ends at the announced height: with 2
        // announced and 40 sent, the first block has 2 rows and the next has 32, starting at row
        // 2.
        uint32_t announced;
        uint32_t sent;
        std::vector<std::string> headers; // of the K plane
    } cases[] = {
        {70, 70, {"20 01 00 00 00 00 00 00", "20 01 00 00 20 00 00 00", "06 01 00 00 40 00 00 00"}},
        {70, 33, {"20 01 00 00 00 00 00 00", "01 01 00 00 20 00 00 00"}},
        {0, 3, {"03 01 00 00 00 00 00 00"}},
        {2, 40, {"02 01 00 00 00 00 00 00", "20 01 00 00 02 00 00 00"}},
        {5, 0, {}},
    };
    // The images share one page, yet row numbers start again from 0 in each of them.
    startPage();
    for (const auto& [announced, sent, headers] : cases) {
        const std::vector<std::string> blocks = blocksOf("KCMY", announced, sent);
        ASSERT_EQ(blocks.size(), 4 * headers.size()) << announced << " rows announced, " << sent << " sent";
        for (size_t group = 0; group < headers.size(); ++group) {
            // Within a group the planes follow one another, so the K block is the first of each
            // four.
            EXPECT_STREAM(blocks[4 * group].substr(0, 8), hex(headers[group]));
        }
    }
}

TEST_F(OstrelDriver, ImagesOfEveryWidthAndInkSetReadBack)
{
    startPage();
    RasterShapes shapes;
    std::vector<std::vector<PixelRow>> images;
    for (const char* inks : {"KCMY", "KCMYW", "KCMYcm"}) {
        // From one to eight bytes per plane, covering each remainder of a division by four. Whole
        // bytes leave no spare bits to clear, so rows must read back unchanged.
        for (const uint32_t width : {8, 16, 24, 32, 40, 64}) {
            // 59 rows make one full group of 32 and a partial one of 27.
            const auto block = blockOf(bitPlanes(inks), width, 59);
            shapes.push_back({block.format, width});
            auto& rows = images.emplace_back(block.srcY, PixelRow(block.format.GetNumPlanes() * width / 8));
            ASSERT_TRUE(driver.StartRaster(block));
            uint8_t next = 0;
            for (PixelRow& row : rows) {
                // The step is odd, so the byte runs through 256 values before it repeats. It
                // carries on from row to row, which makes swapped rows or planes show up.
                std::ranges::generate(row, [&] { return next += 37; });
                driver.SendRowPlane(row.data(), block.format.GetNumPlanes());
            }
            driver.EndRaster(false);
        }
    }
    driver.EndJob();

    const std::vector<PrintedRaster> printed = readOstrel(sink.stream(), shapes).at(0).rasters;
    ASSERT_EQ(printed.size(), images.size());
    for (size_t image = 0; image < images.size(); ++image) {
        EXPECT_EQ(printed[image].rows, images[image]) << "image " << image;
    }
    // The first image had the inks KCMY, so this text proves that a later image's planes reach a
    // ticket too.
    EXPECT_THAT(sink.stream(), HasSubstr("<Plane>KCMYcm</Plane>"));
}

TEST_F(OstrelDriver, RefusesWhatItCannotPackAndWritesNothing)
{
    CRasterFormat finerBlack = bitPlanes("KCMY");
    finerBlack.components[0].hres = 1200;
    CRasterFormat deeperBlack = bitPlanes("KCMY");
    deeperBlack.components[0].bits = 2;
    startPage();
    sink.take();

    // In turn: no black, seven planes, pixels instead of planes, black finer than the other inks,
    // black with two bits, and no components.
    for (const CRasterFormat& format :
         {bitPlanes("CMY"), bitPlanes("KCMYcmW"), interleaved("KCMY"), finerBlack, deeperBlack, CRasterFormat()}) {
        EXPECT_FALSE(driver.StartRaster(blockOf(format, 8, 1)));
    }
    // Rounding this width up to whole bytes in 32 bits would wrap around to almost nothing.
    EXPECT_FALSE(driver.StartRaster(blockOf(bitPlanes("KCMY"), UINT32_MAX, 1)));
    EXPECT_EQ(sink.stream(), "");
}

TEST_F(OstrelDriver, AnImageWithoutASizeTakesThePagesAndOneOfAnotherSizeIsLogged)
{
    page.m_pageWidth = 8;
    page.m_pageHeight = 2;
    startPage();
    LogCapture log;
    // With both sizes zero the image becomes 8 by 2 pixels. Two blank rows therefore complete the
    // group, and its four blocks are out before EndRaster; chunk 3 is the Y plane.
    ASSERT_TRUE(driver.StartRaster(blockOf(bitPlanes("KCMY"), 0, 0)));
    sink.take();
    driver.SendBlankBlockRows(2);
    EXPECT_STREAM(sink.chunks.at(3), hex("02 04 00 00 00 00 00 00  00 00 00 00  00 00 00 00"));
    driver.EndRaster(false);
    // One row is announced on a page of two, so the sizes differ; the blocks themselves do not
    // matter here.
    blocksOf("KCMY", 1, 3);

    const char* mismatch = "PageWidth and RasterRowWidth/PageHeight and RasterRowHeight are not same";
    EXPECT_THAT(log.messages(),
                ElementsAre("RasterRowWidth and RasterRowHeight are NULL so assigning them width and height of Page",
                            mismatch, mismatch, mismatch, "Number of RasterRows is less than actual PageHeight"));
}

TEST(OstrelCommands, SetLinesHaveTheirOwnPrefixAndLeaveTextsAlone)
{
    Recorded<COstrelPrintJobCommandContext> commands;
    // The inner quotes are neither escaped nor removed, so the line holds them as given.
    commands.SendJobName("a \"b\"");
    commands.SetMarginLayout(MarginLayout::ClipInside);
    commands.SetMarginLayout(MarginLayout::OverSize);
    commands.EnterLanguage("RASTER");
    EXPECT_STREAM(commands.take(), "@OstrelPrintJobCommand SET JOBNAME = \"a \"b\"\" \n"
                                   "@OstrelPrintJobCommand SET MARGINLAYOUT = CLIPINSIDE \n"
                                   "@OstrelPrintJobCommand ENTER LANGUAGE = RASTER \n");
    // Empty attributes must not produce a JobAcct4 entry; other output is left open.
    commands.SendJobAttributes({});
    EXPECT_THAT(commands.take(), testing::Not(HasSubstr("JobAcct4")));
    EXPECT_EQ(commands.lastLanguage, PDL_OSTREL_COMMAND);
}

} // namespace
} // namespace quorel::test
