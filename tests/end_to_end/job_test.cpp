// What the job exports add to the job itself: handles, the log, plug-ins, and the door for exceptions.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "end_to_end/plugin_script.h"
#include "support/ebcdic_text.h"
#include "support/edited_text.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_reader.h"

#include <filesystem>
#include <functional>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kPage = pageInfo(9600, 9600);
const CRasterFormat kFormat = interleaved("RGB");
// Two RGB pixels of three bytes each, which matches the width of 2 that printPage announces.
const PixelRow kRow{1, 2, 3, 4, 5, 6};

class Jobs : public LibraryFixture {
protected:
    // Writes the database before any load. A test that needs another one overwrites the file
    // before its first job.
    Jobs() { folder.write("quorel.xml", databaseDocument({printer("A"), printer("B")})); }

    // Supports the PIN and comments, so that both can turn up in the stream when a job has them.
    static PrinterBuilder printer(const char* name)
    {
        return PrinterBuilder(name).with(Capability::HasPrivacyPrintingSupport, Flavour::CommentsSupport);
    }

    // A null context is the same as a plain JobStart: a plug-in then sees JobStart and not
    // JobStart_Context. The expectation does not stop the test, so a failed start returns a null
    // handle.
    JobHandle start(const std::string& description, ContextHandle context = nullptr)
    {
        JobHandle job = nullptr;
        EXPECT_EQ(JobStart_Context(&job, description.c_str(), context), TAVRIN_OK);
        return job;
    }

    // The results of the calls for a page of one row.
    std::vector<ApiResultCode> printPage(JobHandle job)
    {
        // The elements of a braced list are evaluated from left to right, so the calls are made in
        // this order. None depends on the result of the one before, so there are six codes even if
        // the first call fails.
        return {PageStart(job, kPage.c_str()),
                RasterStart(job, rasterFormatInfo(kFormat).c_str(), nullptr, 0, 0, 2, 1, 2, 1),
                RasterRow(job, kRow.data()),
                RasterEnd(job),
                PageEnd(job),
                JobFlush(job)};
    }

    // Makes all nine calls that take a job handle, the two that finish a job included, so that a
    // second JobEnd or JobAbort is covered too.
    void expectDead(JobHandle job)
    {
        EXPECT_THAT(printPage(job), Each(TAVRIN_E_INVALID_ARGUMENT));
        EXPECT_THAT((std::vector{EmbedPrintPreview(job, "x", 1), JobEnd(job), JobAbort(job)}),
                    Each(TAVRIN_E_INVALID_ARGUMENT));
    }

    // Reads the stream back into pixels, for rasters two pixels wide, and returns the rows of the
    // first raster.
    static std::vector<PixelRow> rowsSentTo(const RecordingHost& receiver)
    {
        return readPcl3gui(receiver.stream(), {{kFormat, 2}}).at(0).rows();
    }

    // Its address goes into the job description as user data, so it must outlive the jobs that
    // print to it.
    RecordingHost host;
};

TEST_F(Jobs, ARefusedStartGivesNoHandle)
{
    // The description does not parse, names no model, names an unknown model, or asks for an
    // unknown mode. The last one writes the element and the model in the wrong case and still gets
    // as far as the print mode, so case does not matter for either.
    const std::pair<std::string, ApiResultCode> cases[] = {
        {"<JobInfo>", TAVRIN_E_INVALID_ARGUMENT},
        {"<JobInfo/>", TAVRIN_E_PRINTER_MODEL},
        {jobInfo("Unknown", host), TAVRIN_E_PRINTER_MODEL},
        {"<JobInfo><PRINTERMODEL>a</PRINTERMODEL><PrintMode type='Other'/></JobInfo>", TAVRIN_E_PRINT_MODE},
    };
    for (const auto& [description, result] : cases) {
        // Starts as a pointer that is not null, to prove that a refused start clears it.
        auto job = reinterpret_cast<JobHandle>(&host);
        EXPECT_EQ(JobStart(&job, description.c_str()), result) << description;
        EXPECT_EQ(job, nullptr);
    }
    JobHandle job = nullptr;
    EXPECT_EQ(JobStart(&job, nullptr), TAVRIN_E_INVALID_ARGUMENT);
    EXPECT_EQ(JobStart(nullptr, jobInfo("A", host).c_str()), TAVRIN_E_INVALID_ARGUMENT);
}

