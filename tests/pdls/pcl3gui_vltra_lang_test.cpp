/*
 * Checks the stream that the PCL3GUI_VLTRA driver writes for a job, in places byte for byte. The
 * fixture builds the driver over a recording sink, a printer model and a clock; the tests then
 * change page or printer and make the job, page and raster calls in order. StartJob puts nothing
 * into the sink: the job header waits for the first StartPage and takes in page settings such as
 * the flags. The driver sees changes made to the printer model after it was built, so family and
 * capabilities can be varied within one test.
 */
#include "config/model/printer_model.h"
#include "pdls/drivers/pcl3gui_vltra_lang.h"
#include "support/fixed_clock.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using enum DriverFlag;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// googletest builds a new fixture for each test, so nothing set in page or printer carries over to
// the next. Within a test it does carry over, and several tests rely on that by changing a field
// between two calls.
class VltraDriver : public testing::Test {
protected:
    // Marks the capability both in its slot and in its flag, so that it is present whichever of
    // the two is read. It is taken back by resetting printer, as the quality test does.
    void give(Capability capability)
    {
        rowOf(capability).setSlot(printer.capabilities);
        rowOf(capability).setFlag(printer.capabilities);
    }

    // Returns the PJL header together with the commands of the first page, and leaves the job
    // open. It may be called again: StartJob begins anew and the job name is written again.
    std::string firstPageHeader()
    {
        driver->StartJob("T");
        driver->StartPage(page);
        return sink.take();
    }

    // Both pages get the same settings and no raster, so a difference between them comes from
    // their place in the job alone.
    std::string twoEmptyPages()
    {
        driver->StartJob("T");
        for (int number = 0; number < 2; ++number) {
            driver->StartPage(page);
            driver->EndPage();
        }
        driver->EndJob();
        return sink.take();
    }

    // Makes the time constant; both time stamps in the full job read 20240229130509 because of it.
    FixedClock clock;
    RecordingSink sink;
    _TPrinterModelData printer;
    _TPCL3GUIVltraRasterLangConfig page;
    // Has to stay the last member: sink and printer must be built before their parts are handed
    // over here, and must outlive the driver that uses them.
    std::unique_ptr<IRasterLang> driver = makeRasterLang(TRasterLangID::PCL3GUI_VLTRA, sink.dump, printer);
};

