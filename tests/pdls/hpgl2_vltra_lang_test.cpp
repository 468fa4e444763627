/*
 * Runs the driver through whole jobs and compares its output byte for byte, or decodes it again
 * and compares the pixels. StartJob only keeps the title; the first StartPage writes the job
 * header, because it depends on the page's settings, and then the page set-up. Each block goes
 * through StartRaster, its rows and EndRaster, and EndPage and EndJob close what is open. In
 * between the driver moves among PJL, HP-GL/2 and RTL, and writes a switch only where the language
 * in force requires one. Tests change the page before startPage, since the settings are read
 * there.
 */
#include "config/model/printer_model.h"
#include "pdls/drivers/hpgl2_vltra_lang.h"
#include "support/fixed_clock.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

#include <random>

namespace quorel::test {
namespace {

using testing::HasSubstr;
using enum TCompressionMethod;

// Eight by ten inches at 600 dpi, with margins of 120 dots.
class Hpgl2VltraLang : public testing::Test {
protected:
    // The printable area is the page less both margins: 4800 - 240 = 4560 and 6000 - 240 = 5760. A
    // test that changes one of these has to change the others it depends on itself.
    Hpgl2VltraLang()
    {
        page.m_flags = {DriverFlag::NegativeMotion};
        page.m_resolution = 600;
        page.m_pageWidth = 4800;
        page.m_pageHeight = 6000;
        page.m_marginLeft = page.m_marginTop = page.m_marginRight = page.m_marginBottom = 120;
        page.m_printableWidth = 4560;
        page.m_printableHeight = 5760;
        driver.StartJob("Map");
    }

    std::string startPage()
    {
        driver.StartPage(page);
        // Taking the output also empties the sink, so later checks see only what follows the page
        // set-up.
        return sink.take();
    }

    void print(const _TRasterTransferInfo& block, const std::vector<PixelRow>& rows, bool lastOfPage)
    {
        // A failed assertion leaves only this helper, not the test that called it; the rows are
        // then not sent.
        ASSERT_TRUE(driver.StartRaster(block));
        sendRows(driver, block, rows);
        driver.EndRaster(lastOfPage);
    }