TEST_F(Jobs, AFailedLoadLeavesNoTraceInLaterJobs)
{
    const std::string database = folder.read("quorel.xml");
    // An empty file makes the load fail, and the good database is put back for the second start in
    // the same process.
    folder.write("quorel.xml", "");
    JobHandle job = nullptr;
    EXPECT_EQ(JobStart(&job, jobInfo("A", host).c_str()), TAVRIN_E_DATABASE);

    folder.write("quorel.xml", database);
    job = start(jobInfo("A", host));
    printPage(job);
    JobEnd(job);
    // The printer supports comments, so one that the failed load had brought about would show in
    // this stream.
    EXPECT_THAT(host.stream(), Not(HasSubstr("COMMENT")));
}

TEST_F(Jobs, AHandleLivesUntilItsJobEndsHoweverThatGoes)
{
    RecordingHost others[2];
    const JobHandle endedEarly = start(jobInfo("A", others[0]));
    const JobHandle job = start(jobInfo("A", host));
    // Loading another printer must not disturb the running jobs.
    const JobHandle aborted = start(jobInfo("B", others[1]));

    // The page is left open, which makes JobEnd fail. The handle must be gone all the same, since
    // expectDead gets it below.
    ASSERT_EQ(PageStart(endedEarly, kPage.c_str()), TAVRIN_OK);
    EXPECT_EQ(JobEnd(endedEarly), TAVRIN_E_CALL_SEQUENCE);
    EXPECT_EQ(JobAbort(aborted), TAVRIN_OK);
    // Besides the two finished jobs: null, an address that was never handed out, and the handle of
    // a context. The library has to recognise its handles without reading what they point to.
    for (const JobHandle dead : {endedEarly, aborted, JobHandle(), reinterpret_cast<JobHandle>(0x1000),
                                 reinterpret_cast<JobHandle>(newContext("1", "A"))}) {
        expectDead(dead);
    }

    // Null arguments are refused before they touch the state of the job. RasterRow and RasterStart
    // come out of order here, and yet the whole page after them succeeds.
    EXPECT_THAT((std::vector{PageStart(job, nullptr), RasterStart(job, nullptr, nullptr, 0, 0, 2, 1, 2, 1),
                             RasterRow(job, nullptr), EmbedPrintPreview(job, nullptr, 1)}),
                Each(TAVRIN_E_INVALID_ARGUMENT));
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);
    expectDead(job);
    EXPECT_THAT(rowsSentTo(host), ElementsAre(kRow));
}