// The expected text fixes the order of the lines as well as their content, so moving one setting
// within the driver fails here.
TEST_F(VltraDriver, WritesAJobWithEverySetting)
{
    const std::vector<std::string> comments{"one", "two"};
    // The values all differ, so that a swapped pair would show. They leave in another order:
    // "uuid" becomes JobAcct5 and "account" JobAcct8, while "ann" is used twice, for JobAcct1 and
    // USERNAME.
    const Accounting accounting{"uuid", "ann", "account", "app", "free", "1.2"};
    // "Vinyl" becomes MediaName; the "key" after it appears nowhere in the expected stream.
    const MediaManagement media{"1",  "2",     "3",   "4",  "5",  "6",  "7",        "8",  "9", "10",
                                "11", "Vinyl", "key", "12", "13", true, OnOff::Off, true, true};
    const FolderNames folder{"F1", "Packet", "Tab"};
    const FoldingLengths lengths{"210", "297", "20"};
    const ColorLevels levels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};

    // ResetBeforeUEL accounts for the ESC E before the UEL at both ends, the null sequence for the
    // zero bytes at the head, and the title flag for the NAME in the JOB line, which is bare
    // without it.
    page.m_flags = {ResetBeforeUEL, NullSequenceToExitRasterRow, PJLMarginValuesSupport, PJLTimestampSupport,
                    SendJobTitleInPJLStartOfJob};
    // At 600 dpi a dot is 720 / 600 = 1.2 decipoints. Margins follow that exactly: 60 gives 72 and
    // -240 gives -288. Paper sizes come out 3 higher: 12000 dots are 14400, and 14403 is sent.
    page.m_resolution = 600;
    page.m_pageWidth = 6000;
    page.m_pageHeight = 12000;
    page.m_actualPageWidth = 4800;
    page.m_marginLeft = 60;
    page.m_marginTop = 120;
    page.m_marginRight = 180;
    page.m_marginBottom = -240;
    page.m_nullByteCount = 3;
    // The page holds plain pointers to these records, so the locals above have to live through the
    // driver calls that read them.
    page.m_pComments = &comments;
    page.m_pAccounting = &accounting;
    page.m_pMediaManagement = &media;
    page.m_pFolderComments = &folder;
    page.m_pFoldingLengths = &lengths;
    page.m_pColorLevels = &levels;
    page.m_renderMode = RenderMode::TrueBlack;
    page.m_efficiencyMode = "eff";
    page.m_inkDensity = "ink";
    page.m_colorSpace = ColorSpace::AdobeRGB;
    page.m_renderIntent = RenderIntent::Saturation;
    page.m_ret = "ret";
    page.m_maxDetailText = "detail";
    page.m_extraPasses = "passes";
    page.m_glossEnhancer = "gloss";
    // Written under ECONOFAST here. A printer with HasEconoModePJLSupport gets an ECONOMODE line,
    // as a later test shows.
    page.m_econoModeText = "econo";
    page.m_unidirectional = "uni";
    page.m_extendedPM = "pm";
    page.m_printArea = PrintArea::InkedArea;
    page.m_copies = 2;
    page.m_manualDuplex = Duplex::Manual;
    page.m_tailGating = OnOff::On;
    page.m_marginType = MarginType::Small;
    page.m_marginLayout = MarginLayout::OverSize;
    page.m_borderlessMethod = BorderlessMethod::Crop;
    page.m_mediaSource = "ROLL1";
    // Goes out twice, once after the media source and again after the cutter.
    page.m_mediaMismatchAction = MismatchAction::LoadMedia;
    page.m_mediaDestination = MediaDestination::HighCapacityStacker;
    page.m_foldingMethodType = FoldingMethodType::User;
    // Zero is a real value here and gives FOLDINGMETHODENUM = 0, as it does for the K factor
    // below. A page height of zero, by contrast, counts as absent.
    page.m_foldingMethod = 0;
    page.m_dualSidePrinting = DualSide::SideB;
    page.m_crossfolding = OnOff::On;
    // Bits 31, 2 and 0 are set. Each of the 32 bits gets a line, lowest first, ON where it is set
    // and OFF elsewhere.
    page.m_folderFinishingSetting = 0x80000005;
    page.m_folderOutputBin = 3;
    page.m_mediaId = "1010";
    page.m_cmykSwColorTransformation = OnOff::Off;
    page.m_cmykCmyFactor = -5;
    page.m_cmykKFactor = 0;
    page.m_jobSource = JobSource::Scanner;
    page.m_privacyLevel = PrivacyLevel::Pin;
    // Text, not a number, so the leading zeros survive.
    page.m_privacyPin = "0042";
    page.m_cutter = OnOff::On;
    page.m_cropMarks = OnOff::Off;
    page.m_marginsPolicy = MarginsPolicy::KeepRight;
    page.m_collateScope = CollateScope::Project;
    page.m_printingOrder = PrintingOrder::Reverse;
    page.m_spitbars = Spitbars::Both;
    page.m_pclMediaType = 7;
    page.m_quality = PclQuality::High;
    // Its low byte is what gets sent: 0x109 appears as 09 with zeros before it.
    page.m_dryTime = 0x109;
    page.m_inkVolume = 4;
    // Turns the quality into PRINTQUALITY = HIGH; the ESC *o command ending in M that would
    // otherwise carry it is then absent.
    give(Capability::HasPrintQualityPJLSupport);

    const auto block = blockOf(interleaved("RGB", TCompressionMethod::Kovra2), 1, 1);
    EXPECT_TRUE(driver->StartJob("Plan"));
    EXPECT_TRUE(driver->StartPage(page));
    EXPECT_TRUE(driver->StartRaster(block));
    // The three bytes of this one-pixel row leave as four, 00 01 02 03.
    sendRows(*driver, block, {{1, 2, 3}});
    EXPECT_TRUE(driver->EndRaster(true));
    EXPECT_TRUE(driver->EndPage());
    EXPECT_TRUE(driver->EndJob());

    std::string finishing;
    for (int bit = 0; bit < 32; ++bit) {
        finishing += "@PJL SET FOLDERFINISHINGSETTING = Setting[" + std::to_string(bit) +
                     (bit == 0 || bit == 2 || bit == 31 ? "] = ON\n" : "] = OFF\n");
    }
    // clang-format off
    EXPECT_STREAM(sink.stream(),
        hex("00 00 00") + ESC "E" UEL
        "@PJL JOB NAME = \"Plan\" \n"
        "@PJL SET STRINGCODESET = UTF8 \n"
        "@PJL SET JOBNAME = \"Plan\" \n"
        "@PJL COMMENT SET FOLDERNAME F1\n"
        "@PJL COMMENT SET FOLDERMETHOD Packet\n"
        "@PJL COMMENT SET FOLDER FINISHINGSETTING Tab\n"
        "@PJL COMMENT one \n"
        "@PJL COMMENT two \n"
        "@PJL SET TIMESTAMP = \"20240229130509\" \n"
        "@PJL SET JOBATTR = \"JobAcct1=ann\" \n"
        "@PJL SET JOBATTR = \"JobAcct4=20240229130509\" \n"
        "@PJL SET JOBATTR = \"JobAcct5=uuid\" \n"
        "@PJL SET JOBATTR = \"JobAcct6=app\" \n"
        "@PJL SET JOBATTR = \"JobAcct7=1.2\" \n"
        "@PJL SET JOBATTR = \"JobAcct8=account\" \n"
        "@PJL SET JOBATTR = \"JobAcct10=free\" \n"
        "@PJL SET USERNAME = \"ann\" \n"
        "@PJL SET MEDIAATTR = \"InputTension=1\" \n"
        "@PJL SET MEDIAATTR = \"OMAS=ON\" \n"
        "@PJL SET MEDIAATTR = \"AdvanceFactor=2\" \n"
        "@PJL SET MEDIAATTR = \"Vacuum=3\" \n"
        "@PJL SET MEDIAATTR = \"DryTemp=4\" \n"
        "@PJL SET MEDIAATTR = \"CureTemp=5\" \n"
        "@PJL SET MEDIAATTR = \"DryWarmUpOffsetTemp=6\" \n"
        "@PJL SET MEDIAATTR = \"CureWarmUpOffsetTemp=7\" \n"
        "@PJL SET MEDIAATTR = \"DryCoolDownOffsetTemp=8\" \n"
        "@PJL SET MEDIAATTR = \"CureCoolDownOffsetTemp=9\" \n"
        "@PJL SET MEDIAATTR = \"DryPowerMin=10\" \n"
        "@PJL SET MEDIAATTR = \"HeatAirFlow=11\" \n"
        "@PJL SET MEDIAATTR = \"MediaName=Vinyl\" \n"
        "@PJL SET MEDIAATTR = \"DNX=OFF\" \n"
        "@PJL SET MEDIAATTR = \"BowCompensation=12\" \n"
        "@PJL SET MEDIAATTR = \"InterSwathDelayOffset=13\" \n"
        "@PJL SET RENDERMODE = TRUEBLACK \n"
        "@PJL SET EFFICIENCYMODE = eff \n"
        "@PJL SET INKDENSITY = ink \n"
        "@PJL SET COLORSPACE = ADOBERGB \n"
        "@PJL SET RENDERINTENT = SATURATION \n"
        "@PJL SET RET = ret \n"
        "@PJL SET MAXDETAIL = detail \n"
        "@PJL SET EXTRAPASSES = passes \n"
        "@PJL SET GLOSSENHANCER = gloss \n"
        "@PJL SET ECONOFAST = econo \n"
        "@PJL SET UNIDIRECTIONAL = uni \n"
        "@PJL SET EXTENDEDPM = pm \n"
        "@PJL SET PRINTAREA = INKEDAREA \n"
        "@PJL SET COPIES = 2 \n"
        "@PJL SET MANUALDUPLEX = ON \n"
        "@PJL SET PAPERLENGTH = 14403 \n"
        "@PJL SET PAPERWIDTH = 7203 \n"
        "@PJL SET TAILGATINGACTUALPAGEWIDTH = 5763 \n"
        "@PJL SET MARGINS = SMALLER \n"
        "@PJL SET MARGINLAYOUT = OVERSIZE \n"
        "@PJL SET LEFTMARGIN = 72 \n"
        "@PJL SET TOPMARGIN = 144 \n"
        "@PJL SET RIGHTMARGIN = 216 \n"
        "@PJL SET BOTTOMMARGIN = -288 \n"
        "@PJL SET MEDIASOURCE = ROLL1 \n"
        "@PJL SET MISMATCHACTION = LOADMEDIA \n"
        "@PJL SET MEDIADESTINATION = ACCESSORY_STACKER \n"
        "@PJL SET FOLDINGMETHODTYPE = USER \n"
        "@PJL SET FOLDINGMETHODENUM = 0 \n"
        "@PJL SET DUALSIDE = B \n"
        "@PJL SET FOLDINGCROSSFOLD  = ON \n"
        "@PJL SET FOLDINGFF = 210\n"
        "@PJL SET FOLDINGCF = 297\n"
        "@PJL SET FOLDINGMARGIN = 20\n"
        "@PJL SET REDBRIGHTNESS = 1 \n"
        "@PJL SET GREENBRIGHTNESS = 2 \n"
        "@PJL SET BLUEBRIGHTNESS = 3 \n"
        "@PJL SET LIGHTNESS = 4 \n"
        "@PJL SET GRAYHIGHLIGHTLEVEL = 5 \n"
        "@PJL SET GRAYHIGHLIGHTX = 6 \n"
        "@PJL SET GRAYHIGHLIGHTY = 7 \n"
        "@PJL SET GRAYMIDTONELEVEL = 8 \n"
        "@PJL SET GRAYMIDTONEX = 9 \n"
        "@PJL SET GRAYMIDTONEY = 10 \n"
        "@PJL SET GRAYSHADOWLEVEL = 11 \n"
        "@PJL SET GRAYSHADOWX = 12 \n"
        "@PJL SET GRAYSHADOWY = 13 \n" +
        finishing +
        "@PJL SET FOLDEROUTPUTBIN = 3 \n"
        "@PJL SET MEDIAID = \"1010\" \n"
        "@PJL SET SWCOLORTRANSFORM = OFF \n"
        "@PJL SET CMYKCMYFACTOR = -5 \n"
        "@PJL SET CMYKKFACTOR = 0 \n"
        "@PJL SET JOBSOURCE = SCANNER \n"
        "@PJL SET PRIVACYLEVEL = PIN \n"
        "@PJL SET PRIVACYPIN = 0042 \n"
        "@PJL SET CUTTER = ON \n"
        "@PJL SET MISMATCHACTION = LOADMEDIA \n"
        "@PJL SET CROPMARKS = OFF \n"
        "@PJL SET MARGINSPOLICY = KEEP_RIGHT \n"
        "@PJL SET COLLATESCOPE = PROJECT \n"
        "@PJL SET PRINTINGORDER = REVERSE \n"
        "@PJL SET PRINTQUALITY = HIGH \n"
        "@PJL SET TAILGATING = ON \n"
        "@PJL SET NESTMODE = OFF \n"
        "@PJL SET SPITBARS = BOTH \n"
        "@PJL ENTER LANGUAGE = PCL3GUI \n"
        ESC "&l7M"
        ESC "*o5W" + hex("46 F0 00 00 09") +
        ESC "*o5W" + hex("0B 09 00 00 04") +
        ESC "&u600D"
        ESC "*g12W" + hex("06 1F 00 01 02 58 02 58 0C 01 20 01") +
        ESC "*r1A" ESC "*b" "4w" + hex("00 01 02 03") + "0Y" ESC "*rC"
        ESC "E" UEL
        "@PJL EOJ \n");
    // clang-format on
}

