// Whole streams of jobs through the exports, from the job and page documents to the last byte.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <regex>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using testing::Contains;

// The clock and the user name of the process are not the test's to fix here.
std::string withoutTimeAndUser(const std::string& stream)
{
    // Fourteen digits that begin with 20 become TIME, so 20240131120000 is replaced wherever it
    // stands in the stream. The match isn't tied to a field name, so test data must not hold such
    // a run of digits by chance, or it would be rewritten too.
    const std::string timeless = std::regex_replace(stream, std::regex("20[0-9]{12}"), "TIME");
    // The element is kept and only its content is replaced, so a missing or misplaced UserName
    // still fails the comparison. The pattern also accepts an empty name. The PJL USERNAME line
    // isn't touched; its value comes from the job's accounting data and stays comparable.
    return std::regex_replace(timeless, std::regex("<UserName>[^<]*</UserName>"), "<UserName>USER</UserName>");
}

// Adds one recording host to the shared library fixture. GoogleTest builds a new fixture object
// for each test, so a recorded stream holds the output of a single job.
class WholeStreams : public LibraryFixture {
protected:
    // Passed to jobInfo so that the job's output lands here. The tests read it after JobEnd, when
    // the closing bytes have been written as well.
    RecordingHost host;
};

// Two pages: an indexed and a run-length RGB block, the second short of a row; then a page of unknown height.
TEST_F(WholeStreams, AnRtlJobOfTwoPages)
{
    // Has to come before the job runs, because the test ends by looking for a message that is
    // logged while a block is being closed.
    switchLogOn();
    // The margins are given in tenths of a millimetre: 50 is 5 mm. The null count of 2 appears as
    // the two zero bytes that open the expected stream, and quality 75 comes back as QL75.
    const PrinterBuilder printer =
        PrinterBuilder("Plotter")
            .with(Capability::HasCutter, Capability::HasAccountingInfo, Flavour::CommentsSupport,
                  Flavour::CopiesSupport, Flavour::UnknownPageHeightSupport, Flavour::DifferentPageDimensionsSupport)
            .nullCount(2)
            .mediaSource("Roll1", {{"pjlMediaSourceCommandValue", "ROLL"},
                                   {"margin_normal_left", "50"},
                                   {"margin_normal_top", "25"},
                                   {"margin_normal_right", "100"},
                                   {"margin_normal_bottom", "0"}})
            .standardMode({{"hpglQualityCommandValue", "75"},
                           {"pjlMediaTypeCommandValue", "PLAIN_PAPER"},
                           {"pjlMediaTypeIndexCommandValue", "12"},
                           {"pjlRETCommandValue", "ON"},
                           {"pjlEconoModeCommandValue", "OFF"}})
            .language(TRasterLangID::RTL_VLTRA,
                      {Flavour::PJLMarginValuesSupport, Flavour::PJLMediaSourceSupport, Flavour::MediaTypeSendCommand,
                       Flavour::MarginLayoutCommandSupport, Flavour::SendJobTitleInPJLStartOfJob},
                      {rasterFormat("I", 2, TPlanar::Interleaved, Unencoded, 600), interleaved("RGB", RLE)});
    folder.write("quorel.xml", databaseDocument({printer}));

    // The title is written with an XML entity and is expected with the entity still in place, in
    // both PJL name lines. Copies is expected in the plotter commands as the trailing 2,2 of BP,
    // and the cutter as EC.
    const std::string description = jobInfo("Plotter", host,
                                            "<RasterLang>RTL_VLTRA</RasterLang><JobTitle>Plan &amp; Section</JobTitle>"
                                            "<MediaSource>Roll1</MediaSource>" +
                                                std::string(kStandardMode) +
                                                "<MarginType method=\"Excluded\">Normal</MarginType><Cutter>On</Cutter>"
                                                "<Accounting><JobUUID>u-1</JobUUID><AccountableUserName>ann</"
                                                "AccountableUserName><AccountID>A7</AccountID><Application>CAD</"
                                                "Application><UserDefined>u1</UserDefined></Accounting>"
                                                "<Comments><Comment>first</Comment></Comments><Copies>2</Copies>");
    JobHandle job = nullptr;
    // ASSERT_EQ leaves the test at the first failure, so the later calls never run with a job
    // handle that JobStart did not deliver.
    ASSERT_EQ(JobStart(&job, description.c_str()), TAVRIN_OK);
    // Page sizes count 9600 to the inch, which is 16 to a dot at 600 dpi. The page is therefore
    // 1200 by 600 dots; less the margins, 1200 - 118 - 236 = 846 dots remain across and 600 - 59 -
    // 0 = 541 down.
    ASSERT_EQ(PageStart(job, "<PageInfo><Width>19200</Width><Height>9600</Height></PageInfo>"), TAVRIN_OK);
    // Two I's in the layout give each pixel a two-bit palette index, so a row of four pixels fills
    // exactly one byte.
    const std::string indexedFormat =
        R"(<RasterFormat alignment="1"><Plane order="0" hres="600" vres="600" layout="II"/></RasterFormat>)";
    const char* palette =
        R"(<Palette type="RGB"><Entry index="0" R="0" G="0" B="0"/><Entry index="1" R="255" G="0" B="0"/>)"
        R"(<Entry index="2" R="0" G="0" B="255"/><Entry index="3" R="255" G="255" B="255"/></Palette>)";
    // 0x1B is 00 01 10 11 in binary, the indices 0, 1, 2, 3, and 0xE4 is the same row reversed.
    // The two rows use all four palette entries and are expected unchanged after compression mode
    // 0.
    sendBlock(job, indexedFormat, palette, 10, 5, 4, 2, {"1B", "E4"});
    const std::string rgb = rasterFormatInfo(interleaved("RGB"));
    // Two rows are announced but one is sent: two black pixels and a white one. The missing row is
    // made up when the block ends, which gives both the logged warning and an additional row of
    // nine FF bytes.
    sendBlock(job, rgb, nullptr, 10, 0, 3, 2, {"00 00 00 00 00 00 FF FF FF"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);

    // Without a Height element the length of the page isn't known when its header is written. The
    // PAPERLENGTH line then drops out, and the plot size and windows are computed from a height of
    // 0.
    ASSERT_EQ(PageStart(job, "<PageInfo><Width>19200</Width></PageInfo>"), TAVRIN_OK);
    // The block height is 0 as well, so the raster command carries a width but no row count (r3S
    // instead of r3s2T). Both rows are still sent, and none is added at the end.
    sendBlock(job, rgb, nullptr, 0, 0, 3, 0, {"FF FF FF 00 00 00 00 00 00", "00 00 00 00 00 00 00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // The margins of 5, 2.5, 10 and 0 mm are 118, 59, 236 and 0 dots at 600 dpi, 142, 71, 283 and 0 in PJL units;
    // the printable area of 846 by 541 dots is 1434 by 918 plotter units, wider than long, so RO180.
    const std::string pjlPage = "@PJL SET MIRROR = OFF \n"
                                "@PJL SET PALETTESOURCE = SOFTWARE \n"
                                "@PJL SET RENDERMODE = COLOR \n"
                                "@PJL SET RET = ON \n"
                                "@PJL SET ECONOFAST = OFF \n"
                                "@PJL SET RESOLUTION = 600 \n";
    // The page settings are split in two because PAPERLENGTH stands between them on the first page
    // only. PAPERWIDTH counts 720 to the inch for the whole page, margins included, plus 3: 1200
    // dots are 1440, hence 1443. This part also runs past the PJL into the first plotter commands,
    // up to the quality, which are the same on both pages.
    const std::string pjlPageRest = "@PJL SET PAPERWIDTH = 1443 \n"
                                    "@PJL SET ORIENTATION = PORTRAIT \n"
                                    "@PJL SET MARGINS = NORMAL \n"
                                    "@PJL SET MARGINLAYOUT = STANDARD \n"
                                    "@PJL SET LEFTMARGIN = 142 \n"
                                    "@PJL SET TOPMARGIN = 71 \n"
                                    "@PJL SET RIGHTMARGIN = 283 \n"
                                    "@PJL SET BOTTOMMARGIN = 0 \n"
                                    "@PJL SET MEDIASOURCE = ROLL \n"
                                    "@PJL SET MEDIATYPE = PLAIN_PAPER \n"
                                    "@PJL SET MEDIAID = \"12\" \n"
                                    "@PJL ENTER LANGUAGE = HPGL2 \n" ESC "%1B"
                                    "BP5,1,2,2INWU0NP256QL75";
    // The scale maps 600 user units onto 1016 plotter units, one inch, so later coordinates are
    // dots at 600 dpi. The EC before the pen commands is there because the job turns the cutter
    // on; the second test has no cutter and expects the same sequence without it.
    const std::string frameTail = "RO180SC;IP0,0,1016,-1016IR0,100SC0,600,0,600EC"
                                  "MC1,0PE<=" +
                                  hex("BF BF") + ";AC0,0" ESC "%1A" ESC "*p0x0Y" ESC "*pR" ESC "*v6W" +
                                  hex("00 03 08 08 08 08") + ESC "*v1N" ESC "*l240O" ESC "&a1N" ESC "%1B";
    // Stands between two window commands. The first window ends at the last dot, 845,540, and the
    // second at the full size, 846,541, so the two must not be merged into one constant.
    const std::string frameEnd = "LA1,4LA2,4PP1";
    const std::string frameColor =
        "TR0MC1,204" ESC "%1A" ESC "*v1O" ESC "*v0T" ESC "*p0P" ESC "*v0a0b0c0I" ESC "*v0S" ESC "*p1P";
    // The job settings are expected once, followed by the settings of the first page. The second
    // page leaves the plotter language with a new UEL and repeats the page settings but not the
    // job's. Plot sizes are the dots in plotter units, cut to a whole number, plus 2: 846 * 1016 /
    // 600 is 1432.56, giving 1434, 541 dots give 918, and the unknown height gives 2. In
    // run-length data a count of n means n + 1 bytes, so 05 00 02 FF is six zeros and three FF.
    // The first block pushes the palette before setting its own colours, and the second pops it
    // again.
    const std::string expected =
        hex("00 00") +
        UEL "@PJL JOB NAME = \"Plan &amp; Section\" \n"
            "@PJL SET STRINGCODESET = UTF8 \n"
            "@PJL SET JOBNAME = \"Plan &amp; Section\" \n"
            "@PJL COMMENT first \n"
            "@PJL SET JOBATTR = \"JobAcct1=ann\" \n"
            "@PJL SET JOBATTR = \"JobAcct4=TIME\" \n"
            "@PJL SET JOBATTR = \"JobAcct5=u-1\" \n"
            "@PJL SET JOBATTR = \"JobAcct6=CADPIDTAVRN000\" \n"
            "@PJL SET JOBATTR = \"JobAcct8=A7\" \n"
            "@PJL SET JOBATTR = \"JobAcct10=u1\" \n"
            "@PJL SET USERNAME = \"ann\" \n" +
        pjlPage + "@PJL SET PAPERLENGTH = 723 \n" + pjlPageRest + "PS918,1434" + frameTail + "IW0,0,845,540" +
        frameEnd + "IW0,0,846,541" + frameColor +
        // block 1
        ESC "*p10x5Y" ESC "*t600R" ESC "*r4s2T" ESC "*p0P" ESC "*v6W" + hex("00 01 02 08 08 08") +
        ESC "*v0a0b0c0i255a0b0c1i0a0b255c2i255a255b255c3I" ESC "*r1A" ESC "*b0m" ESC "*b1W" + hex("1B") + ESC "*b1W" +
        hex("E4") + ESC "*rC" +
        // block 2
        ESC "*t600R" ESC "*r3s2T" ESC "*p1P" ESC "*r1A" ESC "*b1m" ESC "*b4W" + hex("05 00 02 FF") + ESC "*b2W" +
        hex("08 FF") +
        ESC "*rC" ESC "%1B"
            "PG;" +
        // page 2
        UEL + pjlPage + pjlPageRest + "PS2,1434" + frameTail + "IW0,0,845,-1" + frameEnd + "IW0,0,846,0" + frameColor +
        ESC "*p0x0Y" ESC "*t600R" ESC "*r3S" ESC "*r1A" ESC "*b1m" ESC "*b4W" + hex("02 FF 05 00") + ESC "*b2W" +
        hex("08 00") +
        ESC "*rC" ESC "%1B"
            "PG;" UEL "@PJL EOJ \n";
    EXPECT_STREAM(withoutTimeAndUser(host.stream()), expected);
    // The count is 1 for the whole job, although it has two pages and three blocks, so it doesn't
    // grow with either.
    EXPECT_EQ(host.callsWithoutData, 1);
    // Contains looks for one matching entry, so other log messages don't disturb the test.
    EXPECT_THAT(takeLog(),
                Contains("INFO CRTLContext::EndRaster: Raster block incomplete. Trying to fill 1 rows with blanks"));
}

// Every job feature that reaches a PJL line, and two blocks sent as one raster.
TEST_F(WholeStreams, AnRtlJobWithEveryPjlSetting)
{
    // Some settings are given by both the mode and the job. The job's MaxDetail of ON is expected
    // in place of the mode's X, whereas ECONOMODE appears twice: first the mode's ECO1, later the
    // job's OFF.
    const PrinterBuilder printer =
        PrinterBuilder("Plotter2")
            .with(Capability::HasMediaMisMatchActionSupport, Capability::HasMediaDestinationSupport,
                  Capability::HasFolderSupport, Capability::HasDualSidePrintingSupport, Capability::HasJobSourceInfo,
                  Capability::HasPrivacyPrintingSupport, Capability::HasEconoModePJLSupport,
                  Capability::HasColorLevelSupport, Capability::HasMediaManagementInfo,
                  Capability::HasMediaManagementBowCompensation, Capability::HasGenericMediaSupport,
                  Capability::HasMediaTypeSendCommandSelection, Capability::HasRGBColorModeGrayscaleComposite,
                  Flavour::UserDefinedMaxDetailSupport, Flavour::UserDefinedEconomodeSupport,
                  Flavour::PJLCMYKSwColorTransformationSupport, Flavour::ContoneCMYKPathCMYKToRGBTransformSupport,
                  Flavour::MarginTypeNoMarginsSupport, Flavour::BorderlessMethodCommandAutofitSupport)
            .standardMode({{"pjlMediaTypeCommandValue", "PLAIN_PAPER"},
                           {"pjlMediaTypeIndexCommandValue", "12"},
                           {"pjlExtraPassesCommandValue", "2"},
                           {"pjlGlossEnhancerCommandValue", "OFF"},
                           {"pjlEconoModeCommandValue", "ECO1"},
                           {"pjlUnidirectionalCommandValue", "ON"},
                           {"pjlExtendedPMCommandValue", "XPM1"},
                           {"pjlMaxDetailCommandValue", "X"}})
            .language(TRasterLangID::RTL_VLTRA,
                      {Flavour::ResetBeforeUEL, Flavour::NoPJLBetweenPages, Flavour::FormFeedEndPage,
                       Flavour::PJLColorSpaceSupport, Flavour::PrintAreaModeCommandSupport,
                       Flavour::PJLTimestampSupport, Flavour::OneRasterBlockPerPage, Flavour::MediaTypeSendCommand},
                      {interleaved("RGB", RLE)});
    folder.write("quorel.xml", databaseDocument({printer}));
    // No title and no raster language are given: the name becomes Untitled, and the printer's only
    // language is used. With sendCommand on, MEDIAID carries the media name Plain, not the index
    // 12 of the mode. The fold lengths, the folding margin and the cutter inside MediaManagement
    // bring no line in the expected stream.
    const std::string description = jobInfo(
        "Plotter2", host,
        "<PrintMode type=\"Standard\"><MediaTypeId sendCommand=\"On\">Plain</MediaTypeId><Quality>Normal</Quality>"
        "</PrintMode><MarginType method=\"Autofit\">NoMargins</MarginType>"
        "<MediaMisMatchAction>Hold</MediaMisMatchAction><MediaDestination>Folder</MediaDestination>"
        "<FolderInfo><FoldingMethodType>User</FoldingMethodType><FoldingMethodEnum>3</FoldingMethodEnum>"
        "<Crossfolding>On</Crossfolding><FanfoldingLength>210.5</FanfoldingLength>"
        "<CrossfoldingLength>297</CrossfoldingLength><FoldingMargin>12</FoldingMargin>"
        "<FolderFinishingSetting value=\"0x5\"/><FolderOutputBin>2</FolderOutputBin></FolderInfo>"
        "<DualSidePrinting>Side B</DualSidePrinting><JobSource>Driver</JobSource>"
        "<PrivacyLevel>Pin</PrivacyLevel><PrivacyPin>1234</PrivacyPin><MarginsPolicy>Keep_Left</MarginsPolicy>"
        "<MaxDetail>ON</MaxDetail><EconoMode>OFF</EconoMode><CMYKSwColorTransformation>On</CMYKSwColorTransformation>"
        "<Advanced><ContoneCMYKPath CMYFactor=\"300\" KFactor=\"20\">CMYKToRGBTransform</ContoneCMYKPath></Advanced>"
        "<ColorLevel><RedBrightness>10</RedBrightness><Lightness>-50</Lightness></ColorLevel>"
        "<RGBColorMode>GrayscaleComposite</RGBColorMode><PrintAreaMode>FullArea</PrintAreaMode>"
        "<MediaManagement><InputTension>2.345</InputTension><NavigableByOmas>TRUE</NavigableByOmas><DNX>on</DNX>"
        "<BowCompensation>1.5</BowCompensation><Cutter>ON</Cutter>"
        "<AdvanceFactor>1</AdvanceFactor><Vacuum>0.5</Vacuum><DryTemp>40</DryTemp><CureTemp>60.5</CureTemp>"
        "<DryWarmUpOffsetTemp>1</DryWarmUpOffsetTemp><CureWarmUpOffsetTemp>2</CureWarmUpOffsetTemp>"
        "<DryCoolDownOffsetTemp>3</DryCoolDownOffsetTemp><CureCoolDownOffsetTemp>4</CureCoolDownOffsetTemp>"
        "<DryPowerMin>5</DryPowerMin><HeatAirFlow>6</HeatAirFlow><MediaName>Banner</MediaName></MediaManagement>");
    JobHandle job = nullptr;
    ASSERT_EQ(JobStart(&job, description.c_str()), TAVRIN_OK);
    // 600 by 300 dots at 16 units to the dot. NoMargins takes nothing off, so the windows show the
    // full size. The paper is 720 + 3 by 360 + 3, and the plot size is 1016 + 2 by 508 + 2.
    ASSERT_EQ(PageStart(job, "<PageInfo><Width>9600</Width><Height>4800</Height></PageInfo>"), TAVRIN_OK);
    const std::string rgb = rasterFormatInfo(interleaved("RGB"));
    // The two blocks share format, width and position. They come out as one raster that is opened
    // and closed once; its row count of 1 is that of the first block, though the rows of both
    // follow.
    sendBlock(job, rgb, nullptr, 0, 0, 2, 1, {"FF FF FF FF FF FF"});
    sendBlock(job, rgb, nullptr, 0, 0, 2, 1, {"00 00 00 00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    std::string finishing;
    // The finishing value 0x5 has bits 0 and 2 set, so of the 32 settings these two are ON. A line
    // is expected for each bit, including those that are off. These lines have no blank before the
    // newline, unlike the other PJL lines, and the comparison sees that difference.
    for (int i = 0; i < 32; ++i) {
        finishing +=
            formatText("@PJL SET FOLDERFINISHINGSETTING = Setting[%d] = %s\n", i, i == 0 || i == 2 ? "ON" : "OFF");
    }
    // Media values are sent as whole hundredths: 2.345 is 234.5, rounded up to 235, and 60.5
    // becomes 6050. The attributes follow a fixed order and not that of the job document, so DNX
    // and BowCompensation come after MediaName. Without copies in the job, BP ends after 5,1.
    const std::string expected =
        UEL "@PJL JOB \n"
            "@PJL SET STRINGCODESET = UTF8 \n"
            "@PJL SET JOBNAME = \"Untitled\" \n"
            "@PJL SET TIMESTAMP = \"TIME\" \n"
            "@PJL SET MEDIAATTR = \"InputTension=235\" \n"
            "@PJL SET MEDIAATTR = \"OMAS=ON\" \n"
            "@PJL SET MEDIAATTR = \"AdvanceFactor=100\" \n"
            "@PJL SET MEDIAATTR = \"Vacuum=50\" \n"
            "@PJL SET MEDIAATTR = \"DryTemp=4000\" \n"
            "@PJL SET MEDIAATTR = \"CureTemp=6050\" \n"
            "@PJL SET MEDIAATTR = \"DryWarmUpOffsetTemp=100\" \n"
            "@PJL SET MEDIAATTR = \"CureWarmUpOffsetTemp=200\" \n"
            "@PJL SET MEDIAATTR = \"DryCoolDownOffsetTemp=300\" \n"
            "@PJL SET MEDIAATTR = \"CureCoolDownOffsetTemp=400\" \n"
            "@PJL SET MEDIAATTR = \"DryPowerMin=500\" \n"
            "@PJL SET MEDIAATTR = \"HeatAirFlow=600\" \n"
            "@PJL SET MEDIAATTR = \"MediaName=Banner\" \n"
            "@PJL SET MEDIAATTR = \"DNX=ON\" \n"
            "@PJL SET MEDIAATTR = \"BowCompensation=150\" \n"
            "@PJL SET MIRROR = OFF \n"
            "@PJL SET PALETTESOURCE = SOFTWARE \n"
            "@PJL SET RENDERMODE = GRAYSCALE \n"
            "@PJL SET COLORSPACE = SRGB \n"
            "@PJL SET RENDERINTENT = PERCEPTUAL \n"
            "@PJL SET MAXDETAIL = ON \n"
            "@PJL SET EXTRAPASSES = 2 \n"
            "@PJL SET GLOSSENHANCER = OFF \n"
            "@PJL SET ECONOMODE = ECO1 \n"
            "@PJL SET UNIDIRECTIONAL = ON \n"
            "@PJL SET EXTENDEDPM = XPM1 \n"
            "@PJL SET PRINTAREA = FULLSIZE \n"
            "@PJL SET RESOLUTION = 600 \n"
            "@PJL SET PAPERLENGTH = 363 \n"
            "@PJL SET PAPERWIDTH = 723 \n"
            "@PJL SET ORIENTATION = PORTRAIT \n"
            "@PJL SET MARGINS = NOMARGINS \n"
            "@PJL SET BORDERLESSMETHOD = AUTOFIT \n"
            "@PJL SET ECONOMODE = OFF \n"
            "@PJL SET MEDIATYPE = PLAIN_PAPER \n"
            "@PJL SET MISMATCHACTION = HOLD \n"
            "@PJL SET MEDIADESTINATION = FOLDER \n"
            "@PJL SET FOLDINGMETHODTYPE = USER \n"
            "@PJL SET FOLDINGMETHODENUM = 3 \n"
            "@PJL SET DUALSIDE = B \n"
            "@PJL SET FOLDINGCROSSFOLD  = ON \n" +
        finishing +
        "@PJL SET FOLDEROUTPUTBIN = 2 \n"
        "@PJL SET REDBRIGHTNESS = 10 \n"
        "@PJL SET LIGHTNESS = -50 \n"
        "@PJL SET MEDIAID = \"Plain\" \n"
        "@PJL SET SWCOLORTRANSFORM = ON \n"
        "@PJL SET CMYKCMYFACTOR = 300 \n"
        "@PJL SET CMYKKFACTOR = 20 \n"
        "@PJL SET JOBSOURCE = DRIVER \n"
        "@PJL SET PRIVACYLEVEL = PIN \n"
        "@PJL SET PRIVACYPIN = 1234 \n"
        "@PJL SET MARGINSPOLICY = KEEP_LEFT \n"
        "@PJL ENTER LANGUAGE = HPGL2 \n" ESC "%1B"
        "BP5,1INWU0NP256PS510,1018RO180SC;IP0,0,1016,-1016IR0,100SC0,600,0,600"
        "MC1,0PE<=" +
        hex("BF BF") + ";AC0,0" ESC "%1A" ESC "*p0x0Y" ESC "*pR" ESC "*v6W" + hex("00 03 08 08 08 08") +
        ESC "*v1N" ESC "*l240O" ESC "&a1N" ESC "%1B"
            "IW0,0,599,299LA1,4LA2,4PP1IW0,0,600,300"
            "TR0MC1,204" ESC "%1A" ESC "*v1O" ESC "*v0T" ESC "*p0P" ESC "*v0a0b0c0I" ESC "*v0S" ESC "*p1P" ESC
            "*p0x0Y" ESC "*t600R" ESC "*r2s1T" ESC "*r1A" ESC "*b1m" ESC "*b2W" +
        hex("05 FF") + ESC "*b2W" + hex("05 00") +
        ESC "*rC" ESC "%1B"
            "PG;" UEL "@PJL EOJ \n";
    EXPECT_STREAM(withoutTimeAndUser(host.stream()), expected);
}

// Builds the expected bytes of one ink's strip of rows: an eight-byte header with the row count,
// the ink's number and the first row, then the same packed row repeated. It suits these tests
// because all rows sent to a page are alike.
std::string block(uint8_t rows, uint8_t id, uint32_t first, const std::string& packedRow)
{
    // A braced list keeps the zero bytes, which a string literal would end at, and it needs the
    // casts because narrowing isn't allowed there. Only the low byte of first is stored, so the
    // helper serves first rows up to 255; the test uses 0 and 32.
    std::string b = {static_cast<char>(rows), static_cast<char>(id), 0, 0, static_cast<char>(first), 0, 0, 0};
    for (int i = 0; i < rows; ++i) {
        b += packedRow;
    }
    return b;
}

// The expected job ticket, written once per page; only the two lengths differ between pages. It
// already holds TIME and USER, so it matches only a stream that has passed through
// withoutTimeAndUser. The millimetre figures fit 600 dpi cut to a tenth: 64 pixels are 2.709 mm,
// shown as 2.70, and 35 are 1.48, shown as 1.40.
std::string ticket(const char* length, const char* lengthMm)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                       "<PrintJobSetting>\n"
                       "\t<AccountingInfo>\n"
                       "\t\t<JobUUID>uuid-1</JobUUID>\n"
                       "\t\t<AccountableUserName>bob</AccountableUserName>\n"
                       "\t\t<AccountID>77</AccountID>\n"
                       "\t\t<Application>PXPIDTAVRN000</Application>\n"
                       "\t\t<ApplicationVersion>2.1</ApplicationVersion>\n"
                       "\t\t<UserDefined>note</UserDefined>\n"
                       "\t\t<JobName>A&amp;B</JobName>\n"
                       "\t\t<UserName>USER</UserName>\n"
                       "\t\t<TimeStamp>TIME</TimeStamp>\n"
                       "\t</AccountingInfo>\n"
                       "\t<PrintModeInfo>\n"
                       "\t\t<HorizontalResolution>600</HorizontalResolution>\n"
                       "\t\t<VerticalResolution>300</VerticalResolution>\n"
                       "\t\t<PrintMode>XPM3</PrintMode>\n"
                       "\t\t<InkSet>KCMY</InkSet>\n"
                       "\t</PrintModeInfo>\n"
                       "\t<MediaManagementInfo>\n"
                       "\t\t<MediaKey>VNL7</MediaKey>\n"
                       "\t\t<MediaName>Vinyl</MediaName>\n"
                       "\t</MediaManagementInfo>\n"
                       "\t<JobLayout>\n"
                       "\t\t<Margin marginsType=\"UserDefined\" units=\"600dpi\">\n"
                       "\t\t\t<Left>600</Left>\n"
                       "\t\t\t<Right>30</Right>\n"
                       "\t\t\t<Top>-6</Top>\n"
                       "\t\t\t<Bottom>0</Bottom>\n"
                       "\t\t</Margin>\n"
                       "\t\t<Copies>3</Copies>\n"
                       "\t</JobLayout>\n"
                       "\t<RasterInfo>\n"
                       "\t\t<Plane>KCMY</Plane>\n"
                       "\t\t<NumberOfPlanes>4</NumberOfPlanes>\n"
                       "\t\t<Bpp>1</Bpp>\n"
                       "\t\t<WhiteInk>Off</WhiteInk>\n"
                       "\t\t<WidthInPixels>64</WidthInPixels>\n"
                       "\t\t<LengthInPixels>") +
           length +
           "</LengthInPixels>\n"
           "\t\t<Width units=\"mm\">2.70</Width>\n"
           "\t\t<Length units=\"mm\">" +
           lengthMm +
           "</Length>\n"
           "\t</RasterInfo>\n"
           "</PrintJobSetting>\n";
}

// Two images of 1-bit inks, the first of 35 rows, the second ended after 6 of its 10.
TEST_F(WholeStreams, AnIndustrialJobOfTwoPages)
{
    // The mode's media, depth, extended mode, vertical resolution and ink set are repeated by the
    // job's PrintMode, so a change to one of them must be made in both places. The ticket's XPM3
    // is this mode's command value for Production.
    const PrinterBuilder printer =
        PrinterBuilder("Press")
            .with(Capability::HasAccountingInfo, Capability::HasExtendedPM, Capability::HasBpp,
                  Capability::HasMediaFlexibilityCapacity, Capability::HasMediaManagementInfo,
                  Capability::SendRowPlaneOneShotSupported, Flavour::CommentsSupport, Flavour::CopiesSupport,
                  Flavour::DifferentPageDimensionsSupport, Flavour::MarginTypeUserDefinedSupport)
            .halftoneMode({{"mediaTypeId", "Vinyl"},
                           {"mediaTypeUniqueId", "VNL7"},
                           {"Bpp", "1"},
                           {"extendedPM", "Production"},
                           {"VertResolution", "300"},
                           {"inkSet", "KCMY"},
                           {"pjlExtendedPMCommandValue", "XPM3"}})
            .language(TRasterLangID::RASTER_OSTREL, {}, {bitPlanes("KCMY", OSTREL)});
    folder.write("quorel.xml", databaseDocument({printer}));
    // The margins use 16 units to the dot, so 9600, -96 and 480 become 600, -6 and 30 in the
    // ticket; a negative margin keeps its sign. The partner ID stands in the ticket's Application
    // where the job says App. The ticket's media name is Vinyl, from the mode, not the Banner of
    // MediaManagement.
    const std::string description = jobInfo(
        "Press", host,
        "<RasterLang>RASTER_OSTREL</RasterLang><JobTitle>A&amp;B</JobTitle>"
        "<PrintMode type=\"Halftone\"><MediaTypeId>Vinyl</MediaTypeId><PassesNumber>4</PassesNumber>"
        "<Direction>Bidir</Direction><Bpp>1</Bpp><ExtendedPM>Production</ExtendedPM>"
        "<VertResolution>300</VertResolution><PrinterResolution>600</PrinterResolution><WhiteInk>Off</WhiteInk>"
        "<InkSet>KCMY</InkSet></PrintMode>"
        "<MarginType marginLeft=\"9600\" marginTop=\"-96\" marginRight=\"480\" "
        "marginBottom=\"0\">UserDefined</MarginType>"
        "<Accounting><JobUUID>uuid-1</JobUUID><AccountableUserName>bob</AccountableUserName><AccountID>77</AccountID>"
        "<PartnerID>PX</PartnerID><Application>App</Application><ApplicationVersion>2.1</ApplicationVersion>"
        "<UserDefined>note</UserDefined></Accounting>"
        "<MediaManagement><InputTension>2.345</InputTension><NavigableByOmas>TRUE</NavigableByOmas><Cutter>ON</Cutter>"
        "<AdvanceFactor>1</AdvanceFactor><Vacuum>0.5</Vacuum><DryTemp>40</DryTemp><CureTemp>60.5</CureTemp>"
        "<DryWarmUpOffsetTemp>1</DryWarmUpOffsetTemp><CureWarmUpOffsetTemp>2</CureWarmUpOffsetTemp>"
        "<DryCoolDownOffsetTemp>3</DryCoolDownOffsetTemp><CureCoolDownOffsetTemp>4</CureCoolDownOffsetTemp>"
        "<DryPowerMin>5</DryPowerMin><HeatAirFlow>6</HeatAirFlow><MediaName>Banner</MediaName></MediaManagement>"
        "<Comments><Comment>run 5</Comment></Comments><Copies>3</Copies>");
    JobHandle job = nullptr;
    ASSERT_EQ(JobStart(&job, description.c_str()), TAVRIN_OK);
    const std::string format = rasterFormatInfo(bitPlanes("KCMY"));
    ASSERT_EQ(PageStart(job, "<PageInfo><Width>36</Width><Height>35</Height></PageInfo>"), TAVRIN_OK);
    // One row holds four planes of five bytes in the order K, C, M, Y. At 36 pixels the fifth byte
    // has only four valid bits, and its low half is filled with ones to show that they don't reach
    // the output.
    const std::string row = "11 12 13 14 1F 21 22 23 24 2F 31 32 33 34 3F 41 42 43 44 4F";
    sendBlock(job, format, nullptr, 0, 0, 36, 35, std::vector(35, row));
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(PageStart(job, "<PageInfo><Width>36</Width><Height>10</Height></PageInfo>"), TAVRIN_OK);
    // Ten rows are announced and six sent. The ticket precedes the rows and states 10, while the
    // strips hold the six that came; unlike the RTL job, no blank rows are added.
    sendBlock(job, format, nullptr, 0, 0, 36, 10, std::vector(6, row));
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // Each plane is widened from 36 to 64 pixels, eight bytes. The last byte sent, 1F, is cut to
    // 10 because only its upper four pixels belong to the row, and it is expected at the end of
    // the second group of four bytes.
    const std::string k = hex("11 12 13 14 00 00 00 10");
    const std::string c = hex("21 22 23 24 00 00 00 20");
    const std::string m = hex("31 32 33 34 00 00 00 30");
    const std::string y = hex("41 42 43 44 00 00 00 40");
    // A strip holds at most 32 rows here, so the 35 rows become 32 and 3, the second starting at
    // row 32. All four inks of a strip are sent before the next strip begins. The job start and
    // the comments appear once, whereas each page has its own ticket and image.
    const std::string expected =
        ESC "JOB START\r\n" ESC "COMMENT run 5\r\n" ESC "COMMENT Halftone Job ->  600dpi-1bpp-4pass-BiDir-\r\n" ESC
            "COMMENT A&amp;B\r\n" ESC "JOB TICKET START\r\n" +
        ticket("35", "1.40") + ESC "JOB TICKET END\r\n" ESC "IMAGE START\r\n" + block(32, 1, 0, k) +
        block(32, 2, 0, c) + block(32, 3, 0, m) + block(32, 4, 0, y) + block(3, 1, 32, k) + block(3, 2, 32, c) +
        block(3, 3, 32, m) + block(3, 4, 32, y) + ESC "IMAGE END\r\n" ESC "JOB TICKET START\r\n" +
        ticket("10", "0.40") + ESC "JOB TICKET END\r\n" ESC "IMAGE START\r\n" + block(6, 1, 0, k) + block(6, 2, 0, c) +
        block(6, 3, 0, m) + block(6, 4, 0, y) + ESC "IMAGE END\r\n" ESC "JOB END\r\n";
    EXPECT_STREAM(withoutTimeAndUser(host.stream()), expected);
    EXPECT_EQ(host.callsWithoutData, 1);
}

} // namespace
} // namespace quorel::test