TEST_F(Jobs, TheFrameLogsTheHandleThePathAndTheResult)
{
    switchLogOn();
    const JobHandle job = start(jobInfo("A", host));
    const std::string handle = formatText("hJob=0x%" PRIXPTR, reinterpret_cast<uintptr_t>(job));
    // Drops the records of the start, whose handle is already known.
    takeLog();

    RasterRow(job, nullptr);
    PageEnd(nullptr);
    JobFlush(job);
    JobAbort(job);
    std::vector<std::string> log = takeLog();
    // Keeps the records of the exported functions and drops those that classes inside the library
    // write.
    std::erase_if(log, [](const std::string& record) { return record.find(" TAVRIN_") == std::string::npos; });
    // The refused RasterRow logs an error in place of a resCode, and the null handle of PageEnd is
    // logged as it was given. The two calls that succeed end with resCode=0.
    EXPECT_THAT(log,
                ElementsAre("INFO TAVRIN_RasterRow: Entry point: TAVRIN_RasterRow",
                            "INFO TAVRIN_RasterRow: Parameters: " + handle + " pRowData=0x0",
                            "ERROR TAVRIN_RasterRow: Invalid parameters. 'hJob' or 'pRowData' is NULL or invalid",
                            "INFO TAVRIN_PageEnd: Entry point: TAVRIN_PageEnd",
                            "INFO TAVRIN_PageEnd: Parameters: hJob=0x0",
                            "INFO TAVRIN_JobFlush: Entry point: TAVRIN_JobFlush",
                            "INFO TAVRIN_JobFlush: Parameters: " + handle, "INFO TAVRIN_JobFlush: JobFlush_2 " + handle,
                            "INFO TAVRIN_JobFlush: resCode=0", "INFO TAVRIN_JobAbort: Entry point: TAVRIN_JobAbort",
                            "INFO TAVRIN_JobAbort: Parameters: " + handle, "INFO TAVRIN_JobAbort: resCode=0"));
}

TEST_F(Jobs, ThePrivacyPinReachesThePrinterButNeverTheLog)
{
    switchLogOn("Verbose");
    const auto privacy = [](const std::string& pin) {
        return "<PrivacyLevel>Pin</PrivacyLevel><privacyPIN>" + pin + "</privacyPIN>";
    };
    const JobHandle job = start(jobInfo("A", host, kStandardMode + privacy("secret")));
    // libxml2's own messages would quote each of these.
    for (const char* pin : {"<![CDATA[secret", "&secret;", "<secret>"}) {
        JobHandle refused = nullptr;
        EXPECT_EQ(JobStart(&refused, jobInfo("A", host, privacy(pin)).c_str()), TAVRIN_E_INVALID_ARGUMENT);
        EXPECT_EQ(PageStart(job, ("<PageInfo>" + privacy(pin) + "</PageInfo>").c_str()), TAVRIN_E_INVALID_ARGUMENT);
    }
    EXPECT_EQ(PageStart(job, edited(kPage, {{"<Width>", privacy("secret") + "<Width>"}}).c_str()), TAVRIN_OK);
    JobAbort(job);

    // The PIN has to reach the printer in clear, so masking may change the logged copy but not the
    // document that is used.
    EXPECT_THAT(host.stream(), HasSubstr("PRIVACYPIN = secret"));
    EXPECT_THAT(takeLog(), Contains(HasSubstr("<privacyPIN>****</privacyPIN><Width>")));
    EXPECT_THAT(folder.read("quorel.log"), Not(HasSubstr("secret")));
}