// The job header comes once. What varies is whether the settings are repeated for the second page,
// how a page ends, and whether EndJob still has to write the UEL before EOJ.
TEST_F(VltraDriver, FlagsAndFamilyDecideWhatStandsBetweenPages)
{
    const std::string header = UEL "@PJL JOB \n"
                                   "@PJL SET STRINGCODESET = UTF8 \n"
                                   "@PJL SET JOBNAME = \"T\" \n";
    const std::string settings = "@PJL SET PAPERLENGTH = 8425 \n"
                                 "@PJL SET PAPERWIDTH = 5957 \n"
                                 "@PJL SET MARGINS = NORMAL \n"
                                 "@PJL SET NESTMODE = OFF \n"
                                 "@PJL ENTER LANGUAGE = PCL3GUI \n";
    const std::string commands = ESC "*o0M";
    const std::string korrinCommands =
        commands + ESC "&l101A" ESC "&u100D" ESC "*o5W" + hex("0E 05 00 09 B0") + ESC "*o5W" + hex("0E 06 00 0D B4");
    // In the first two rows the second page repeats its settings and a UEL closes each page, so
    // EndJob adds none. NoPJLBetweenPages drops both, and EndJob then writes the UEL. Korrin ends
    // its pages with a form feed without FormFeedEndPage, unless NoPJLBetweenPages is set, and
    // keeps its UEL for the end of the job. The family is matched by case: "korrin" gets none of
    // the Korrin commands.
    const struct {
        const char* family;
        DriverFlags flags;
        std::string firstPage, secondPage, beforeEnd;
    } cases[] = {
        {"korrin", {}, commands + UEL, settings + commands + UEL, ""},
        {"", {FormFeedEndPage}, commands + FORM_FEED UEL, settings + commands + FORM_FEED UEL, ""},
        {"", {FormFeedEndPage, NoPJLBetweenPages}, commands + FORM_FEED, commands + FORM_FEED, UEL},
        {"Korrin", {}, korrinCommands + FORM_FEED, settings + korrinCommands + FORM_FEED, UEL},
        {"Korrin", {NoPJLBetweenPages}, korrinCommands, korrinCommands, UEL},
    };
    for (const auto& c : cases) {
        printer.family = c.family;
        page.m_flags = c.flags;
        EXPECT_STREAM(twoEmptyPages(), header + settings + c.firstPage + c.secondPage + c.beforeEnd + "@PJL EOJ \n");
    }
}

