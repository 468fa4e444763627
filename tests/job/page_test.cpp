#include "job/test_job.h"
#include "support/fixed_clock.h"
#include "support/stream_text.h"

namespace quorel::test {
namespace {

const std::string kBadPageInfo = "Invalid parameters. Bad Page Info XML contents or page width/height is 0";

std::string userMargins(int64_t left, int64_t top)
{
    return element("MarginType", "UserDefined",
                   "marginLeft='" + std::to_string(left) + "' marginRight='" + std::to_string(left) + "' marginTop='" +
                       std::to_string(top) + "' marginBottom='0'");
}

TEST(Page, RefusesASizeThatCannotBePrinted)
{
    TestJob job(PrinterBuilder().with(Flavour::MarginTypeUserDefinedSupport));
    ASSERT_EQ(job.start(), 0);
    for (const std::string& page :
         {std::string(), pageOf(0, 9600), pageOf(9600, 0), element("Width", "9600"), pageOf(-9600, 9600),
          pageOf(9600, -1), kInchPage + kStandardMode + userMargins(4800, 0),
          kInchPage + kStandardMode + userMargins(0, 9600), kInchPage + kStandardMode + userMargins(INT32_MAX, 0)}) {
        EXPECT_EQ(job.pageStart(page), -2) << page;
        EXPECT_THAT(job.errors(), ElementsAre(kBadPageInfo));
    }
    EXPECT_EQ(job.pageStart("<Unclosed>"), -2);
    EXPECT_THAT(
        job.errors(),
        ElementsAre("Error parsing pPageInfoXML or TAG_PAGEINFOXML_PAGEINFO_ROOT element not found", kBadPageInfo));
    EXPECT_EQ(job.pageStart(kInchPage + kStandardMode + userMargins(4799, 9599)), 0);
}

TEST(Page, AllPagesHaveTheSizeOfTheFirstThatStarted)
{
    TestJob job;
    job.start();
    EXPECT_EQ(job.pageStart(pageOf(4800, 0)), -2);
    EXPECT_EQ(job.pageStart(kInchPage), 0);
    EXPECT_EQ(job.pageStart(kInchPage), -8);
    job.pageEnd();
    EXPECT_EQ(job.pageStart(pageOf(19200, 9600)), -26);
    EXPECT_THAT(job.errors(), ElementsAre("Different page dimensions not supported (Page: 4 [1-N])"));
    EXPECT_EQ(job.pageStart("<Height/>"), 0); // both as before
}

TEST(Page, SizesMayDifferAndHeightsBeUnknownWhereThePrinterAllows)
{
    TestJob job(PrinterBuilder()
                    .with(Flavour::DifferentPageDimensionsSupport, Flavour::UnknownPageHeightSupport)
                    .with(Flavour::MarginTypeUserDefinedSupport));
    job.start(kStandardMode + userMargins(100, 200));
    ASSERT_EQ(job.pageStart(kInchPage), 0);
    EXPECT_EQ(job.shared().m_printableHeight, 9400);
    job.pageEnd();
    ASSERT_EQ(job.pageStart(element("Width", "1000")), 0);
    EXPECT_EQ(job.shared().m_printableWidth, 800);
    EXPECT_EQ(job.shared().m_printableHeight, 0);
}

TEST(Page, TheResolutionIsThatOfTheMatchedMode)
{
    const auto quality = [](const char* id) { return printMode("Standard", kPlain + element("Quality", id)); };
    const std::string tall =
        printMode("Halftone", "<VertResolution>1200</VertResolution>" + kPlain + kHalftoneSettings);
    TestJob job(PrinterBuilder()
                    .standardMode()
                    .standardMode({{"qualityId", "Fast"}, {"printerResolution", "300"}})
                    .standardMode({{"qualityId", "Broken"}})
                    .halftoneMode({{"VertResolution", "1200"}}));
    job.printer().standardPrintModes.back().printerResolution = 0;
    job.start();
    for (const auto& [mode, resolution] :
         {std::pair{quality("Fast"), 300U}, {"", 300U}, {tall, 1200U}, {quality("Normal"), 600U}}) {
        ASSERT_EQ(job.pageStart(kInchPage + mode), 0);
        EXPECT_EQ(job.shared().m_resolution, resolution);
        job.pageEnd();
    }
    EXPECT_EQ(job.pageStart(kInchPage + quality("Broken")), -2);
    EXPECT_THAT(job.errors(), ElementsAre(kBadPageInfo));
}

TEST(Page, AnIndustrialPageNeedsAHorizontalResolutionButNoPrintableArea)
{
    TestJob job(PrinterBuilder()
                    .language(TRasterLangID::RASTER_OSTREL)
                    .halftoneMode()
                    .with(Flavour::MarginTypeUserDefinedSupport));
    job.spy(kHalftoneMode + userMargins(500, 500));
    EXPECT_EQ(job.pageStart(pageOf(64, 32)), 0);

    job.printer().halftonePrintModes.front().printerResolution = 0;
    job.spy(printMode("Halftone", "<PrinterResolution>0</PrinterResolution>" + kPlain + kHalftoneSettings));
    EXPECT_EQ(job.pageStart(pageOf(64, 32)), -2);
}

TEST(Page, ABareMediaTypeNamesACustomMedium)
{
    const std::string page =
        kInchPage + printMode("Standard", "<MediaTypeId>My &amp; Own</MediaTypeId>" + kStandardSettings);
    const PrinterBuilder printer =
        PrinterBuilder().with(Flavour::MediaTypeSendCommand).standardMode({{"pjlMediaTypeIndexCommandValue", "17"}});
    TestJob plain(printer);
    plain.start();
    EXPECT_EQ(plain.pageStart(page), -25);

    TestJob job(with(printer, {Capability::HasCustomMediaTypes}));
    const SpyDriver& driver = job.spy();
    ASSERT_EQ(job.pageStart(page), 0);
    EXPECT_EQ(driver.vltra.m_mediaId, "My &amp; Own");
    job.pageEnd();
    ASSERT_EQ(job.pageStart(kInchPage + kStandardMode), 0);
    EXPECT_EQ(driver.vltra.m_mediaId, "17");
}

TEST(Page, SettingsAreReadOnlyWithAPrintMode)
{
    TestJob job(PrinterBuilder().with(Capability::HasCutter));
    job.start();
    ASSERT_EQ(job.pageStart(kInchPage + "<Cutter>On</Cutter><MediaSource>None</MediaSource>"), 0);
    EXPECT_EQ(job.options().m_cutter, -1);
    job.pageEnd();
    ASSERT_EQ(job.pageStart(kInchPage + kStandardMode + "<Cutter>On</Cutter>"), 0);
    EXPECT_EQ(job.options().m_cutter, 1);
}

TEST(Page, APrintModeKeepsTheSettingsOfTheJobsModeThatItDoesNotRestate)
{
    // Three modes of each type that differ only in their options, and so in the quality command of their pages. A
    // document may name the options as the database does, since names and keywords are found in any case.
    using AddMode = PrinterBuilder& (PrinterBuilder::*)(const Attributes&);
    const struct {
        const char* type;
        AddMode add;
        std::string required;
        Attributes on, off;
    } types[] = {
        {"Standard",
         &PrinterBuilder::standardMode,
         kStandardSettings,
         {{"extraPasses", "On"}},
         {{"extraPasses", "Off"}}},
        {"Contone", &PrinterBuilder::contoneMode, kContoneSettings, {{"econoMode", "On"}}, {{"econoMode", "Off"}}},
        // VertResolution is not required, but would be 1 without.
        {"Halftone",
         &PrinterBuilder::halftoneMode,
         kHalftoneSettings,
         {{"extraPasses", "On"}, {"glossEnhancer", "On"}, {"InkLevel", "HIGH"}},
         {{"extraPasses", "Off"}, {"glossEnhancer", "Off"}, {"InkLevel", "LOW"}}},
    };
    const auto withQuality = [](Attributes options, const char* command) {
        options.insert({"pclQualityCommandValue", command});
        return options;
    };
    for (const auto& each : types) {
        SCOPED_TRACE(each.type);
        PrinterBuilder printer =
            PrinterBuilder().with(Capability::HasExtraPasses, Capability::HasGlossEnhancer, Capability::HasInkLevel,
                                  Capability::HasEconoMode, Capability::HasBpp);
        (printer.*each.add)(withQuality({}, "1"));
        (printer.*each.add)(withQuality(each.on, "2"));
        (printer.*each.add)(withQuality(each.off, "3"));
        const auto mode = [&](const Attributes& options) {
            std::string settings = kPlain + each.required;
            for (const auto& [name, value] : options) {
                settings += element(name, value);
            }
            return printMode(each.type, settings);
        };

        TestJob job(printer);
        ASSERT_EQ(job.start(mode(each.on)), 0);
        using testing::HasSubstr;
        const struct {
            std::string page;
            JobResultCode result;
            testing::Matcher<std::string> stream;
        } pages[] = {
            {kInchPage + mode({}), 0, HasSubstr(ESC "*o2M")}, // the job's options
            {kInchPage + mode(each.off), 0, HasSubstr(ESC "*o3M")},
            {kInchPage + mode({}), 0, HasSubstr(ESC "*o3M")}, // those of the page before
            {pageOf(0, 9600) + mode(each.on), -2, IsEmpty()}, // refused after its mode was matched
            {kInchPage + mode({}), 0, HasSubstr(ESC "*o3M")}, // not those of the refused page
            {kInchPage, 0, HasSubstr(ESC "*o3M")},
        };
        for (const auto& [page, result, stream] : pages) {
            job.flush();
            job.host.take(); // up to the end of the page before
            ASSERT_EQ(job.pageStart(page), result) << page;
            job.flush();
            EXPECT_THAT(job.host.stream(), stream) << page;
            job.pageEnd();
        }
    }
}

TEST(Page, ARefusedPageLeavesNoTraceInTheStream)
{
    const FixedClock clock;
    const PrinterBuilder printer =
        printerOfAllModes()
            .with(Capability::HasCutter, Capability::HasMediaFlexibilityCapacity, Flavour::CommentsSupport,
                  Flavour::CopiesSupport, Flavour::MarginTypeUserDefinedSupport, Flavour::PJLMarginValuesSupport)
            .mediaSource("Roll", {{"pclMediaSourceCommandValue", "9"}});
    const auto streamAfter = [&](const std::string& refusedPage, JobResultCode code) {
        TestJob job(printer);
        job.start();
        EXPECT_EQ(job.pageStart(refusedPage), code) << refusedPage;
        EXPECT_EQ(job.pageStart(), 0);
        job.pageEnd();
        job.end();
        return job.host.stream();
    };
    const std::string changes =
        kContoneMode + userMargins(96, 96) + "<MediaSource>Roll</MediaSource><Cutter>On</Cutter><Copies>3</Copies>";
    const std::string untouched = streamAfter("", -2);
    EXPECT_EQ(streamAfter(kInchPage + changes + "<DryTime>101</DryTime>", -2), untouched);
    EXPECT_EQ(streamAfter(kInchPage + changes + "<TailGating>On</TailGating>", -57), untouched);
    EXPECT_EQ(streamAfter(pageOf(100, 9600) + changes, -2), untouched);
    EXPECT_EQ(streamAfter(kInchPage + "<PrintMode type='Sepia'/>", -2), untouched);
}

TEST(Page, SettingsComeBackWhenTheDriverRefusesOrThrows)
{
    TestJob job(PrinterBuilder().with(Capability::HasCutter));
    SpyDriver& driver = job.spy();
    const std::string page = kInchPage + kStandardMode + "<Cutter>On</Cutter>";

    driver.accepts = [] { return false; };
    EXPECT_EQ(job.pageStart(page), -1);
    EXPECT_THAT(job.errors(), ElementsAre("m_pRasterLang->StartPage failed"));
    driver.accepts = []() -> bool { throw std::bad_alloc(); };
    EXPECT_THROW(job.pageStart(page), std::bad_alloc);

    EXPECT_EQ(job.options().m_cutter, -1);
    EXPECT_EQ(job.shared().m_pageWidth, 0);
    EXPECT_EQ(job.end(), 0);
}

} // namespace
} // namespace quorel::test