TEST_F(Jobs, NoSpellingOfThePrivacyPinReachesTheLog)
{
    switchLogOn("Info");
    // The job's description and a page's, each with the PIN given by `pin` and the document type's `declarations`.
    const auto documents = [&](const std::string& declarations, const std::string& pin) {
        // The document type must name the root element of its document, hence the parameter.
        // Without declarations there is no document type at all.
        const auto documentType = [&](const char* root) {
            return declarations.empty() ? "" : "<!DOCTYPE " + std::string(root) + " [" + declarations + "]>";
        };
        const std::string privacy = "<PrivacyLevel>Pin</PrivacyLevel>" + pin;
        return std::pair(documentType("JobInfo") + jobInfo("A", host, kStandardMode + privacy),
                         documentType("PageInfo") + edited(kPage, {{"<Width>", privacy + "<Width>"}}));
    };
    // The first two members build the documents that are sent, the last two the same documents as
    // the log should show them.
    struct Spelling {
        std::string declarations;
        std::string pin;
        std::string loggedDeclarations;
        std::string loggedPin;
    };
    // The PIN to send is kiwi throughout, and mango is other text that must stay out of the log as
    // well. Where there are declarations, they are masked as a whole, even if the PIN does not
    // come from them, while a reference such as &p; in the job title is logged as written. In
    // "kiwi&m;" the entity adds nothing to the PIN that is sent.
    const Spelling spellings[] = {
        {"", "<privacyPIN>kiwi</privacyPIN>", "", "<privacyPIN>****</privacyPIN>"},
        {"", "<PrivacyPin>&#107;&#x69;wi</PrivacyPin>", "", "<PrivacyPin>****</PrivacyPin>"},
        {"", "<PrivacyPin><![CDATA[kiwi]]></PrivacyPin>", "", "<PrivacyPin>****</PrivacyPin>"},
        {"", "<q:PrivacyPin xmlns:q='urn:q'>kiwi</q:PrivacyPin>", "", "<q:PrivacyPin>****</q:PrivacyPin>"},
        {"", "<PrivacyPin xmlns='urn:q'>kiwi</PrivacyPin>", "", "<PrivacyPin>****</PrivacyPin>"},
        {"", "<a:b:PrivacyPin xmlns:a='urn:a'>mango</a:b:PrivacyPin><PrivacyPin>kiwi</PrivacyPin>", "",
         "<a:b:PrivacyPin>****</a:b:PrivacyPin><PrivacyPin>****</PrivacyPin>"},
        {"<!ENTITY p 'kiwi'>", "<PrivacyPin>&p;</PrivacyPin>", "****", "<PrivacyPin>****</PrivacyPin>"},
        {"<!ENTITY m 'mango'>", "<PrivacyPin>kiwi&m;</PrivacyPin>", "****", "<PrivacyPin>****</PrivacyPin>"},
        {"<!ENTITY p 'kiwi'>", "<JobTitle>&p;</JobTitle><PrivacyPin>&p;</PrivacyPin>", "****",
         "<JobTitle>&p;</JobTitle><PrivacyPin>****</PrivacyPin>"},
        {"<!-- ] --><!ENTITY p 'kiwi'>", "<PrivacyPin>&p;</PrivacyPin>", "****", "<PrivacyPin>****</PrivacyPin>"},
        {"<!ENTITY t 'Plan'>", "<JobTitle>&t;</JobTitle><PrivacyPin>kiwi</PrivacyPin>", "****",
         "<JobTitle>&t;</JobTitle><PrivacyPin>****</PrivacyPin>"},
        {"<!NOTATION m SYSTEM 'mango'>", "<PrivacyPin>kiwi</PrivacyPin>", "****", "<PrivacyPin>****</PrivacyPin>"},
    };
    for (const auto& [declarations, pin, loggedDeclarations, loggedPin] : spellings) {
        const auto [description, page] = documents(declarations, pin);
        const JobHandle job = start(description);
        EXPECT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
        JobAbort(job);

        EXPECT_THAT(host.take(), HasSubstr("@PJL SET PRIVACYPIN = kiwi \n")) << pin;
        // Built by the same function from the masked parts, so the rest of the document must be
        // logged character for character.
        const auto [loggedDescription, loggedPage] = documents(loggedDeclarations, loggedPin);
        EXPECT_THAT(takeLog(),
                    AllOf(Contains("INFO CJobHandler::createJob: Parameters: pJobInfoXML=" + loggedDescription),
                          Contains("INFO TAVRIN_PageStart: Parameters: pPageInfoXML=" + loggedPage)))
            << pin;
    }
    // Nothing tells where the PIN of a document that does not parse comes from, nor what it holds.
    const auto cutShort = [](const std::string& document) { return document.substr(0, document.size() - 3); };
    // A way to spoil both documents, with the reason that the log must give for withholding them.
    // cutShort drops the last three characters, so that "</JobInfo>" becomes "</JobIn".
    struct Breakage {
        std::string declarations;
        std::string pin;
        std::function<std::string(const std::string&)> broken;
        const char* reason;
    };
    const std::string entity = "<!ENTITY p 'kiwi'>";
    const std::string entityPin = "<PrivacyPin>&p;</PrivacyPin>";
    // The reason does not depend on finding the PIN as plain text: in the entity that spells out
    // the element, and in UTF-7 or EBCDIC, no search for the element's name in ASCII would find
    // it.
    const Breakage breakages[] = {
        {entity, entityPin, [](const std::string& document) { return document + "<"; }, "it has a document type"},
        {entity, entityPin, [](const std::string& document) { return "<!DOCTYPE X>" + document; },
         "it has a document type"},
        {entity, entityPin, [](const std::string& document) { return "X" + document; }, "it has a document type"},
        {entity + "]", entityPin, [](const std::string& document) { return document; }, "it has a document type"},
        {"<!ENTITY e '&#60;Privacy&#80;in>kiwi&#60;/Privacy&#80;in>'>", "&e;", cutShort, "it has a document type"},
        {"", "+ADw-PrivacyPin+AD4-kiwi+ADw-/PrivacyPin+AD4-",
         [&](const std::string& document) { return cutShort("<?xml version='1.0' encoding='UTF-7'?>" + document); },
         "its encoding may not write markup in ASCII"},
        {"", "<PrivacyPin>kiwi</PrivacyPin>",
         [&](const std::string& document) {
             return inEbcdic(cutShort("<?xml version='1.0' encoding='IBM037'?>" + document));
         },
         "its encoding may not write markup in ASCII"},
        {"", "<PrivacyPin>kiwi</PrivacyPin>", inEbcdic, "its bytes are not UTF-8"},
        {"", "<PrivacyPin>kiwi</PrivacyPin>", cutShort, "it names a PrivacyPin"},
    };
    // One good job serves for all the pages below, as PageStart needs a live handle to get as far
    // as the document.
    const JobHandle job = start(jobInfo("A", host));
    for (const auto& [declarations, pin, broken, reason] : breakages) {
        const auto [description, page] = documents(declarations, pin);
        // Both documents go to both calls, so a page is also tried as a job and the other way
        // round. Neither parses, so the root element makes no difference.
        for (const std::string& document : {broken(description), broken(page)}) {
            JobHandle refused = nullptr;
            EXPECT_EQ(JobStart(&refused, document.c_str()), TAVRIN_E_INVALID_ARGUMENT) << document;
            EXPECT_EQ(PageStart(job, document.c_str()), TAVRIN_E_INVALID_ARGUMENT) << document;
            // What is logged in place of the document is its length in bytes and the reason, with
            // nothing quoted from it.
            const std::string logged =
                formatText("[withheld: %zu bytes that do not parse, and %s]", document.size(), reason);
            EXPECT_THAT(takeLog(), AllOf(Contains("INFO CJobHandler::createJob: Parameters: pJobInfoXML=" + logged),
                                         Contains("INFO TAVRIN_PageStart: Parameters: pPageInfoXML=" + logged)))
                << document;
        }
    }
    JobAbort(job);

    // The EBCDIC form is searched for too, because bytes copied unconverted would not match the
    // ASCII text.
    EXPECT_THAT(folder.read("quorel.log"),
                AllOf(Not(HasSubstr("kiwi")), Not(HasSubstr("mango")), Not(HasSubstr(inEbcdic("kiwi")))));
}

