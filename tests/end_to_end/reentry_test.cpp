// Calls that would pull a job from under itself: from its own callback, from another thread while its callback runs,
// and the deletion of its context. Each is refused, and the job goes on as if it had not been made.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "end_to_end/plugin_script.h"
#include "support/edited_text.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_reader.h"

#include <functional>
#include <future>
#include <map>
#include <thread>

namespace quorel::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::string kPage = pageInfo(9600, 9600);
const CRasterFormat kFormat = interleaved("RGB");
const std::string kFormatInfo = rasterFormatInfo(kFormat);
const PixelRow kRow{1, 2, 3, 4, 5, 6};

// A host whose callback, before it records a chunk, calls the library back.
struct CallingHost : RecordingHost {
    static int32_t TAVRIN_CALL callback(const void* data, uint32_t size, void* userData)
    {
        auto& host = *static_cast<CallingHost*>(userData);
        // A copy, which the call may replace.
        if (const std::function<void()> callBack = host.callBack) {
            callBack();
        }
        return RecordingHost::callback(data, size, static_cast<RecordingHost*>(&host));
    }

    std::function<void()> callBack;
};

class Reentry : public LibraryFixture {
protected:
    Reentry() { folder.write("quorel.xml", databaseDocument({PrinterBuilder("A")})); }

    JobHandle start(const std::string& description, ContextHandle context = nullptr)
    {
        JobHandle job = nullptr;
        EXPECT_EQ(JobStart_Context(&job, description.c_str(), context), TAVRIN_OK);
        return job;
    }

    // Every byte is a chunk of its own, so that every call that writes reaches the callback.
    static std::string everyByteDelivered(const std::string& description)
    {
        return edited(description, {{"cadence=\"4096\"", "cadence=\"1\""}});
    }

    // A page of one row, each call under its own name.
    std::vector<std::pair<std::string, std::function<ApiResultCode()>>> pageCalls(JobHandle job)
    {
        return {{"PageStart", [=, this] { return PageStart(job, kPage.c_str()); }},
                {"RasterStart", [=, this] { return RasterStart(job, kFormatInfo.c_str(), nullptr, 0, 0, 2, 1, 2, 1); }},
                {"RasterRow", [=, this] { return RasterRow(job, kRow.data()); }},
                {"RasterEnd", [=, this] { return RasterEnd(job); }},
                {"PageEnd", [=, this] { return PageEnd(job); }},
                {"JobFlush", [=, this] { return JobFlush(job); }}};
    }

    std::vector<ApiResultCode> printPage(JobHandle job)
    {
        std::vector<ApiResultCode> results;
        for (const auto& [name, call] : pageCalls(job)) {
            results.push_back(call());
        }
        return results;
    }

    // Every export that takes a job's handle, each with arguments that it would act on.
    std::vector<ApiResultCode> everyCallOn(JobHandle job)
    {
        std::vector<ApiResultCode> results = printPage(job);
        for (const ApiResultCode result : {EmbedPrintPreview(job, "x", 1), JobEnd(job), JobAbort(job)}) {
            results.push_back(result);
        }
        return results;
    }

    static std::vector<PixelRow> rowsSentTo(const RecordingHost& receiver)
    {
        return readPcl3gui(receiver.stream(), {{kFormat, 2}}).at(0).rows();
    }

    // The same job for a host that does not call back.
    std::string referenceStream()
    {
        RecordingHost plain;
        const JobHandle job = start(jobInfo("A", plain));
        EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
        EXPECT_EQ(JobEnd(job), TAVRIN_OK);
        return plain.stream();
    }
};

class ReentryIntoAJob : public Reentry, public testing::WithParamInterface<bool> {
protected:
    // The built-in job, or a plug-in's that prints through a job of its own, whose callback this is.
    std::string description(CallingHost& host)
    {
        std::string own = everyByteDelivered(jobInfo("A", host));
        if (!GetParam()) {
            return own;
        }
        script.innerJobInfo = own;
        return "<JobInfo><PrinterModel>A</PrinterModel><InterceptorPlugin fullPath='" QUOREL_PLUGIN "'/><Script>" +
               std::to_string(reinterpret_cast<uintptr_t>(&script)) + "</Script></JobInfo>";
    }

