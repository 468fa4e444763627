// Wherever memory runs out, the host gets a result code or the right bytes, and the library is none the worse.
#include "api/database/xml_database_handler.h"
#include "common/logging_state.h"
#include "config/library_data.h"
#include "robustness/linked_library.h"
#include "robustness/shortage.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using testing::HasSubstr;

constexpr const char* kActiveFile = "Test Printer_1_quorel_active.dat";
constexpr const char* kBackupFile = "Test Printer_1_quorel_active_backup.dat";

// Its callback needs no memory.
struct FrugalHost {
    // Room for 65536 bytes, so appending a shorter stream allocates nothing and a refusal falls on
    // the library, not on the callback. Clearing the string leaves its capacity, which is why one
    // host can serve all rounds of a sweep.
    FrugalHost() { stream.reserve(size_t{1} << 16); }

    static int32_t TAVRIN_CALL callback(const void* data, uint32_t size, void* userData)
    {
        std::copy_n(static_cast<const char*>(data), size,
                    std::back_inserter(static_cast<FrugalHost*>(userData)->stream));
        return 1;
    }

    std::string stream;
};

// A context's reader does without the switches that are off, and they would be most of a load's allocations.
std::string lean(const std::string& document)
{
    // Takes out only a self-closing element whose single attribute is value with the text false.
    // One that says true, or has another attribute, stays.
    return std::regex_replace(document, std::regex(R"(<\w+ value="false"/>)"), "");
}

// The calls of a host on one job. It aborts at the first failure of a shortage that lasts. Otherwise it repeats the
// call and goes on.
class JobCalls {
public:
    JobCalls(Shortage& shortage, JobHandle job) : m_shortage(shortage), m_job(job) {}

    template <typename Export, typename... Arguments>
    void operator()(Export function, Arguments... arguments)
    {
        // After a failure that lasts, the remaining steps are skipped, and end() aborts the job.
        if (m_failed && m_shortage.lasts()) {
            return;
        }
        // The second call is made only if the first did not return TAVRIN_OK, and with the same
        // arguments, so one refusal need not cost the job.
        const bool done = m_shortage.call(function, m_job, arguments...) == TAVRIN_OK ||
                          m_shortage.call(function, m_job, arguments...) == TAVRIN_OK;
        // Here m_failed still tells of the earlier steps: once a step has failed twice, the later
        // ones must fail too, or output with a gap could pass for a whole job.
        EXPECT_FALSE(m_failed && done) << "a job that is lost must stay lost";
        m_failed = !done;
    }

    // The job's stream, or nothing when it has failed. Either call ends the job, whatever its code.
    Outcome end(const FrugalHost& host)
    {
        if (m_failed && m_shortage.lasts()) {
            m_shortage.call(TAVRIN_JobAbort, m_job);
            return std::nullopt;
        }
        // Not repeated, unlike the steps: the handle is spent after one call, so a failure here
        // loses the job.
        const bool done = m_shortage.call(TAVRIN_JobEnd, m_job) == TAVRIN_OK;
        EXPECT_FALSE(m_failed && done) << "a job that is lost must stay lost";
        return m_failed || !done ? Outcome() : host.stream;
    }

private:
    Shortage& m_shortage;
    JobHandle m_job;
    bool m_failed = false;
};

// The industrial language takes one-bit planes alone, and sends them as they are whatever the method.
CRasterFormat formatFor(TRasterLangID language, TCompressionMethod method)
{
    constexpr TCompressionMethod kPixelMethods[] = {Bert, Kovra, Taos, Kovra2};
    const bool takesPixels = std::ranges::count(kPixelMethods, method) != 0;
    return language != TRasterLangID::RASTER_OSTREL && takesPixels ? interleaved("BGRX", method)
                                                                   : bitPlanes("KCMY", method);
}