TEST_F(Jobs, CommentsComeFromTheDatabaseOrElseAreBuiltIn)
{
    // Opens up the self-closing element to put one comment into it.
    const std::string comments =
        edited(std::string(kNoComments), {{"/>", "><Comment>From the file</Comment></Comments>"}});
    folder.write("quorel.xml", databaseDocument({printer("A")}, comments));
    // An active file is read for its printers only.
    folder.write("A_1_quorel_active.xml", folder.read("quorel.xml"));

    // The first round is the first load and takes printer A from the active file. The comment in
    // that file is ignored, so the built-in text is printed. The second round goes to the base
    // file, and its comment is used.
    for (const char* expected :
         {"generated by Norvane Veltra Raster Language Library provided by Norvane", "From the file"}) {
        const JobHandle job = start(jobInfo("A", host), newContext("1", "A"));
        printPage(job);
        JobEnd(job);
        EXPECT_THAT(host.take(), HasSubstr(expected));
    }
}

TEST_F(Jobs, TheLoggingFileCanAskForACopyOfTheStream)
{
    // A folder apart from the library's, so that the copy is the one file to be found in it.
    const TempFolder copies;
    folder.write("quorel.lcf", "<L><LogOutputFileName>" + copies.pathOf("job.prn") + "</LogOutputFileName></L>");
    const JobHandle job = start(jobInfo("A", host));
    printPage(job);
    JobEnd(job);
    const std::filesystem::directory_iterator copy(copies.path());
    // Stops the test if there is no copy, as the iterator could not be dereferenced then. The copy
    // is found by listing the folder, so the test does not depend on its exact name.
    ASSERT_NE(copy, end(copy));
    EXPECT_EQ(contentOf(copy->path()), host.stream());
}