    // The sink and the printer model are declared before the driver, because members are built in
    // this order and the driver's constructor is given both.
    RecordingSink sink;
    _TPrinterModelData printer;
    CHPGL2VltraLang driver{sink.dump, printer};
    CHPGL2VltraLang::_THPGL2VltraRasterLangConfig page;
};

// clang-format off

TEST_F(Hpgl2VltraLang, AJobOfTwoPages)
{
    // The lowest byte is red, so 0x0000FF goes into the palette as 255, 0, 0.
    const uint32_t colors[] = {0x0000FF, 0xFFFFFF};
    _TRasterTransferInfo indexed = blockOf(rasterFormat("I", 1, TPlanar::Interleaved, Unencoded, 600), 8, 1);
    indexed.palette = CPalette(colors, 2);
    driver.StartPage(page);
    // The block lies at 10,20 at 300 dpi, which is 20,40 in the 600 dpi of the page. Its six equal
    // bytes pack into two: FB asks for six copies of 80.
    print(blockOf(interleaved("RGB", TIFF, 300), 2, 1, 10, 20), {PixelRow(6, 0x80)}, true);
    EXPECT_FALSE(driver.EmbedPrintPreview(hexBytes("01")));
    driver.EndPage();
    driver.StartPage(page);
    print(indexed, {{0x0F}}, true);
    driver.EndPage();
    driver.EndJob();

    // This part is repeated for each page, while the job lines come once. It leaves the printer in
    // RTL with direct RGB configured, so the first block needs no configuration of its own. The
    // indexed block changes that state and is therefore wrapped in a push and a pop of the
    // palette.
    const std::string pageStart =
        "@PJL SET MIRROR = OFF \n"
        "@PJL SET PALETTESOURCE = SOFTWARE \n"
        "@PJL SET RESOLUTION = 600 \n"
        "@PJL SET PAPERLENGTH = 7203 \n"
        "@PJL SET PAPERWIDTH = 5763 \n"
        "@PJL SET ORIENTATION = PORTRAIT \n"
        "@PJL SET MARGINS = NORMAL \n"
        "@PJL ENTER LANGUAGE = HPGL2 \n"
        ESC "%1B" "BP5,1" "INWU0" "NP256" "QL51" "PS9755,7723" "RO90" "SC;IP0,0,1016,-1016" "IR0,100" "SC0,600,0,600"
        "MC1,0" "PE<=\xBF\xBF;" "AC0,0"
        ESC "%1A" ESC "*p0x0Y" ESC "*pR" ESC "*v6W" + hex("00 03 08 08 08 08") + ESC "*v1N" ESC "*l240O" ESC "&a1N"
        ESC "%1B" "IW0,0,4559,5759" "LA1,4" "LA2,4" "PP1" "IW0,0,4560,5760" "TR0" "MC1,204"
        ESC "%1A" ESC "*v1O" ESC "*v0T" ESC "*p0P" ESC "*v0a0b0c0I" ESC "*v0S" ESC "*p1P";
    EXPECT_STREAM(sink.stream(),
        UEL
        "@PJL JOB \n"
        "@PJL SET STRINGCODESET = UTF8 \n"
        "@PJL SET JOBNAME = \"Map\" \n" +
        pageStart +
        ESC "*p20x40Y" ESC "*t300R" ESC "*r2s1T" ESC "*r1A" ESC "*b2m" ESC "*b2W" + hex("FB 80") + ESC "*rC"
        ESC "%1B" "PG;"
        UEL +
        pageStart +
        ESC "*p0x0Y" ESC "*t600R" ESC "*r8s1T" ESC "*p0P" ESC "*v6W" + hex("00 01 01 08 08 08") +
        ESC "*v255a0b0c0i255a255b255c1I" ESC "*r1A" ESC "*b0m" ESC "*b1W" + hex("0F") + ESC "*rC"
        ESC "*p1P" ESC "%1B" "PG;"
        UEL
        "@PJL EOJ \n");
}

TEST_F(Hpgl2VltraLang, EverySettingHasItsPlace)
{
    const FixedClock clock;
    const std::vector<std::string> comments = {"one"};
    const FoldingLengths lengths{"210", "", ""};
    ColorLevels levels;
    levels.lightness = "5";
    // The assignment replaces the fixture's flags, so NegativeMotion is off here and the command
    // starting with &a is not sent.
    page.m_flags = {DriverFlag::ResetBeforeUEL, DriverFlag::NullSequenceToExitRasterRow,
                    DriverFlag::PJLMarginValuesSupport, DriverFlag::PJLTimestampSupport,
                    DriverFlag::SendJobTitleInPJLStartOfJob};
    page.m_nullByteCount = 2;
    // The page keeps only the addresses of these locals, so they must live until startPage has
    // run.
    page.m_pComments = &comments;
    page.m_pFoldingLengths = &lengths;
    page.m_pColorLevels = &levels;
    page.m_mirror = page.m_renderMode = page.m_colorSpace = page.m_renderIntent = page.m_manualDuplex = 1;
    page.m_printArea = page.m_marginLayout = page.m_borderlessMethod = page.m_econoMode = page.m_cropMarks = 1;
    page.m_mediaMismatchAction = page.m_mediaDestination = page.m_foldingMethodType = page.m_foldingMethod = 1;
    page.m_dualSidePrinting = page.m_crossfolding = page.m_imageLocation = page.m_cmykSwColorTransformation = 1;
    page.m_jobSource = page.m_privacyLevel = page.m_marginsPolicy = page.m_cmykCmyFactor = page.m_cmykKFactor = 1;
    // The copies end up in BP as the pair 2,3, and not in PJL.
    page.m_copies = page.m_folderOutputBin = 3;
    page.m_ret = page.m_maxDetailText = page.m_extraPasses = page.m_glossEnhancer = page.m_econoModeText = "OFF";
    page.m_unidirectional = page.m_extendedPM = "OFF";
    page.m_mediaSource = "ROLL1";
    page.m_mediaType = "PLAIN";
    page.m_mediaId = "42";
    page.m_privacyPin = "1234";

    const std::string stream = startPage();
    // The zero bytes must come before the reset and the UEL. The margins of 120 dots at 600 dpi
    // appear as 144, in units of 720 to the inch. The comparison stops at INWU0, where the plot
    // set-up starts.
    EXPECT_STREAM(stream.substr(0, stream.find("INWU0")),
        hex("00 00") + ESC "E" UEL
        "@PJL JOB NAME = \"Map\" \n"
        "@PJL SET STRINGCODESET = UTF8 \n"
        "@PJL SET JOBNAME = \"Map\" \n"
        "@PJL COMMENT one \n"
        "@PJL SET TIMESTAMP = \"20240229130509\" \n"
        "@PJL SET MIRROR = ON \n"
        "@PJL SET PALETTESOURCE = SOFTWARE \n"
        "@PJL SET RENDERMODE = GRAYSCALE \n"
        "@PJL SET COLORSPACE = SRGB \n"
        "@PJL SET RENDERINTENT = SATURATION \n"
        "@PJL SET RET = OFF \n"
        "@PJL SET MAXDETAIL = OFF \n"
        "@PJL SET EXTRAPASSES = OFF \n"
        "@PJL SET GLOSSENHANCER = OFF \n"
        "@PJL SET ECONOFAST = OFF \n"
        "@PJL SET UNIDIRECTIONAL = OFF \n"
        "@PJL SET EXTENDEDPM = OFF \n"
        "@PJL SET MANUALDUPLEX = ON \n"
        "@PJL SET PRINTAREA = INKEDAREA \n"
        "@PJL SET RESOLUTION = 600 \n"
        "@PJL SET PAPERLENGTH = 7203 \n"
        "@PJL SET PAPERWIDTH = 5763 \n"
        "@PJL SET ORIENTATION = PORTRAIT \n"
        "@PJL SET MARGINS = NORMAL \n"
        "@PJL SET MARGINLAYOUT = CLIPINSIDE \n"
        "@PJL SET LEFTMARGIN = 144 \n"
        "@PJL SET TOPMARGIN = 144 \n"
        "@PJL SET RIGHTMARGIN = 144 \n"
        "@PJL SET BOTTOMMARGIN = 144 \n"
        "@PJL SET MEDIASOURCE = ROLL1 \n"
        "@PJL SET ECONOMODE = ON \n"
        "@PJL SET MEDIATYPE = PLAIN \n"
        "@PJL SET MISMATCHACTION = HOLD \n"
        "@PJL SET MEDIADESTINATION = FOLDER \n"
        "@PJL SET FOLDINGMETHODTYPE = USER \n"
        "@PJL SET FOLDINGMETHODENUM = 1 \n"
        "@PJL SET DUALSIDE = B \n"
        "@PJL SET FOLDINGCROSSFOLD  = ON \n"
        "@PJL SET FOLDINGFF = 210\n"
        "@PJL SET FOLDEROUTPUTBIN = 3 \n"
        "@PJL SET LIGHTNESS = 5 \n"
        "@PJL SET MEDIAID = \"42\" \n"
        "@PJL SET IMAGELOCATION = RAM \n"
        "@PJL SET SWCOLORTRANSFORM = ON \n"
        "@PJL SET CMYKCMYFACTOR = 1 \n"
        "@PJL SET CMYKKFACTOR = 1 \n"
        "@PJL SET JOBSOURCE = DRIVER \n"
        "@PJL SET PRIVACYLEVEL = DELETE \n"
        "@PJL SET PRIVACYPIN = 1234 \n"
        "@PJL SET MARGINSPOLICY = CENTER \n"
        "@PJL ENTER LANGUAGE = HPGL2 \n"
        ESC "%1B" "BP5,1,2,3");
    EXPECT_THAT(stream, testing::Not(HasSubstr(ESC "&a")));
}

// clang-format on

TEST_F(Hpgl2VltraLang, ThePagesFrame)
{
    // Without a quality level no QL is sent, so PS directly follows NP256. The letters around each
    // fragment are there to prove that nothing stands in between.
    page.m_qualityLevel = kCommandNotSet;
    page.m_cutter = OnOff::Off;
    // With a height of 0 the inclusive far edge becomes -1 in the first window, while the window
    // after PP1 keeps the 0. PS has to name a length even so and gives 2, which is less than the
    // width, hence RO180.
    page.m_pageHeight = page.m_printableHeight = 0;
    EXPECT_THAT(startPage(), testing::AllOf(HasSubstr("NP256PS2,7723RO180SC;"), HasSubstr("600EC1MC"),
                                            HasSubstr("IW0,0,4559,-1LA"), HasSubstr("IW0,0,4560,0TR")));

    page.m_cutter = OnOff::On;
    page.m_flags.set(DriverFlag::ExplicitPlotSize);
    // Only the length is taken from the pair: 6000 dots are 10160 units. The width of 7723 still
    // follows from the printable width.
    page.m_plotSizePair = {1, 6000};
    // The unsigned field carries a negative height by wrapping, and it is read back as -50. As
    // that lies before 0, the two edges trade places in IW.
    page.m_printableHeight = static_cast<uint32_t>(-50);
    EXPECT_THAT(startPage(),
                testing::AllOf(HasSubstr("PS10160,7723RO90"), HasSubstr("600ECMC"), HasSubstr("IW0,-50,4560,0TR")));
}

TEST_F(Hpgl2VltraLang, AnAbortIsOnlyTheNullSequence)
{
    // A count alone is not enough: without the flag for the null sequence the abort writes
    // nothing.
    page.m_nullByteCount = 1025;
    startPage();
    driver.AbortJob();
    EXPECT_EQ(sink.take(), "");

    page.m_flags = {DriverFlag::NullSequenceToExitRasterRow, DriverFlag::PCLCancelDriverwareSupport};
    startPage();
    driver.AbortJob();
    // The zeros are sent in blocks of at most 1024, so 1025 of them take two chunks.
    EXPECT_THAT(sink.chunks, testing::ElementsAre(std::string(1024, 0), std::string(1, 0)));

    // Four zeros and the nine bytes of UEL fill this array exactly.
    uint8_t sequence[13];
    uint32_t length = 0;
    CHPGL2VltraLang::GetAbortSequence(sequence, &length, 0xC1, 4);
    EXPECT_STREAM(std::string(sequence, sequence + length), hex("00 00 00 00") + UEL);
}

// Filling this block would take days.
TEST_F(Hpgl2VltraLang, BlankRowsStopWhenTheHostRefusesThem)
{
    startPage();
    sink.acceptedChunks = 20;
    // The block announces UINT32_MAX rows and none are sent, so completing it is left to
    // EndRaster. Only noticing the refusal ends that loop.
    print(blockOf(interleaved("RGB", RLE), 100'000, UINT32_MAX), {}, true);
    EXPECT_TRUE(driver.HasOutputError());
}

TEST_F(Hpgl2VltraLang, EachSwitchOfLanguage)
{
    // Each step starts from the language the one before it left, so the order matters. RTL takes
    // an ENTER LANGUAGE and two escapes when coming from PJL, but a single escape from HP-GL/2.
    // Going to PDL_NONE writes a line only from PJL.
    const std::pair<EPDLLanguage, const char*> steps[] = {
        {PDL_PJL, UEL},  {PDL_PCL3GUI, ""},    {PDL_RTL, "@PJL ENTER LANGUAGE = HPGL2 \n" ESC "%1B" ESC "%1A"},
        {PDL_NONE, ""},  {PDL_PJL, UEL},       {PDL_NONE, "@PJL ENTER LANGUAGE = NONE \n"},
        {PDL_HPGL2, ""}, {PDL_RTL, ESC "%1A"},
    };
    for (const auto& [language, expected] : steps) {
        driver.SwitchPersonality(language);
        EXPECT_STREAM(sink.take(), expected);
    }
}

TEST_F(Hpgl2VltraLang, BlocksOfEveryKindOnOnePagePrintAsTheyWereSent)
{
    constexpr uint32_t kWidth = 40;
    const CRasterFormat indexed = rasterFormat("I", 2, TPlanar::Interleaved, TIFF, 600);
    const uint32_t colors[] = {0x010203, 0x040506, 0x070809, kWhite};
    // Some formats return after a different one, which shows that the driver sends its
    // configuration again instead of relying on an earlier block.
    const RasterShapes shapes = {
        {bitPlanes("KCMY", Adaptative), kWidth},
        {interleaved("RGB", RLE), kWidth},
        {indexed, kWidth},
        {bitPlanes("KCMY", Adaptative), kWidth},
        {indexed, kWidth},
        {interleaved("RGB", Delta), kWidth},
        {interleaved("KCMY", Taos), kWidth},
    };
    // The default seed gives the same rows on each run. About two bytes in three are zero, so the
    // compressors meet both runs and changes.
    std::minstd_rand random;
    std::vector<PixelRow> sent;
    driver.StartPage(page);
    for (const RasterShape& shape : shapes) {
        _TRasterTransferInfo block = blockOf(shape.format, kWidth, 5);
        block.palette = CPalette(colors, shape.format.IsIndexed() ? 4 : 0);
        // Only four of the block's five rows are sent. The driver must fill in the fifth, which is
        // added to the expected rows below as blank.
        std::vector<PixelRow> rows(4, PixelRow(RowGeometry::of(shape.format, kWidth)->rowBytes()));
        for (PixelRow& row : rows) {
            std::ranges::generate(row, [&] { return random() % 3 == 0 ? 0x5A : 0; });
        }
        // Comparing addresses finds the last shape only because the loop variable is a reference;
        // a copy would never match.
        print(block, rows, &shape == &shapes.back());
        sent.insert(sent.end(), rows.begin(), rows.end());
        sent.emplace_back(rows[0].size(), shape.format.GetBlankByte());
    }
    driver.EndPage();
    driver.EndJob();

    const std::vector<PrintedPage> pages = readRtl(sink.stream(), shapes);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].rows(), sent);
    // Entry 4 is the second indexed block, which follows a block without a palette, so its colours
    // must have been sent again.
    EXPECT_THAT(pages[0].rasters.at(4).palette, testing::ElementsAreArray(colors));
}

TEST_F(Hpgl2VltraLang, MovesAndClippingLeaveThePrinterInItsLanguage)
{
    startPage();
    // This pushes the palette. The clip window's short visit to HP-GL/2 leaves it pushed, and the
    // SwitchPersonality below pops it before changing language.
    driver.SendPalette({}, 0, false);
    driver.SetRelativeMode(true);
    driver.MoveTo({3, 0});
    // In y-first order this is 0,0,4560,5760, the window the page set-up sent last, so nothing is
    // written. The next window differs and has to visit HP-GL/2 and return to RTL.
    driver.SetClipWindow({0, 0, 5760, 4560});
    driver.SetClipWindow({1, 2, 3, 4});
    EXPECT_STREAM(sink.take(), ESC "*p0P" ESC "*p+3X" ESC "%1BIW2,1,4,3" ESC "%1A");

    driver.SwitchPersonality(PDL_HPGL2);
    // The point is shared between the languages: the move to 3,0 was made in RTL, so the distance
    // here is 1,0.
    driver.MoveTo({4, 0});
    driver.AdvanceFrame({1, 600});
    EXPECT_STREAM(sink.take(), ESC "*p1P" ESC "%1BPE<\xC1\xBF;FR1016IR0,100");
    EXPECT_EQ(driver.GetPersonality(), PDL_HPGL2);
}

TEST_F(Hpgl2VltraLang, APatternIsSentOnceAndTheNinthTakesTheFirstSlot)
{
    using enum CHPGL2VltraLang::PatternUse;
    const uint32_t bits[] = {1, 0};
    const uint32_t color[] = {0x030201};
    startPage();
    driver.UsePattern({1, 0, 0, 1, 2, 1, bits}, Fill);
    // The pattern is already in slot 1, so the second use only selects it for vectors.
    driver.UsePattern({1, 0, 0, 1, 2, 1, bits}, Vectors);
    EXPECT_STREAM(sink.take(), ESC "%1BRF1,2,1,1,0FT11,1;SV2,1;");

    // The colour bytes go out as 01 02 03 in the data itself, so a 24-bit pattern needs no
    // palette.
    driver.UsePattern({2, 0, 0, 24, 1, 1, color}, Raster);
    EXPECT_STREAM(sink.take(), ESC "%1A" ESC "*c2G" ESC "*c16W" +
                                   hex("16 00 18 00 00 01 00 01 01 2C 01 2C  01 02 03 00") + ESC "*v4T");

    // The same pattern number at another depth counts as a different pattern and takes slot 3. Its
    // colour is entered at index 2 inside a pushed palette, and the data then holds that index,
    // 02.
    driver.UsePattern({2, 0, 0, 8, 1, 1, color}, Fill);
    EXPECT_STREAM(sink.take(), ESC "*p0P" ESC "*v1a2b3c2I" ESC "*c3G" ESC "*c10W" +
                                   hex("08 00 08 00 00 01 00 01  02 00") + ESC "*p1P" ESC "%1BFT22,3;");

    // Four bits per pixel are not supported, and the second pattern claims two pixels where one is
    // given. Neither attempt uses up a slot, as the next load gets 4.
    EXPECT_FALSE(driver.UsePattern({3, 0, 0, 4, 1, 1, color}, Fill));
    EXPECT_FALSE(driver.UsePattern({3, 0, 0, 8, 2, 1, color}, Fill));
    // The second field makes each of these a new pattern. Slots 4 to 8 are still free, and the one
    // after that replaces the pattern in slot 1.
    for (const int32_t number : {4, 5, 6, 7, 8, 1}) {
        EXPECT_EQ(driver.LoadPattern({3, number, 0, 1, 2, 1, bits}), number);
    }
}

} // namespace
} // namespace quorel::test
