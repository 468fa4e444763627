#include "config/library_data.h"
#include "job/test_job.h"
#include "support/fixed_clock.h"
#include "support/stream_text.h"
#include "support/temp_folder.h"

namespace quorel::test {
namespace {

using testing::EndsWith;

TEST(Job, PrintsItsRowsAndEndsTheData)
{
    const std::vector<PixelRow> colour = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    const std::vector<PixelRow> inks = {{0x80, 0x40, 0x20, 0x10}};
    TestJob job;
    ASSERT_EQ(job.start(), 0);
    ASSERT_EQ(job.pageStart(), 0);
    ASSERT_EQ(job.rasterStart(kRgb, 2, 2), 0);
    EXPECT_EQ(job.row(colour[0]), 0);
    EXPECT_EQ(job.row(colour[1]), 0);
    EXPECT_EQ(job.rasterEnd(), 0);
    ASSERT_EQ(job.rasterStart(kKcmy, 8, 1), 0);
    EXPECT_EQ(job.row(inks[0]), 0);
    EXPECT_EQ(job.rasterEnd(), 0);
    EXPECT_EQ(job.pageEnd(), 0);
    EXPECT_EQ(job.end(), 0);
    job.handle.reset();

    const auto pages = readPcl3gui(job.host.stream(), {{interleaved("RGB"), 2}, {bitPlanes("KCMY"), 8}});
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_THAT(pages[0].rows(), ElementsAre(colour[0], colour[1], inks[0]));
    EXPECT_EQ(job.host.callsWithoutData, 1);
    EXPECT_THAT(job.errors(), IsEmpty());
}

TEST(Job, EachCallIsAcceptedInItsOwnStatesOnly)
{
    using Call = std::function<JobResultCode(TestJob&)>;
    const Call pageStart = [](TestJob& job) { return job.pageStart(); };
    const Call rasterStart = [](TestJob& job) { return job.rasterStart(kRgb, 1, 1); };
    const struct {
        const char* operation;
        Call call;
        std::string_view states;
    } calls[] = {
        {"Page::PageStart", pageStart, "1"},
        {"ROWS::RasterStart", rasterStart, "2"},
        {"ROWS::RasterData",
         [](TestJob& job) {
             return job.row({0, 0, 0});
         },
         "3"},
        {"ROWS::RasterEnd", &TestJob::rasterEnd, "3"},
        {"Page::PageEnd", &TestJob::pageEnd, "2"},
        {"Jobs::JobEnd", &TestJob::end, "1"},
        {"Jobs::JobFlush", &TestJob::flush, "123"},
        {"Jobs::EmbedPrintPreview", &TestJob::preview, "2"},
        {"Jobs::JobAbort", &TestJob::abort, "123"},
    };
    const std::vector<Call> waysToState[] = {{&TestJob::end}, {}, {pageStart}, {pageStart, rasterStart}};

    TestJob job(PrinterBuilder().with(Capability::HasFPPrintPreviewSupport));
    for (const auto& each : calls) {
        for (int state = 0; state < 4; ++state) {
            SCOPED_TRACE(each.operation + std::string(" in state ") + std::to_string(state));
            job.start();
            for (const Call& step : waysToState[state]) {
                step(job);
            }
            const bool accepted = each.states.find(static_cast<char>('0' + state)) != std::string_view::npos;
            EXPECT_EQ(each.call(job), accepted ? 0 : -8);
            EXPECT_EQ(job.log.has(Level::Error, each.operation, "Bad call sequence"), !accepted);
            EXPECT_TRUE(accepted || job.shared().m_jobState == static_cast<JobState>(state));
        }
    }
}

TEST(Job, ARefusedStartNeverCallsTheHost)
{
    const std::string noModel = "Invalid parameters. Bad Job Info XML contents or 'printerModel' or "
                                "'pPrinterDataProcCallbackAddress' is NULL";
    const struct {
        std::string settings;
        JobResultCode code;
        std::vector<std::string> errors;
    } cases[] = {
        {"<PrinterModel/>", -2, {noModel}},
        {"<PrinterDataProcCallback address='(nil)'/>",
         -2,
         {"Invalid parameters: 'pPrinterDataProcCallbackAddress' is NULL", noModel}},
        {"<RasterLang>rtl_vltra</RasterLang>", -1000, {"Raster language not supported"}},
        {"<RasterLang>Morse</RasterLang>", -1000, {"Bad raster language value", "Raster language not supported"}},
        {"", -2, {"Print mode not provided"}},
        {kStandardMode + "<Cutter>On</Cutter>", -15, {"Cutter not supported"}},
    };
    TestJob job;
    for (const auto& each : cases) {
        EXPECT_EQ(job.start(each.settings), each.code) << each.settings;
        EXPECT_EQ(job.errors(), each.errors);
    }
    EXPECT_EQ(job.start("<PrinterModel>Another</PrinterModel>"), -4);
    EXPECT_EQ(job.errors().back(), "Printer model not supported");
    EXPECT_THAT(job.host.chunks, IsEmpty());
    EXPECT_EQ(job.host.callsWithoutData, 0);
}

TEST(Job, ChoosesModelLanguageAndTitle)
{
    TestJob job(
        PrinterBuilder().alias("Bob").language(TRasterLangID::PCL3GUI_VLTRA).language(TRasterLangID::RTL_VLTRA));
    ASSERT_EQ(job.start(kStandardMode + "<printermodel>BOB</printermodel><RasterLang>rtl_vltra</RasterLang>"), 0);
    EXPECT_EQ(job.shared().m_pRasterLangData->id, TRasterLangID::RTL_VLTRA);
    EXPECT_EQ(job.options().m_jobTitle, "Untitled");

    TestJob fixed(PrinterBuilder().with(Capability::HasFixedJobTitleSupport));
    for (const auto& [given, title] :
         {std::pair{"", "PRINTJOB_LFP_0"}, {"<JobTitle/>", "Untitled"}, {"<JobTitle>R&amp;D</JobTitle>", "R&amp;D"}}) {
        ASSERT_EQ(fixed.start(kStandardMode + given), 0);
        EXPECT_EQ(fixed.options().m_jobTitle, title);
    }
}

TEST(Job, ReadsTheCallbackInBothForms)
{
    TestJob job;
    for (const auto& [cadence, bytes] : {std::pair{"7", 7U}, {"0", 32768U}, {"-1", 32768U}}) {
        ASSERT_EQ(job.start(kStandardMode + job.callback(formatText("cadence='%s'", cadence))), 0);
        EXPECT_EQ(job.handle->jobHolder->m_callbackCadence, bytes);
        EXPECT_EQ(job.errors().size(), bytes == 7 ? 0U : 1U);
    }

    const std::string address = std::to_string(reinterpret_cast<uintptr_t>(&RecordingHost::callback));
    ASSERT_EQ(job.startExactly(kStandardMode + "<PrinterModel>Test Printer</PrinterModel>" +
                               element("CallbackAddress", address) + element("CallbackCadence", "0") +
                               element("CallbackUserData", std::to_string(addressOf(&job.host)))),
              0);
    EXPECT_EQ(job.handle->jobHolder->m_callbackAddress, &RecordingHost::callback);
    EXPECT_EQ(job.handle->jobHolder->m_callbackUserData, &job.host);
    EXPECT_TRUE(job.log.has(Level::Warning, "JobStartData::ParseCallbackFunctionInfoFromJobInfo",
                            "Bad 'printerDataProcCallbackCadence' value, using default instead"));
}

TEST(Job, ReportsFailedOutputWhereItMayAndGoesOn)
{
    TestJob job(PrinterBuilder().with(Capability::HasFPPrintPreviewSupport));
    job.host.acceptedChunks = 0;
    ASSERT_EQ(job.start(), 0);
    EXPECT_EQ(job.flush(), -10);

    // These two stop before the page starts.
    EXPECT_EQ(job.pageStart(kInchPage + kStandardMode), -10);
    EXPECT_EQ(job.pageStart("<Unclosed>"), -10);
    EXPECT_EQ(job.shared().m_pageWidth, 0);

    EXPECT_EQ(job.pageStart(), -10);
    EXPECT_EQ(job.preview(), 0);
    EXPECT_EQ(job.rasterStart(kRgb, 1, 1), -10);
    EXPECT_EQ(job.row({0, 0, 0}), -10);
    EXPECT_EQ(job.rasterEnd(), 0);
    EXPECT_EQ(job.pageEnd(), -10);
    EXPECT_EQ(job.end(), 0);
    EXPECT_EQ(job.host.chunks.size(), 1U);
    EXPECT_EQ(job.host.callsWithoutData, 0);
}

TEST(Job, AnAbortDeliversWhatIsBufferedAndTheAbortSequenceOnly)
{
    const auto streamOf = [](const PrinterBuilder& printer) {
        TestJob job(printer);
        job.start();
        job.pageStart();
        job.rasterStart(kRgb, 1, 5);
        job.row({'a', 'b', 'c'});
        job.log.clear();
        EXPECT_EQ(job.abort(), 0);
        EXPECT_THAT(job.log.messages(), testing::IsSupersetOf({"RasterEnd is Called==>0", "PageEnd is Called==>0",
                                                               "JobEnd is Called==>0"}));
        EXPECT_EQ(job.host.callsWithoutData, 1);
        return job.host.stream();
    };
    const PrinterBuilder printer = PrinterBuilder().nullCount(3);
    EXPECT_THAT(streamOf(printer), testing::HasSubstr("3wabc" + hex("00 00 00")));
    EXPECT_THAT(streamOf(with(printer, {Capability::EscapeSequenceNotRequiredToAbortJob})), EndsWith("3wabc"));
}

TEST(Job, AHandleDestroyedInsideAPageDeliversWhatIsBufferedAndAddsNothing)
{
    TestJob job;
    job.start();
    job.pageStart();
    job.rasterStart(kRgb, 1, 5);
    job.row({'a', 'b', 'c'});
    EXPECT_EQ(job.end(), -8);
    job.handle.reset();
    EXPECT_THAT(job.host.stream(), EndsWith("3wabc"));
    EXPECT_EQ(job.host.callsWithoutData, 1);
}

TEST(Job, APreviewNeedsTheCapability)
{
    TestJob job;
    const SpyDriver& driver = job.spy();
    job.pageStart();
    EXPECT_EQ(job.preview(), -44);
    EXPECT_THAT(job.errors(), ElementsAre("Front Panel Print Preview feature not supported"));
    EXPECT_EQ(job.pageEnd(), 0);
    EXPECT_THAT(driver.calls, ElementsAre("StartPage", "EndPage"));
}

TEST(Job, CopiesItsOutputToTheFileThatLoggingNames)
{
    const FixedClock clock;
    const TempFolder folder;
    TestJob job;
    g_pLoggingState->m_LogOutputFileName = folder.pathOf("no/such/folder.prn");
    EXPECT_EQ(job.start(), 0);
    g_pLoggingState->m_LogOutputFileName = folder.pathOf("out.prn");
    EXPECT_EQ(job.start(), 0);
    g_pLoggingState->m_LogOutputFileName.clear();

    job.pageStart();
    job.pageEnd();
    job.end();
    ASSERT_NE(job.host.stream(), "");
    EXPECT_EQ(folder.read("out_20240229130509.prn"), job.host.stream());
}

TEST(Job, ItsEndReleasesTheDatabaseKeptUnderItsUuid)
{
    libraryData.m_JobConfigInfoMap = {{"mine", nullptr}, {"other", nullptr}};
    TestJob job(PrinterBuilder().with(Capability::HasAccountingInfo));
    ASSERT_EQ(job.start(kStandardMode + "<Accounting><JobUUID>mine</JobUUID></Accounting>"), 0);
    job.end();
    EXPECT_TRUE(job.log.has(Level::Info, "Jobs::CleanUpJobMemory", "size of MAP = 2"));
    EXPECT_THAT(std::exchange(libraryData.m_JobConfigInfoMap, {}), ElementsAre(testing::Key("other")));
}

} // namespace
} // namespace quorel::test