// Has the static callback that jobInfo asks of a host. Whatever fail throws leaves through the
// callback into the library.
struct ThrowingHost {
    static int32_t TAVRIN_CALL callback(const void* /*data*/, uint32_t /*size*/, void* userData)
    {
        static_cast<ThrowingHost*>(userData)->fail();
        return 1;
    }

    // Can be exchanged while a job runs, which lets a test repair the host halfway.
    std::function<void()> fail;
};

TEST_F(Jobs, WhatACallbackThrowsBecomesACodeAndTheHandleStillGoes)
{
    // Running out of memory has a code of its own. Other exceptions, even an int that is no
    // std::exception, become TAVRIN_E_FAILED.
    std::pair<ThrowingHost, ApiResultCode> cases[] = {
        {{[] { throw std::bad_alloc(); }}, TAVRIN_E_NO_RESOURCES},
        {{[] { throw std::runtime_error("host"); }}, TAVRIN_E_FAILED},
        {{[] { throw 7; }}, TAVRIN_E_FAILED},
    };
    for (auto& [thrower, result] : cases) {
        // The start succeeds with this host, so the callback is not reached before the job is
        // finished. Both ways of finishing must return the code and still free the handle.
        for (const auto finish : {JobEnd, JobAbort}) {
            const JobHandle job = start(jobInfo("A", thrower));
            EXPECT_EQ(finish(job), result);
            expectDead(job);
        }
        // Here the callback is reached while the job is destroyed.
        const JobHandle job = start(jobInfo("A", thrower));
        EXPECT_EQ(PageStart(job, kPage.c_str()), TAVRIN_OK);
        // The open page decides the code, and the exception that the callback throws during the
        // destruction does not replace it.
        EXPECT_EQ(JobEnd(job), TAVRIN_E_CALL_SEQUENCE);
    }
}

TEST_F(Jobs, AJobThatAnExceptionHasCutShortStaysLost)
{
    ThrowingHost thrower{[] { throw 7; }};
    const JobHandle job = start(jobInfo("A", thrower));
    // The first five calls succeed because their output is still held back from the host. JobFlush
    // hands it to the callback, and there the exception is thrown.
    EXPECT_THAT(printPage(job), ElementsAre(TAVRIN_OK, TAVRIN_OK, TAVRIN_OK, TAVRIN_OK, TAVRIN_OK, TAVRIN_E_FAILED));

    // The host works again from here on, but part of the stream may be missing, so the job goes on
    // refusing. JobEnd also reports the failure, but it does free the handle.
    thrower.fail = [] {};
    EXPECT_THAT(printPage(job), Each(TAVRIN_E_FAILED));
    EXPECT_EQ(JobEnd(job), TAVRIN_E_FAILED);
    expectDead(job);
}