// The parameter says whether logging is on.
class OutOfMemory : public LinkedLibrary, public testing::WithParamInterface<bool> {
protected:
    OutOfMemory()
    {
        const std::string names = "<LogFileName>" + folder.pathOf("quorel.log") + "</LogFileName><LogOutputFileName>" +
                                  folder.pathOf("copy.prn") + "</LogOutputFileName>";
        // The level is set in both cases. Without the two file names there is nowhere to log to,
        // and quorel.log must stay empty.
        folder.write("quorel.lcf", "<Logging><LogLevel>Verbose</LogLevel>" + (GetParam() ? names : "") + "</Logging>");
        // Lets the next call set logging up from the file just written, even if an earlier test
        // has already done so.
        g_pLoggingState->m_bInitialized = false;
    }

    void sweep(const Steps& steps) { sweep(Loading::NoDatabase, steps); }

    // Runs the steps under one shortage after another. A round must therefore put back whatever
    // the one before it changed: files, streams, contexts and global flags.
    void sweep(Loading loading, const Steps& steps)
    {
        expectToSurviveEveryShortage(loading, [&](Shortage& shortage) {
            folder.write("quorel.log", ""); // or it would grow to many megabytes
            return steps(shortage);
        });
        // Each round empties the log first, so this judges the last one: it must have written
        // something exactly when logging is on.
        EXPECT_EQ(folder.read("quorel.log").empty(), !GetParam());
    }

    // Gives the document, or nothing if the query failed. The size goes in as 0 and comes back as
    // the document's length. The export is told no capacity, so m_buffer has to be large enough
    // for the answer.
    Outcome printerInfoXml(Shortage& shortage, const char* model, const char* conditions = nullptr)
    {
        uint32_t size = 0;
        if (shortage.call(TAVRIN_QueryPrinterInfoXML_Context, model, m_buffer.data(), &size, conditions, context) !=
            TAVRIN_OK) {
            return std::nullopt;
        }
        return m_buffer.substr(0, size);
    }

    void expectJobToSurvive(TRasterLangID language, const CRasterFormat& format)
    {
        // Comments, accounting, a job title and a preview give the job more to store and to write,
        // and so more places where memory can run out.
        use(PrinterBuilder().language(language).format(format).with(
            Capability::HasFPPrintPreviewSupport, Capability::HasAccountingInfo, Flavour::CommentsSupport,
            Flavour::SendJobTitleInPJLStartOfJob, Flavour::OneRasterBlockPerPage));
        FrugalHost host;
        // A std::string of libstdc++ holds up to 15 characters in itself. The title has 28 and the
        // UUID 21, so a copy of either is a request that can be refused.
        const std::string description = jobInfo(
            kModel, host,
            std::string(kStandardMode) +
                "<JobTitle>The plan of the ground floor</JobTitle><Comments><Comment>"
                "Too long for a string to hold in itself</Comment></Comments><Accounting><JobUUID>0123456789-0123456789"
                "</JobUUID></Accounting>");
        const std::string page = pageFor(language, kSize, kSize);
        const std::string formatInfo = rasterFormatInfo(format);
        // One block at row 2, then two blocks at row 0. Each is 8 rows high but is sent a single
        // row, which leaves seven to fill in.
        const std::vector<uint32_t> pages[] = {{2}, {0, 0}};

        sweep([&](Shortage& shortage) -> Outcome {
            host.stream.clear();
            JobHandle job = nullptr;
            // Without a job there is nothing to abort or end, and the handle must say so by
            // staying null.
            if (shortage.call(TAVRIN_JobStart_Context, &job, description.c_str(), context) != TAVRIN_OK) {
                EXPECT_EQ(job, nullptr);
                return std::nullopt;
            }
            JobCalls step(shortage, job);
            // Every block needs blank rows: above it on the first page, and only at its end on the second.
            for (const auto& topOffsets : pages) {
                step(TAVRIN_PageStart, page.c_str());
                for (const uint32_t top : topOffsets) {
                    step(TAVRIN_RasterStart, formatInfo.c_str(), nullptr, 2U, top, kSize, kSize, kSize, kSize);
                    step(TAVRIN_RasterRow, m_row.data());
                    step(TAVRIN_RasterEnd);
                }
                step(TAVRIN_EmbedPrintPreview, "picture", 7U);
                step(TAVRIN_PageEnd);
                step(TAVRIN_JobFlush);
            }
            return step.end(host);
        });
    }

