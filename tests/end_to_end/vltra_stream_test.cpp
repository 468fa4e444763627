// Whole PCL3GUI_VLTRA streams through the exports, from the job and page documents to the last byte.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "support/edited_text.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

namespace quorel::test {
namespace {

using enum TCompressionMethod;

class VltraStream : public LibraryFixture {
protected:
    JobHandle start(const PrinterBuilder& printer, const std::string& content)
    {
        folder.write("quorel.xml", databaseDocument({printer}));
        JobHandle job = nullptr;
        EXPECT_EQ(JobStart(&job, jobInfo("Printer", host, content).c_str()), TAVRIN_OK);
        return job;
    }

    static std::string at300(const CRasterFormat& format)
    {
        return edited(rasterFormatInfo(format), {{"\"600\"", "\"300\""}});
    }

    const std::string rgb = rasterFormatInfo(interleaved("RGB"));
    const std::string kcmy = rasterFormatInfo(bitPlanes("KCMY"));
    RecordingHost host;
};

// Two pages of 4 by 2 inches on a roll with margins, many job features, and on the first page a PackBits RGB block
// one row short and a delta-row block of bit planes. The second page asks for its own copies and cutter.
TEST_F(VltraStream, TwoPagesWithTheSettingsRepeated)
{
    const PrinterBuilder printer =
        PrinterBuilder("Printer")
            .with(Capability::HasCutter, Capability::HasCropMarks, Capability::HasCollateScopeSupport,
                  Capability::HasPrintingOrderSupport, Capability::HasMediaMisMatchActionSupport,
                  Capability::HasDryTime, Capability::HasRGBColorManagementSRGB)
            .with(Flavour::CopiesSupport, Flavour::CommentsSupport, Flavour::ResetBeforeUEL, Flavour::FormFeedEndPage,
                  Flavour::SendJobTitleInPJLStartOfJob, Flavour::PJLMarginValuesSupport, Flavour::PJLMediaSourceSupport,
                  Flavour::MarginLayoutCommandSupport, Flavour::MediaTypeSendCommand,
                  Flavour::PrintAreaModeCommandSupport, Flavour::PJLColorSpaceSupport)
            .nullCount(3)
            .mediaSource("Roll1", {{"pjlMediaSourceCommandValue", "ROLL1"},
                                   {"margin_normal_left", "50"},
                                   {"margin_normal_top", "100"},
                                   {"margin_normal_right", "50"},
                                   {"margin_normal_bottom", "150"}})
            .standardMode({{"pclMediaTypeCommandValue", "7"},
                           {"pjlMediaTypeIndexCommandValue", "12"},
                           {"pclQualityCommandValue", "1"},
                           {"pjlRETCommandValue", "ON"},
                           {"pjlMaxDetailCommandValue", "OFF"},
                           {"pjlEconoModeCommandValue", "OFF"}})
            .format(interleaved("RGB", TIFF))
            .format(bitPlanes("KCMY", Delta));
    const JobHandle job =
        start(printer, "<RasterLang>PCL3GUI_VLTRA</RasterLang><JobTitle>Smith &amp; Co</JobTitle>"
                       "<MediaSource>Roll1</MediaSource>" +
                           std::string(kStandardMode) +
                           R"(<MarginType method="Excluded">Normal</MarginType><Cutter>On</Cutter>)"
                           "<CropMarks>Off</CropMarks><CollateScope>Document</CollateScope>"
                           "<PrintingOrder>Reverse</PrintingOrder><MediaMisMatchAction>Hold</MediaMisMatchAction>"
                           "<DryTime>50</DryTime><MarginsPolicy>Center</MarginsPolicy>"
                           "<Comments><Comment>Proof copy</Comment></Comments><Copies>2</Copies>");

    ASSERT_EQ(PageStart(job, pageInfo(38400, 19200).c_str()), TAVRIN_OK);
    sendBlock(job, rgb, nullptr, 0, 0, 4, 3,
              {"FF FF FF FF FF FF 00 00 00 12 34 56", "0A 0B 0C 0D 0E 0F 00 00 00 00 00 00"});
    sendBlock(job, kcmy, nullptr, 0, 0, 4, 2, {"F0 00 0F 00", "F0 FF 0F 0F"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    const std::string page2 = "<PageInfo><Width>38400</Width><Height>19200</Height><MediaSource>Roll1</MediaSource>"
                              R"(<PrintMode type="Standard"><MediaTypeId builtinUniqueId="Plain">Plain</MediaTypeId>)"
                              "<Quality>Normal</Quality></PrintMode><Copies>1</Copies><Cutter>Off</Cutter></PageInfo>";
    ASSERT_EQ(PageStart(job, page2.c_str()), TAVRIN_OK);
    sendBlock(job, rgb, nullptr, 0, 0, 2, 1, {"80 80 80 80 80 80"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // The page is 2400 by 1200 dots: 2883 by 1443 in PJL units. The margins of 5, 10, 5 and 15 mm are 118, 236, 118
    // and 354 dots, 142, 283, 142 and 425 in PJL units. Dry time 50 is 50 × 9 / 101 = 4.
    const auto settings = [](const std::string& copies, const std::string& cutter) {
        return "@PJL SET RENDERMODE = COLOR \n"
               "@PJL SET COLORSPACE = SRGB \n"
               "@PJL SET RENDERINTENT = PERCEPTUAL \n"
               "@PJL SET RET = ON \n"
               "@PJL SET MAXDETAIL = OFF \n"
               "@PJL SET ECONOFAST = OFF \n"
               "@PJL SET PRINTAREA = FULLSIZE \n"
               "@PJL SET COPIES = " +
               copies +
               " \n"
               "@PJL SET PAPERLENGTH = 1443 \n"
               "@PJL SET PAPERWIDTH = 2883 \n"
               "@PJL SET MARGINS = NORMAL \n"
               "@PJL SET MARGINLAYOUT = STANDARD \n"
               "@PJL SET LEFTMARGIN = 142 \n"
               "@PJL SET TOPMARGIN = 283 \n"
               "@PJL SET RIGHTMARGIN = 142 \n"
               "@PJL SET BOTTOMMARGIN = 425 \n"
               "@PJL SET MEDIASOURCE = ROLL1 \n"
               "@PJL SET MISMATCHACTION = HOLD \n"
               "@PJL SET MEDIAID = \"12\" \n"
               "@PJL SET CUTTER = " +
               cutter +
               " \n"
               "@PJL SET MISMATCHACTION = HOLD \n"
               "@PJL SET CROPMARKS = OFF \n"
               "@PJL SET MARGINSPOLICY = CENTER \n"
               "@PJL SET COLLATESCOPE = DOCUMENT \n"
               "@PJL SET PRINTINGORDER = REVERSE \n"
               "@PJL SET NESTMODE = OFF \n"
               "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l7M" ESC "*o1M" ESC "*o5W" +
               hex("46 F0 00 00 04");
    };
    const std::string rgbStart =
        ESC "&u600D" ESC "*g12W" + hex("06 1F 00 01 02 58 02 58 0A 01 20 01") + ESC "*r1A" ESC "*b";
    const std::string expected =
        hex("00 00 00") +
        ESC "E" UEL "@PJL JOB NAME = \"Smith &amp; Co\" \n"
            "@PJL SET STRINGCODESET = UTF8 \n"
            "@PJL SET JOBNAME = \"Smith &amp; Co\" \n"
            "@PJL COMMENT Proof copy \n" +
        settings("2", "ON") + rgbStart +
        // The zeros that end the second row are left out; the missing third row is white.
        "8w" + hex("FB FF FE 00 02 12 34 56") + "7w" + hex("05 0A 0B 0C 0D 0E 0F") + "2w" + hex("F5 FF") +
        "0Y" ESC "*rC" +
        // Each plane row against the one above it, the first against zeros.
        ESC "*g26W" + hex("02 04  02 58 02 58 00 02  02 58 02 58 00 02  02 58 02 58 00 02  02 58 02 58 00 02") +
        ESC "*r1A" ESC "*b"
            "3m2v" +
        hex("00 F0") + "0v2v" + hex("00 0F") + "0w0v2v" + hex("00 FF") + "0v2w" + hex("00 0F") +
        "0Y" ESC "*rC" FORM_FEED ESC "E" UEL +
        // Page 2
        settings("1", "OFF") + rgbStart + "2w" + hex("FB 80") + "0Y" ESC "*rC" FORM_FEED ESC "E" UEL "@PJL EOJ \n";
    EXPECT_STREAM(host.stream(), expected);
    EXPECT_EQ(host.callsWithoutData, 1);
}

// PJL settings on the first page only, borderless margins, a widened run-length RGB block and an adaptive block of
// bit planes that shows each of the adaptive compressor's choices, at 300 dpi.
TEST_F(VltraStream, SettingsOnlyOnTheFirstPage)
{
    const PrinterBuilder printer =
        PrinterBuilder("Printer")
            .with(Capability::HasPrintQualityPJLSupport, Capability::HasEconoModePJLSupport, Capability::HasDryTime,
                  Capability::Borderless5mmMarginSupported)
            .with(Flavour::NoPJLBetweenPages, Flavour::PCLSourceRasterWidth, Flavour::CRD3InsteadOfCRD2,
                  Flavour::PJLMarginValuesSupport, Flavour::MarginTypeNoMarginsSupport,
                  Flavour::BorderlessMethodCommandAutofitSupport, Flavour::UserDefinedMaxDetailSupport)
            .standardMode(
                {{"printerResolution", "300"}, {"pclQualityCommandValue", "2"}, {"pjlEconoModeCommandValue", "ON"}})
            .format(interleaved("RGB", RLE, 300))
            .format(bitPlanes("KCMY", Adaptative, 300));
    const JobHandle job =
        start(printer, std::string(kStandardMode) + R"(<MarginType method="Autofit">NoMargins</MarginType>)"
                                                    "<MaxDetail>ON</MaxDetail>");

    const std::string page = pageInfo(19200, 9600);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    sendBlock(job, at300(interleaved("RGB")), nullptr, 2, 0, 2, 1, {"10 20 30 40 50 60"});
    // Planes of 8 bytes each, in the order K C M Y.
    sendBlock(job, at300(bitPlanes("KCMY")), nullptr, 2, 0, 64, 2,
              {"00 00 00 00 00 00 00 00  77 77 77 77 77 77 77 77  01 02 03 04 05 06 07 08  00 00 00 00 00 00 00 00",
               "00 00 00 00 00 00 00 12  77 77 77 77 77 77 77 77  01 02 03 04 05 06 07 08  00 00 00 00 00 00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    sendBlock(job, at300(interleaved("RGB")), nullptr, 0, 0, 1, 1, {"00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // The page is 600 by 300 dots. Each borderless margin is -5 mm: -59 dots, -142 PJL units.
    const std::string dryTime = ESC "*o5W" + hex("46 F0 00 00 03");
    const std::string rgbStart = ESC "*g12W" + hex("06 1F 00 01 01 2C 01 2C 0A 01 20 01") + ESC "*r1A" ESC "*b";
    const std::string expected =
        UEL "@PJL JOB \n"
            "@PJL SET STRINGCODESET = UTF8 \n"
            "@PJL SET JOBNAME = \"Untitled\" \n"
            "@PJL SET RENDERMODE = COLOR \n"
            "@PJL SET MAXDETAIL = ON \n"
            "@PJL SET ECONOMODE = ON \n"
            "@PJL SET PAPERLENGTH = 725 \n"
            "@PJL SET PAPERWIDTH = 1445 \n"
            "@PJL SET MARGINS = NOMARGINS \n"
            "@PJL SET BORDERLESSMETHOD = AUTOFIT \n"
            "@PJL SET LEFTMARGIN = -142 \n"
            "@PJL SET TOPMARGIN = -142 \n"
            "@PJL SET RIGHTMARGIN = -142 \n"
            "@PJL SET BOTTOMMARGIN = -142 \n"
            "@PJL SET PRINTQUALITY = MARVELOUS \n"
            "@PJL SET NESTMODE = OFF \n"
            "@PJL ENTER LANGUAGE = PCL3GUI \n" +
        dryTime +
        // Two white pixels in front of the row in place of a cursor move.
        ESC "&u300D" ESC "*r4S" + rgbStart + "14w" + hex("05 FF 00 10 00 20 00 30 00 40 00 50 00 60") + "0Y" ESC "*rC" +
        // Only the first block of a page moves or widens.
        ESC "*r64S" ESC "*g42W" +
        hex("03 04  01 2C 01 2C 00 02 00 4B 00 00  01 2C 01 2C 00 02 00 43 00 00  "
            "01 2C 01 2C 00 02 00 4D 00 00  01 2C 01 2C 00 02 00 59 00 00") +
        ESC "*r1A" ESC "*b"
            // Row 1: PackBits for no bytes, run-length, unencoded; row 2: delta row, run-length, an unchanged row.
            "2m0v1m2v" +
        hex("07 77") + "0m8v" + hex("01 02 03 04 05 06 07 08") + "2m0w3m2v" + hex("07 12") + "1m2v" + hex("07 77") +
        "3m0v2m0w0Y" ESC "*rC" +
        // Page 2: no settings, and no universal exit until the end of the job.
        dryTime + ESC "&u300D" ESC "*r1S" + rgbStart + "2w" + hex("02 00") + "0Y" ESC "*rC" UEL "@PJL EOJ \n";
    EXPECT_STREAM(host.stream(), expected);
}

// A Korrin printer with tail gating: page width in hundredths of an inch, rows padded to the 3-inch roll, the page
// records among the page commands, two blocks sent as one raster, and form feeds between the pages.
TEST_F(VltraStream, KorrinWithTailGating)
{
    const PrinterBuilder printer =
        PrinterBuilder("Printer")
            .family("Korrin")
            .with(Capability::HasTailGateFeatureSupport, Capability::HasColorSpaceSupported, Capability::HasCutter,
                  Capability::HasGenericMediaSupport, Capability::HasRGBColorManagementDeviceRGB)
            .with(Flavour::PJLColorSpaceSupport, Flavour::MediaTypeSendCommand, Flavour::OneRasterBlockPerPage,
                  Flavour::PJLMediaSourceSupport, Flavour::UserDefinedMaxDetailSupport)
            .mediaSource(
                "Roll1",
                {{"pjlMediaSourceCommandValue", "ROLL"}, {"pclMediaSourceCommandValue", "4"}, {"maxWidth", "762"}})
            .standardMode({{"pclMediaTypeCommandValue", "9"},
                           {"pclMediaTypeIndexCommandValue", "258"},
                           {"pjlMediaTypeIndexCommandValue", "5"},
                           {"pclQualityCommandValue", "1"}})
            .format(interleaved("RGB", TIFF));
    const JobHandle job = start(printer, "<MediaSource>Roll1</MediaSource>" + std::string(kStandardMode) +
                                             R"(<MarginType method="Excluded">Normal</MarginType>)"
                                             "<MaxDetail>ON</MaxDetail><TailGating>On</TailGating><Cutter>On</Cutter>");

    const std::string page = pageInfo(19200, 9600);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    sendBlock(job, rgb, nullptr, 0, 0, 2, 1, {"01 02 03 04 05 06"});
    sendBlock(job, rgb, nullptr, 0, 0, 2, 1, {"00 00 00 00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    sendBlock(job, rgb, nullptr, 0, 0, 1, 1, {"00 00 00"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // The page is 200 by 100 hundredths; the roll's 1800 dots become its width. Maximum detail makes quality 1 a 2.
    // The media id is the mode's media type id, as on every printer with generic media.
    const std::string pageStart = "@PJL SET RENDERMODE = COLOR \n"
                                  "@PJL SET COLORSPACE = DEVICE \n"
                                  "@PJL SET MAXDETAIL = ON \n"
                                  "@PJL SET PAPERLENGTH = 123 \n"
                                  "@PJL SET PAPERWIDTH = 2163 \n"
                                  "@PJL SET TAILGATINGACTUALPAGEWIDTH = 243 \n"
                                  "@PJL SET MARGINS = NORMAL \n"
                                  "@PJL SET MEDIASOURCE = ROLL \n"
                                  "@PJL SET MEDIAID = \"Plain\"\n"
                                  "@PJL SET TAILGATING = ON \n"
                                  "@PJL SET NESTMODE = OFF \n"
                                  "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l9M" ESC "*o2M" ESC "*o5W" +
                                  hex("0B 01 00 00 00") + ESC "&l101A" ESC "&u100D" ESC "*o5W" + hex("0E 05 00 07 08") +
                                  ESC "*o5W" + hex("0E 06 00 00 64") + ESC "&l4H" ESC "*o5W" + hex("0D 03 00 01 02") +
                                  ESC "*o5W" + hex("0E 14 00 00 01") + ESC "*o5W" + hex("0E 03 00 00 05") +
                                  ESC "&u600D" ESC "*g12W" + hex("06 1F 00 01 02 58 02 58 0A 01 20 01") +
                                  ESC "*r1A" ESC "*b";
    // 42 runs of 128 white bytes in each padded row of 5400 bytes.
    std::string white;
    for (int run = 0; run < 42; ++run) {
        white += hex("81 FF");
    }
    const std::string expected = UEL "@PJL JOB \n"
                                     "@PJL SET STRINGCODESET = UTF8 \n"
                                     "@PJL SET JOBNAME = \"Untitled\" \n" +
                                 pageStart + "93w" + hex("05 01 02 03 04 05 06") + white + hex("EF FF") + "88w" +
                                 hex("FB 00") + white + hex("EF FF") + "0Y" ESC "*rC" FORM_FEED + pageStart + "88w" +
                                 hex("FE 00") + white + hex("EC FF") + "0Y" ESC "*rC" FORM_FEED UEL "@PJL EOJ \n";
    EXPECT_STREAM(host.stream(), expected);
}

// A contone job whose match adds its own comment line, then a standard page for any media at another resolution.
TEST_F(VltraStream, AContoneJobThenAStandardPageForAnyMedia)
{
    const PrinterBuilder printer =
        PrinterBuilder("Printer")
            .with(Capability::HasEfficiencyMode, Capability::HasInkdensity, Capability::HasMediaFlexibilityCapacity,
                  Capability::HasEconoModeFastQualitySupport)
            .with(Flavour::CommentsSupport, Flavour::PCLMoveCAPHorizContoneSupport, Flavour::MediaTypeSendCommand)
            .contoneMode({{"EfficiencyMode", "ON"},
                          {"InkDensity", "5"},
                          {"pjlEfficiencyModeCommandValue", "ON"},
                          {"pjlInkDensityCommandValue", "105"},
                          {"pjlEconoModeCommandValue", "ON"},
                          {"pclQualityCommandValue", "-1"},
                          {"pclMediaTypeCommandValue", "11"},
                          {"pjlMediaTypeIndexCommandValue", "21"},
                          {"ValidRasterFormatIds", "1"}})
            .standardMode(
                {{"printerResolution", "300"}, {"pclQualityCommandValue", "0"}, {"ValidRasterFormatIds", "2"}})
            .format(interleaved("RGB", RLE))
            .format(interleaved("RGB", Unencoded, 300));
    const JobHandle job = start(printer, R"(<PrintMode type="Contone"><MediaTypeId>Plain</MediaTypeId>)"
                                         "<EfficiencyMode>ON</EfficiencyMode><InkDensity>5</InkDensity>"
                                         "<PassesNumber>4</PassesNumber></PrintMode>"
                                         R"(<MarginType method="Excluded">Normal</MarginType>)"
                                         "<Comments><Comment>Proof copy</Comment></Comments>");

    ASSERT_EQ(PageStart(job, pageInfo(19200, 9600).c_str()), TAVRIN_OK);
    sendBlock(job, rgb, nullptr, 16, 0, 2, 1, {"11 22 33 44 55 66"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    const std::string page2 = R"(<PageInfo><Width>19200</Width><Height>9600</Height><PrintMode type="Standard">)"
                              "<MediaTypeId>any</MediaTypeId><Quality>Normal</Quality></PrintMode></PageInfo>";
    ASSERT_EQ(PageStart(job, page2.c_str()), TAVRIN_OK);
    sendBlock(job, at300(interleaved("RGB")), nullptr, 8, 0, 1, 1, {"AA BB CC"});
    ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    ASSERT_EQ(JobEnd(job), TAVRIN_OK);

    // The contone request gives no colour, so there is no render mode; its draft quality -1 becomes -2 with econo
    // mode on. The contone flag moves the cursor in place of widening the rows, on the standard page as well.
    const std::string expected =
        UEL "@PJL JOB \n"
            "@PJL SET STRINGCODESET = UTF8 \n"
            "@PJL SET JOBNAME = \"Untitled\" \n"
            "@PJL COMMENT Proof copy \n"
            "@PJL COMMENT Contone Job ->  600dpi-8bpp-4pass-COLOR-NORMAL-BiDir- \n"
            "@PJL SET EFFICIENCYMODE = ON \n"
            "@PJL SET INKDENSITY = 105 \n"
            "@PJL SET ECONOFAST = ON \n"
            "@PJL SET PAPERLENGTH = 723 \n"
            "@PJL SET PAPERWIDTH = 1443 \n"
            "@PJL SET MARGINS = NORMAL \n"
            "@PJL SET MEDIAID = \"21\" \n"
            "@PJL SET NESTMODE = OFF \n"
            "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l11M" ESC "*o-2M" ESC "&u600D" ESC "*p+16X" ESC "*g12W" +
        hex("06 1F 00 01 02 58 02 58 0A 01 20 01") +
        ESC "*r1A" ESC "*b"
            "12w" +
        hex("00 11 00 22 00 33 00 44 00 55 00 66") + "0Y" ESC "*rC" UEL +
        // Page 2 at 300 dpi.
        "@PJL SET RENDERMODE = COLOR \n"
        "@PJL SET PAPERLENGTH = 725 \n"
        "@PJL SET PAPERWIDTH = 1445 \n"
        "@PJL SET MARGINS = NORMAL \n"
        "@PJL SET MEDIAID = \"0\" \n"
        "@PJL SET NESTMODE = OFF \n"
        "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l-1M" ESC "*o0M" ESC "&u300D" ESC "*p+8X" ESC "*g12W" +
        hex("06 1F 00 01 01 2C 01 2C 0A 01 20 01") +
        ESC "*r1A" ESC "*b"
            "3w" +
        hex("AA BB CC") + "0Y" ESC "*rC" UEL "@PJL EOJ \n";
    EXPECT_STREAM(host.stream(), expected);
}

} // namespace
} // namespace quorel::test