// For this family several settings travel as records of five bytes after ESC *o5W, and the cutter
// leaves the PJL part altogether.
TEST_F(VltraDriver, KorrinTakesItsSettingsAsRecords)
{
    printer.family = "Korrin";
    // The record carries three bytes, high byte first, so it ends in 01 23 45. The height of 0 set
    // next yields no record.
    page.m_pageWidth = 0x012345;
    page.m_pageHeight = 0;
    page.m_renderMode = RenderMode::Grayscale;
    page.m_pclMediaSource = 8;
    // Cut to its low 16 bits: 0x71234 goes out as 00 12 34.
    page.m_pclMediaTypeCode = 0x71234;
    page.m_cutter = OnOff::On;
    page.m_colorSpace = ColorSpace::Device;
    const std::string records = ESC "*o0M" ESC "*o5W" + hex("0B 01 00 00 04") + ESC "&l101A" ESC "&u100D" ESC "*o5W" +
                                hex("0E 05 01 23 45") + ESC "&l8H" ESC "*o5W" + hex("0D 03 00 12 34") + ESC "*o5W" +
                                hex("0E 14 00 00 01");
    EXPECT_THAT(firstPageHeader(), testing::AllOf(Not(HasSubstr("CUTTER")), EndsWith(records)));
    // Without this capability the colour space is left out although the page sets it. With it,
    // Device adds one record at the very end, while UnInkLimitedNative still adds none.
    give(Capability::HasColorSpaceSupported);
    EXPECT_THAT(firstPageHeader(), EndsWith(records + ESC "*o5W" + hex("0E 03 00 00 05")));
    page.m_colorSpace = ColorSpace::UnInkLimitedNative;
    EXPECT_THAT(firstPageHeader(), EndsWith(records));
}