    // Memory runs out from the block's start on, in a job on a printer that has nothing else.
    void expectBlockToSurvive(TRasterLangID language, const CRasterFormat& format, const char* palette = nullptr)
    {
        use(PrinterBuilder().language(language).format(format));
        FrugalHost host;
        const std::string description = jobInfo(kModel, host);
        const std::string page = pageFor(language, kSize, kSize);
        const std::string formatInfo = rasterFormatInfo(format);

        sweep([&](Shortage& shortage) -> Outcome {
            host.stream.clear();
            // The job and its page start under a shortage of their own that refuses nothing, so
            // the one under test begins at the raster start.
            Shortage none;
            JobHandle job = nullptr;
            EXPECT_EQ(none.call(TAVRIN_JobStart_Context, &job, description.c_str(), context), TAVRIN_OK);
            EXPECT_EQ(none.call(TAVRIN_PageStart, job, page.c_str()), TAVRIN_OK);
            JobCalls step(shortage, job);
            step(TAVRIN_RasterStart, formatInfo.c_str(), palette, 2U, 2U, kSize, kSize, kSize, kSize);
            step(TAVRIN_RasterRow, m_row.data());
            step(TAVRIN_RasterEnd);
            step(TAVRIN_PageEnd);
            return step.end(host);
        });
    }

    void expectReconfigurationToSurvive(const PrinterBuilder& printer)
    {
        writeDatabase("quorel.dat",
                      lean(PrinterBuilder(printer).with(Capability::HasMediaFlexibilityCapacity).document()));
        const std::string mode =
            "<Mode Passes='6' Bpp='1' Inkset='KCMY' HorizResolution='600' VertResolution='600'><Selectors>"
            "<Selector key='PRINT-QUALITY' value='Best'/></Selectors></Mode>";
        const std::string settings =
            "<Media><Medium MediaKey='Canvas' shortName='Canvas'><Vendor>Any</Vendor><supportedPrintmodes>" + mode +
            "</supportedPrintmodes><supportedPrintmodesHalftonePath>" + mode +
            "</supportedPrintmodesHalftonePath></Medium></Media>";
        const auto reconfigure = [&](Shortage& shortage) {
            return shortage.call(TAVRIN_ReconfigureMediaSettingsByBuffer_Context, kModel, settings.c_str(), 0U,
                                 context) == TAVRIN_OK;
        };
        sweep([&](Shortage& shortage) {
            Shortage none;
            EXPECT_EQ(TAVRIN_CreateContext("1", kModel, &context), TAVRIN_OK);
            // This text stands for an earlier configuration. A failed call must leave it whole,
            // and the repeat with memory must then succeed.
            folder.write(kActiveFile, "former");
            if (!reconfigure(shortage)) {
                EXPECT_EQ(folder.read(kActiveFile), "former");
                EXPECT_TRUE(reconfigure(none));
            }
            const std::string offered = printerInfoXml(none, kModel).value();
            EXPECT_THAT(offered, HasSubstr("Canvas"));
            // Read while the context lives, since both files must be gone once it is deleted. As
            // part of the outcome they are judged along with the offered document.
            const std::string outcome = offered + folder.read(kActiveFile) + folder.read(kBackupFile);
            EXPECT_EQ(TAVRIN_DeleteContext(&context), TAVRIN_OK);
            // quorel.dat, quorel.log and quorel.lcf make three. An active, backup or temporary
            // file left over would make it more.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3)
                << "a file is left beside the database, the log and its configuration";
            return outcome;
        });
    }