    PluginScript script;
};

TEST_P(ReentryIntoAJob, TheCallbackCannotFeedFlushEndOrAbortItsOwnJob)
{
    switchLogOn();
    CallingHost host;
    const JobHandle job = start(description(host));
    std::string running;
    std::map<std::string, std::vector<ApiResultCode>> resultsDuring;
    host.callBack = [&] {
        for (const ApiResultCode result : everyCallOn(job)) {
            resultsDuring[running].push_back(result);
        }
    };
    for (const auto& [name, call] : pageCalls(job)) {
        running = name;
        EXPECT_EQ(call(), TAVRIN_OK) << name;
    }
    running = "JobEnd";
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);
    host.callBack = nullptr;

    for (const char* delivering : {"PageStart", "RasterRow", "PageEnd", "JobFlush", "JobEnd"}) {
        EXPECT_THAT(resultsDuring[delivering], Not(IsEmpty())) << delivering;
    }
    // By its last deliveries, the job's handle is no longer live.
    EXPECT_THAT(resultsDuring.extract("JobEnd").mapped(), Each(TAVRIN_E_INVALID_ARGUMENT));
    for (const auto& [delivering, results] : resultsDuring) {
        EXPECT_THAT(results, Each(TAVRIN_E_CALL_SEQUENCE)) << delivering;
    }
    EXPECT_THAT(takeLog(), Contains("ERROR TAVRIN_JobAbort: Bad call sequence"));

    EXPECT_EQ(host.stream(), referenceStream());
    EXPECT_THAT(rowsSentTo(host), ElementsAre(kRow));
    EXPECT_EQ(host.callsWithoutData, 1);
}

INSTANTIATE_TEST_SUITE_P(BuiltInAndPlugin, ReentryIntoAJob, testing::Bool());

TEST_F(Reentry, TheCallbackCanQueryAndDriveOtherJobsAndContexts)
{
    const std::string reference = referenceStream();
    const ContextHandle context = newContext("1", "A");
    CallingHost host;
    RecordingHost others[2];
    const JobHandle job = start(everyByteDelivered(jobInfo("A", host)), context);
    const JobHandle open = start(jobInfo("A", others[0]), context);
    host.callBack = [&] {
        host.callBack = nullptr;
        _TLibraryInfo library{};
        EXPECT_EQ(QueryLibraryInfo(&library), TAVRIN_OK);
        EXPECT_STREQ(printerInfo("A", nullptr, context).family, "Test");

        EXPECT_THAT(printPage(open), Each(TAVRIN_OK));
        EXPECT_EQ(JobEnd(open), TAVRIN_OK);
        ContextHandle another = newContext("2", "A");
        const JobHandle started = start(jobInfo("A", others[1]), another);
        EXPECT_THAT(printPage(started), Each(TAVRIN_OK));
        EXPECT_EQ(JobEnd(started), TAVRIN_OK);
        EXPECT_EQ(DeleteContext(&another), TAVRIN_OK);

        ContextHandle own = context;
        EXPECT_EQ(DeleteContext(&own), TAVRIN_E_CALL_SEQUENCE);
        EXPECT_EQ(own, context);
    };
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
    EXPECT_FALSE(host.callBack) << "the callback was never called";

    // In its last deliveries, the end call included, the job has left its handle but not yet its context.
    int lastDeliveries = 0;
    host.callBack = [&] {
        ++lastDeliveries;
        RecordingHost next;
        const JobHandle nextJob = start(jobInfo("A", next), context);
        EXPECT_THAT(printPage(nextJob), Each(TAVRIN_OK));
        EXPECT_EQ(JobEnd(nextJob), TAVRIN_OK);
        EXPECT_EQ(next.stream(), reference);
        ContextHandle own = context;
        EXPECT_EQ(DeleteContext(&own), TAVRIN_E_CALL_SEQUENCE);
    };
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);
    EXPECT_GT(lastDeliveries, 1);

    EXPECT_EQ(host.stream(), reference);
    EXPECT_EQ(others[0].stream(), reference);
    EXPECT_EQ(others[1].stream(), reference);
}