// Sets values that compete for the same place in the stream and shows which one is written.
TEST_F(VltraDriver, SomeSettingsTakeThePlaceOfOthers)
{
    // The index wins over the text set next: the line reads MAXDETAIL = OFF although the text says
    // ON.
    page.m_maxDetail = OnOff::Off;
    page.m_maxDetailText = "ON";
    page.m_econoModeText = "ON";
    // With NoMargins the borderless method is sent and the layout is not. The full job above,
    // which has Small margins, shows the reverse.
    page.m_marginType = MarginType::NoMargins;
    page.m_marginLayout = MarginLayout::ClipInside;
    page.m_borderlessMethod = BorderlessMethod::Autofit;
    // Replaces the media id: "0" is sent in place of "1010". The line ends without a blank because
    // of m_mediaIdNoBlank.
    page.m_anyMediaType = true;
    page.m_mediaId = "1010";
    page.m_mediaIdNoBlank = true;
    page.m_interceptorRunning = true;
    page.m_marginsPolicy = MarginsPolicy::Center;
    page.m_pageHeight = 0;
    // Keeps the ESC *o quality command out of the stream, just as the zero height keeps out
    // PAPERLENGTH.
    page.m_quality = kCommandNotSet;
    EXPECT_THAT(firstPageHeader(), HasSubstr("MARGINSPOLICY = CENTER"));

    give(Capability::HasEconoModePJLSupport);
    give(Capability::HasMarginPolicySupport);
    // The match begins right after the job name, so it also proves that no further setting was
    // written. With the capabilities given, the policy is ALIGN_TO_PLATTEN where CENTER was sent
    // before.
    EXPECT_THAT(firstPageHeader(), EndsWith("\"T\" \n"
                                            "@PJL SET MAXDETAIL = OFF \n"
                                            "@PJL SET ECONOMODE = ON \n"
                                            "@PJL SET PAPERWIDTH = 5957 \n"
                                            "@PJL SET MARGINS = NOMARGINS \n"
                                            "@PJL SET BORDERLESSMETHOD = AUTOFIT \n"
                                            "@PJL SET MEDIAID = \"0\"\n"
                                            "@PJL SET MARGINSPOLICY = ALIGN_TO_PLATTEN \n"
                                            "@PJL SET NESTMODE = OFF \n"
                                            "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l-1M"));

    page.m_marginType = MarginType::UserDefined;
    // The two lines must touch: user-defined margins put neither MARGINS nor BORDERLESSMETHOD
    // between them.
    EXPECT_THAT(firstPageHeader(), HasSubstr("PAPERWIDTH = 5957 \n@PJL SET MEDIAID"));
}