class PluginJobs : public Jobs {
protected:
    std::string description()
    {
        // Must be set before the job starts, as the plug-in reads it in JobStart. The outer
        // description has no callback of its own, so whatever reaches the host has come through
        // the inner job.
        script.innerJobInfo = jobInfo("A", host);
        return "<JobInfo><PrinterModel>A</PrinterModel><InterceptorPlugin fullPath='" QUOREL_PLUGIN "'/><Script>" +
               std::to_string(reinterpret_cast<uintptr_t>(&script)) + "</Script></JobInfo>";
    }

    // The plug-in gets the address of this member and writes its calls here, so the test and the
    // plug-in share one object.
    PluginScript script;
};

TEST_F(PluginJobs, APluginPrintsThroughAJobOfItsOwn)
{
    const ContextHandle context = newContext("1", "A");
    const JobHandle job = start(description(), context);
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
    // The plug-in's own method would return TAVRIN_OK. The failure here, and its absence from the
    // calls below, show that the export does not pass the preview on.
    EXPECT_NE(EmbedPrintPreview(job, "x", 1), TAVRIN_OK);
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);

    EXPECT_EQ(script.context, context);
    // After a regular end the factory gets back the raster job and nothing else, unlike after an
    // abort.
    EXPECT_THAT(script.calls, ElementsAre("JobStart_Context", "PageStart", "RasterStart", "RasterRow", "RasterEnd",
                                          "PageEnd", "JobFlush", "JobEnd", "DestroyRasterJob"));
    EXPECT_THAT(rowsSentTo(host), ElementsAre(kRow));
}

TEST_F(PluginJobs, AnAbortHandsEveryObjectToThePluginsFactory)
{
    EXPECT_EQ(JobAbort(start(description())), TAVRIN_OK);
    // The factory created a raster job only. The other seven kinds are handed back as well, in
    // this order.
    EXPECT_THAT(script.calls, ElementsAre("JobStart", "JobAbort", "DestroyRasterJob", "DestroyJob", "DestroyPage",
                                          "DestroyDataFormat", "DestroyCommonData", "DestroyJobProxy",
                                          "DestroyPageProxy", "DestroyRasterDataProxy"));
}

TEST_F(PluginJobs, TheEndOfALostJobIsAnAbort)
{
    script.throwIn = "PageStart";
    const JobHandle job = start(description());
    EXPECT_THAT(printPage(job), Each(TAVRIN_E_FAILED));
    EXPECT_EQ(JobEnd(job), TAVRIN_E_FAILED);
    // The exception in PageStart makes the job lost, so RasterStart is refused before it reaches
    // the plug-in. JobEnd then turns into the plug-in's JobAbort, and the host still gets the
    // failure.
    EXPECT_THAT(script.calls, AllOf(Contains("JobAbort"), Not(Contains("RasterStart")), Not(Contains("JobEnd"))));
}

TEST_F(PluginJobs, WhatAPluginThrowsNeverReachesTheHost)
{
    script.throwIn = "JobStart";
    JobHandle refused = nullptr;
    EXPECT_EQ(JobStart(&refused, description().c_str()), TAVRIN_E_FAILED);
    EXPECT_EQ(refused, nullptr);

    // A fault in JobEnd or JobAbort decides the result, but one while objects are destroyed does
    // not, since the job itself has finished by then. DestroyPage is paired with JobAbort because
    // a regular end does not call it.
    const std::tuple<const char*, decltype(JobEnd), ApiResultCode> cases[] = {
        {"JobEnd", JobEnd, TAVRIN_E_FAILED},
        {"JobAbort", JobAbort, TAVRIN_E_FAILED},
        {"DestroyPage", JobAbort, TAVRIN_OK},
        {"DestroyRasterJob", JobEnd, TAVRIN_OK},
    };
    for (const auto& [operation, finish, result] : cases) {
        script.throwIn = operation;
        const JobHandle job = start(description());
        EXPECT_EQ(finish(job), result) << operation;
        // Whichever operation throws, the handle must be gone afterwards.
        expectDead(job);
    }
}

} // namespace
} // namespace quorel::test