TEST_F(Reentry, AContextIsNotDeletedUnderItsJobs)
{
    ContextHandle context = newContext("1", "A");
    const ContextHandle created = context;
    folder.write("A_1_quorel_active.dat", "x");
    JobHandle refused = nullptr;
    EXPECT_EQ(JobStart_Context(&refused, "<JobInfo><PrinterModel>B</PrinterModel></JobInfo>", context),
              TAVRIN_E_PRINTER_MODEL);
    RecordingHost host;
    RecordingHost aborted;
    CallingHost cutOff;
    const JobHandle job = start(jobInfo("A", host), context);
    const JobHandle abortedJob = start(jobInfo("A", aborted), context);
    const JobHandle cutOffJob = start(jobInfo("A", cutOff), context);
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));

    EXPECT_EQ(DeleteContext(&context), TAVRIN_E_CALL_SEQUENCE);
    EXPECT_EQ(context, created);
    EXPECT_TRUE(folder.has("A_1_quorel_active.dat"));
    EXPECT_STREQ(printerInfo("A", nullptr, context).family, "Test");

    // The job reads the context's printer at every page.
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);
    EXPECT_EQ(DeleteContext(&context), TAVRIN_E_CALL_SEQUENCE);
    EXPECT_EQ(JobAbort(abortedJob), TAVRIN_OK);

    // Ended inside a page, a job delivers its last bytes as it is destroyed, and only then leaves its context.
    ASSERT_EQ(PageStart(cutOffJob, kPage.c_str()), TAVRIN_OK);
    int lastDeliveries = 0;
    cutOff.callBack = [&] {
        ++lastDeliveries;
        ContextHandle own = context;
        EXPECT_EQ(DeleteContext(&own), TAVRIN_E_CALL_SEQUENCE);
    };
    EXPECT_EQ(JobEnd(cutOffJob), TAVRIN_E_CALL_SEQUENCE);
    EXPECT_GT(lastDeliveries, 1);

    EXPECT_EQ(DeleteContext(&context), TAVRIN_OK);
    EXPECT_EQ(context, INVALID_CONTEXT);
    EXPECT_FALSE(folder.has("A_1_quorel_active.dat"));
    const std::vector<PrintedPage> pages = readPcl3gui(host.stream(), {{kFormat, 2}});
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1].rows(), ElementsAre(kRow));
}

// Calls from two threads at once are not the host's to make, but they must not take a job from under its call.
TEST_F(Reentry, AJobWhoseCallbackRunsOnAnotherThreadIsRefusedToo)
{
    CallingHost host;
    RecordingHost other;
    const JobHandle job = start(everyByteDelivered(jobInfo("A", host)), nullptr);
    const JobHandle otherJob = start(jobInfo("A", other));
    std::promise<void> inCallback;
    std::promise<void> done;
    host.callBack = [&] {
        host.callBack = nullptr;
        inCallback.set_value();
        done.get_future().wait();
    };
    std::thread second([&] {
        inCallback.get_future().wait();
        EXPECT_THAT(everyCallOn(job), Each(TAVRIN_E_CALL_SEQUENCE));
        EXPECT_THAT(printPage(otherJob), Each(TAVRIN_OK));
        EXPECT_EQ(JobEnd(otherJob), TAVRIN_OK);
        done.set_value();
    });
    EXPECT_THAT(printPage(job), Each(TAVRIN_OK));
    second.join();
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);

    const std::string reference = referenceStream();
    EXPECT_EQ(host.stream(), reference);
    EXPECT_EQ(other.stream(), reference);
}

} // namespace
} // namespace quorel::test