// Maximum detail raises the quality by one for Korrin, and elsewhere with
// HasMaxDetailBestQualitySupport. Economy lowers it by one with HasEconoModeFastQualitySupport.
TEST_F(VltraDriver, MaximumDetailAndEconomyMoveTheQuality)
{
    using enum Capability;
    // Where both steps apply they cancel out: Korrin with the economy capability has -2 + 1 - 1 =
    // -2. In the last two rows a PJL keyword replaces the number, and a quality of 3 is written as
    // NORMAL.
    const struct {
        const char* family;
        std::vector<Capability> capabilities;
        int32_t quality;
        SettingIndex options; // of both maximum detail and economy
        const char* expected;
    } cases[] = {
        {"", {}, 1, OnOff::On, ESC "*o1M"},
        {"", {}, -2, OnOff::On, ESC "*o-2M"},
        {"Korrin", {}, 1, OnOff::On, ESC "*o2M"},
        {"Korrin", {}, 1, OnOff::Off, ESC "*o1M"},
        {"Korrin", {}, -2, OnOff::On, ESC "*o-1M"},
        {"Korrin", {}, -2, OnOff::Off, ESC "*o-2M"},
        {"", {HasMaxDetailBestQualitySupport}, 1, OnOff::On, ESC "*o2M"},
        {"", {HasEconoModeFastQualitySupport}, -1, OnOff::On, ESC "*o-2M"},
        {"", {HasEconoModeFastQualitySupport}, -1, OnOff::Off, ESC "*o-1M"},
        {"Korrin", {HasEconoModeFastQualitySupport}, -2, OnOff::On, ESC "*o-2M"},
        {"Korrin", {HasPrintQualityPJLSupport}, -2, OnOff::On, "PRINTQUALITY = AUTOSELECT \n"},
        {"", {HasPrintQualityPJLSupport}, 3, OnOff::On, "NORMAL \n@PJL SET NESTMODE"},
    };
    for (const auto& c : cases) {
        // Removes the capabilities of the row before. The object is assigned to and not replaced,
        // so the driver goes on seeing the same one.
        printer = {};
        printer.family = c.family;
        for (const Capability capability : c.capabilities) {
            give(capability);
        }
        page.m_quality = c.quality;
        page.m_maxDetail = page.m_econoMode = c.options;
        // Kept in step with the index, so that the two forms agree in each row.
        page.m_econoModeText = c.options == OnOff::On ? "ON" : "OFF";
        EXPECT_THAT(firstPageHeader(), HasSubstr(c.expected)) << "case " << &c - cases;
    }
}