    // A raster start makes the compressor of its method, if it has one.
    void expectEachMethodToSurvive(TRasterLangID language)
    {
        for (const auto& [name, method] : kCompressionMethodKeywords) {
            SCOPED_TRACE(name);
            expectBlockToSurvive(language, formatFor(language, method));
            // A failure anywhere earlier in the test counts too, so the first method that fails is
            // the last one tried.
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }

private:
    static constexpr uint32_t kSize = 8;

    const std::vector<uint8_t> m_row = std::vector<uint8_t>(kSize * 4, 0x5A);
    std::string m_buffer = std::string(6 << 20, '\0');
};

TEST_P(OutOfMemory, InAPcl3guiVltraJob)
{
    expectJobToSurvive(TRasterLangID::PCL3GUI_VLTRA, interleaved("RGB", Kovra));
}

TEST_P(OutOfMemory, InAPcl3guiGlmrJob)
{
    expectJobToSurvive(TRasterLangID::PCL3GUI_GLMR, interleaved("BGRX", Taos));
}

TEST_P(OutOfMemory, InAnRtlJob)
{
    expectJobToSurvive(TRasterLangID::RTL_VLTRA, interleaved("RGB", Adaptative));
}

TEST_P(OutOfMemory, InAnIndustrialJob)
{
    expectJobToSurvive(TRasterLangID::RASTER_OSTREL, bitPlanes("KCMY", OSTREL));
}

TEST_P(OutOfMemory, InAPcl3guiVltraBlockOfEachMethod)
{
    expectEachMethodToSurvive(TRasterLangID::PCL3GUI_VLTRA);
}

TEST_P(OutOfMemory, InAPcl3guiGlmrBlockOfEachMethod)
{
    expectEachMethodToSurvive(TRasterLangID::PCL3GUI_GLMR);
}

TEST_P(OutOfMemory, InAnRtlBlockOfEachMethod)
{
    expectEachMethodToSurvive(TRasterLangID::RTL_VLTRA);
}

TEST_P(OutOfMemory, InAnIndustrialBlockOfEachMethod)
{
    expectEachMethodToSurvive(TRasterLangID::RASTER_OSTREL);
}

// A block reads its palette only when its format is indexed.
TEST_P(OutOfMemory, InAPalette)
{
    // At two bits a pixel, the row's 0x5A is the indexes 1, 1, 2 and 2, so it uses the red and the
    // blue entry.
    const char* palette = R"(<Palette type="RGB"><Entry index="0" R="0" G="0" B="0"/>)"
                          R"(<Entry index="1" R="255" G="0" B="0"/><Entry index="2" R="0" G="0" B="255"/>)"
                          R"(<Entry index="3" R="255" G="255" B="255"/></Palette>)";
    expectBlockToSurvive(TRasterLangID::RTL_VLTRA, rasterFormat("I", 2, TPlanar::Interleaved, RLE, 600), palette);
}

// The printer is loaded, so only the query itself can run short.
TEST_P(OutOfMemory, InAQueryWithConditions)
{
    use(PrinterBuilder());
    sweep([&](Shortage& shortage) {
        return printerInfoXml(shortage, kModel, "<Conditions><RasterLang>PCL3GUI_VLTRA</RasterLang></Conditions>");
    });
}

// The context must be of use after it has failed to load a second printer.
TEST_P(OutOfMemory, InAQueryThatLoadsItsPrinter)
{
    writeDatabase("quorel.dat", lean(databaseDocument({PrinterBuilder("Other"), PrinterBuilder()})));
    const char* conditions = "<Conditions><RasterLang>PCL3GUI_VLTRA</RasterLang></Conditions>";
    sweep(Loading::Database, [&](Shortage& shortage) {
        // A context made anew for each round starts with kModel, so that "Other" has to be loaded
        // inside the call that may run short.
        Shortage none;
        EXPECT_EQ(TAVRIN_CreateContext("1", kModel, &context), TAVRIN_OK);
        Outcome document = printerInfoXml(shortage, "Other", conditions);
        // The repeat has memory and must succeed on the same context. Its document becomes the
        // outcome, so it has to be right as well.
        if (!document) {
            document = printerInfoXml(none, "Other", conditions);
            EXPECT_TRUE(document);
        }
        TAVRIN_DeleteContext(&context);
        return document;
    });
}

// A release list that cannot be read must not pass for one that lacks the printer.
TEST_P(OutOfMemory, InListingThePrinters)
{
    // The printer is disabled in the database, so it counts only through the list, which names
    // both it and its alias: hence the 2 below.
    writeDatabase("quorel.dat", lean(PrinterBuilder().alias("Other").disabled().document()));
    writeDatabase("enablePrinterList.dat", "<List><Printers><a>Test Printer</a><a>Other</a></Printers></List>");
    // That file lies beside the module, and the folder of an unknown module is the current one.
    const auto module = std::exchange(libraryData.m_hModule, this);
    const std::filesystem::path formerFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    sweep(Loading::Database, [&](Shortage& shortage) -> Outcome {
        uint32_t count = 0;
        if (shortage.call(TAVRIN_QuerySupportedPrinters, nullptr, &count, nullptr) != TAVRIN_OK) {
            return std::nullopt;
        }
        EXPECT_EQ(count, 2U);
        // Empty but present: the round succeeded, which std::nullopt would deny.
        return "";
    });
    // The current folder and the module handle belong to the whole process, so later tests need
    // the former ones back.
    std::filesystem::current_path(formerFolder);
    libraryData.m_hModule = module;
}

// It sets logging up, and is the only one to read the active file: the base file's printer must not stand in for that.
TEST_P(OutOfMemory, InTheFirstCallOfAProcess)
{
    writeDatabase("quorel.dat", lean(PrinterBuilder().document()));
    // Canvas is put into the active file alone, so finding it shows which file was read.
    const std::string active = lean(PrinterBuilder().standardMode({{"mediaTypeId", "Canvas"}}).document());
    sweep(Loading::Database, [&](Shortage& shortage) {
        Shortage none;
        writeDatabase(kActiveFile, active);
        // Both flags go back to their state at the start of a process, or only the first round
        // would be a first call.
        g_pLoggingState->m_bInitialized = false;
        CXmlDatabaseHandler::firstDatabaseLoad = true;
        if (shortage.call(TAVRIN_CreateContext, "1", kModel, &context) != TAVRIN_OK) {
            // The repeat must still read the active file, so the failed call may not have used up
            // its standing as the first.
            EXPECT_EQ(TAVRIN_CreateContext("1", kModel, &context), TAVRIN_OK);
        }
        const Outcome document = printerInfoXml(none, kModel);
        EXPECT_THAT(document.value_or(""), HasSubstr("Canvas"));
        TAVRIN_DeleteContext(&context);
        return document;
    });
}

TEST_P(OutOfMemory, InAReconfiguration)
{
    expectReconfigurationToSurvive(PrinterBuilder());
}

TEST_P(OutOfMemory, InAReconfigurationOfAPlatformVariant)
{
    expectReconfigurationToSurvive(PrinterBuilder().with(Capability::HasInkSetSupport));
}

// The one export that reads with expat.
TEST_P(OutOfMemory, InReplacingTheDatabase)
{
    const std::string replacement = encodeDatImage(PrinterBuilder().document()).value();
    sweep(Loading::Database, [&](Shortage& shortage) -> Outcome {
        folder.write("quorel.dat", "former");
        folder.write("quorel_backup.dat", replacement);
        const ApiResultCode result = shortage.call(TAVRIN_ReplaceConfigurationFile);
        // Takes the loaded configuration out of the global state, so that the next round and later
        // tests start without one.
        libraryData.m_bInitialized = false;
        const auto database = std::exchange(libraryData.m_pConfigInfo, nullptr);
        EXPECT_EQ(database != nullptr, result == TAVRIN_OK);
        // Either the backup is still there beside the former file, or it has taken that file's
        // place. A failed call may end in either state, but not between them.
        EXPECT_EQ(folder.read("quorel.dat"), folder.has("quorel_backup.dat") ? "former" : replacement);
        return database != nullptr ? database->m_printerModels.front().name : Outcome();
    });
}

// Bool() yields false and true, so each test runs once without logging and once with it.
INSTANTIATE_TEST_SUITE_P(, OutOfMemory, testing::Bool(),
                         [](const auto& test) { return test.param ? "Logged" : "NotLogged"; });

} // namespace
} // namespace quorel::test