// AbortJob takes no page, so it works from what the last StartPage was given.
TEST_F(VltraDriver, AbortFollowsTheFlagsOfTheLastPage)
{
    page.m_flags = {ResetBeforeUEL, NullSequenceToExitRasterRow, PCLCancelDriverwareSupport};
    // Null bytes leave in chunks of at most 1024, so 1030 make one of 1024 and one of 6.
    page.m_nullByteCount = 1030;
    firstPageHeader();
    driver->AbortJob();
    const std::string cancel = ESC "*o5W" + hex("45 ED 00 00 00");
    // The EOJ line of an abort has no blank before its line end, unlike the one EndJob writes.
    EXPECT_THAT(sink.chunks, ElementsAre(std::string(1024, 0), std::string(6, 0), cancel, UEL, "@PJL EOJ\n"));

    sink.take();
    // Before its first page a job has written nothing, so an abort adds nothing either.
    driver->StartJob("T");
    driver->AbortJob();
    EXPECT_STREAM(sink.take(), "");

    // Two null bytes and the fixed rest: 10 for the cancel record, 9 for UEL, 9 for the EOJ line,
    // 2 for ESC E and 9 for the last UEL make 39.
    std::vector<uint8_t> sequence(2 + 39);
    uint32_t length = 0;
    // Fills a caller's buffer without a driver or sink. It is not told the size of the buffer, so
    // the caller must provide enough room.
    CPCL3GUIVltraLang::GetAbortSequence(sequence.data(), &length, 0xC1, 2);
    EXPECT_STREAM(std::string(sequence.data(), sequence.data() + length),
                  hex("00 00") + cancel + UEL "@PJL EOJ\n" ESC "E" UEL);
}

// The calls go on returning true after a refusal, so a caller has to ask HasOutputError to learn
// that output was lost.
TEST_F(VltraDriver, ARefusedChunkShowsOnlyAsAnOutputError)
{
    // The UEL is accepted and the JOB line refused. The sink records the refused chunk as well,
    // hence two entries, and the driver sends nothing after it.
    sink.acceptedChunks = 1;
    EXPECT_TRUE(driver->StartJob("T"));
    EXPECT_FALSE(driver->HasOutputError());
    EXPECT_TRUE(driver->StartPage(page));
    EXPECT_TRUE(driver->StartRaster(blockOf(bitPlanes("K"), 8, 1)));
    EXPECT_TRUE(driver->EndRaster(true));
    EXPECT_TRUE(driver->EndPage());
    EXPECT_TRUE(driver->EndJob());
    EXPECT_TRUE(driver->HasOutputError());
    EXPECT_THAT(sink.chunks, ElementsAre(UEL, "@PJL JOB \n"));
}

} // namespace
} // namespace quorel::test
