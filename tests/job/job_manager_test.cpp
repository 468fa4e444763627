#include "job/jobs.h"
#include "job/plugin/raster_job.h"
#include "job/plugin/raster_job_factory.h"
#include "job/test_job.h"

#include <dlfcn.h>

namespace quorel::test {
namespace {

bool isLoaded(const char* module)
{
    void* handle = dlopen(module, RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose(handle) == 0;
}

std::string pluginElement(const std::string& path)
{
    return "<InterceptorPlugin fullPath=\"" + path + "\"/>";
}

class Plugin : public testing::Test {
protected:
    void TearDown() override
    {
        job.handle.reset();
        EXPECT_FALSE(isLoaded(QUOREL_JOURNAL_PLUGIN));
        EXPECT_EQ(g_InterceptorPluginPath, "");
    }

    JobResultCode start(const std::string& orders = "", ContextHandle context = nullptr)
    {
        journal.clear();
        return job.startExactly(pluginElement(QUOREL_JOURNAL_PLUGIN) + journalElement + orders, context);
    }

    std::string journal;
    std::string journalElement = "<Journal>" + std::to_string(addressOf(&journal)) + "</Journal>";
    TestJob job;
};

TEST(JobManager, RefusesWhatItSeesBeforeMakingAnything)
{
    const struct {
        std::string description;
        JobResultCode code;
        std::string message;
    } cases[] = {
        {pluginElement(""), -2,
         "'fullPath' attribute not provided or invalid 'InterceptorPlugin' element in 'JobInfoXML'"},
        {"<PrintMode/>", -2, "Print mode type not provided"},
        {"<PrintMode id='1' type='Standard'/>", -2, "Print mode type not provided"},
        {kStandardMode + "<printmode TYPE='Sepia'/>", -7, "Bad print mode type"},
        {pluginElement(QUOREL_JOURNAL_PLUGIN) + pluginElement("/no/such.so"), -2,
         "Unable to load interceptor plugin ( /no/such.so )"},
        {pluginElement(std::string(5000, 'x')), -2, "Unable to load interceptor plugin ( xxx"},
        {pluginElement(QUOREL_INCOMPLETE_PLUGIN), -2,
         "Required entry points not available in provided interceptor plugin ( " QUOREL_INCOMPLETE_PLUGIN " )"},
    };
    TestJob job;
    for (const auto& each : cases) {
        EXPECT_EQ(job.start(each.description), each.code) << each.message;
        EXPECT_THAT(job.log.records(),
                    ElementsAre(testing::FieldsAre(Level::Error, "JobManager::IntializeJobComponents",
                                                   testing::StartsWith(each.message))));
        EXPECT_EQ(job.handle, nullptr);
        EXPECT_EQ(g_InterceptorPluginPath, "");
    }
    EXPECT_FALSE(isLoaded(QUOREL_INCOMPLETE_PLUGIN));
}

TEST(JobManager, ADescriptionWithoutARootIsRefused)
{
    TestJob job;
    EXPECT_EQ(JobManager::GetInstance()->IntializeJobComponents(job.handle, nullptr, *job.database, nullptr), -2);
    EXPECT_THAT(job.errors(), ElementsAre("Error parsing pJobInfoXML or TAG_JOBINFOXML_JOBINFO_ROOT element not found",
                                          "Invalid parameters. Bad Job Info XML contents"));
    EXPECT_TRUE(job.log.has(Level::Error, "JobManager::IntializeJobComponents",
                            "pJob->pRasterJob->JobStart failed. resCode=-2"));
}

TEST(JobManager, ABuiltInJobHoldsAnIdleRasterJob)
{
    TestJob job;
    ASSERT_EQ(job.start(kStandardMode + "<InterceptorPlugin name='x' fullPath='/no/such.so'/>"), 0);
    EXPECT_FALSE(job.handle->m_bInterceptorMode);
    EXPECT_TRUE(job.handle->jobHolder->IsValid());

    IRasterJob& idle = *job.handle->pRasterJob;
    EXPECT_TRUE(idle.IsValid());
    EXPECT_EQ(idle.JobStart("<JobInfo/>"), 0);
    EXPECT_EQ(idle.JobAbort(), -8);
    EXPECT_EQ(idle.EmbedPrintPreview("", 0), -8);
    EXPECT_TRUE(job.log.has(Level::Error, "CRasterJob::JobAbort", "Bad call sequence"));

    IRasterJobFactory& factory = *job.handle->m_pRasterJobFactory;
    const std::unique_ptr<interceptor::IJob> contone(factory.CreateJob(1));
    EXPECT_NE(dynamic_cast<ContoneJob*>(contone.get()), nullptr);
    EXPECT_EQ(factory.CreateJob(3), nullptr);

    job.abort();
    job.handle->destroyThroughFactory();
}

TEST(Library, StaysLoadedUntilEveryLoadIsTakenBack)
{
    CLibrary library;
    ASSERT_TRUE(library.Load(QUOREL_INCOMPLETE_PLUGIN) && library.Load(QUOREL_JOURNAL_PLUGIN));
    EXPECT_TRUE(library.Free());
    EXPECT_NE(library.GetProc("TAVRIN_CreateRasterJobFactory"), nullptr);
    EXPECT_EQ(library.GetProc("TAVRIN_DestroyRasterJobFactory"), nullptr);
    EXPECT_TRUE(library.Free());
    EXPECT_FALSE(library.Free());
    EXPECT_FALSE(isLoaded(QUOREL_INCOMPLETE_PLUGIN) || isLoaded(QUOREL_JOURNAL_PLUGIN));
}

TEST_F(Plugin, TakesTheJobAndGetsOnlyItsOwnObjectsBackAtTheEnd)
{
    ASSERT_EQ(start(), 0);
    EXPECT_TRUE(job.handle->m_bInterceptorMode);
    EXPECT_EQ(g_InterceptorPluginPath, QUOREL_JOURNAL_PLUGIN);
    EXPECT_EQ(job.preview(), -8); // the built-in job has not started
    job.handle->pRasterJob->JobEnd();
    job.handle.reset();
    EXPECT_EQ(journal, "CreateFactory\nCreateRasterJob\nJobStart\nJobEnd\nDestroyRasterJob\nDestroyFactory\n");
}

TEST_F(Plugin, DestroysEveryObjectAfterAnAbort)
{
    ASSERT_EQ(start("<StartResult>-10</StartResult>"), -10);
    journal.clear();
    job.handle->destroyThroughFactory();
    job.handle.reset();
    EXPECT_EQ(journal, "DestroyRasterJob\nDestroyJob\nDestroyPage\nDestroyDataFormat\nDestroyCommonData\n"
                       "DestroyJobProxy\nDestroyPageProxy\nDestroyRasterDataProxy\nDestroyFactory\n");
}

TEST_F(Plugin, GetsTheContextAndTheDescriptionIndentedAnew)
{
    ASSERT_EQ(start("", reinterpret_cast<ContextHandle>(4096)), 0);
    EXPECT_EQ(journal, "CreateFactory\nCreateRasterJob\nJobStart_Context 4096\n<JobInfo>\n  " +
                           pluginElement(QUOREL_JOURNAL_PLUGIN) + "\n  " + journalElement + "\n</JobInfo>\n");
}

TEST_F(Plugin, AFailedStartLeavesNothingBehind)
{
    const std::string started = "CreateFactory\nCreateRasterJob\nJobStart\nDestroyRasterJob\nDestroyFactory\n";
    const struct {
        std::string orders;
        JobResultCode code;
        std::string journal;
        std::string message;
    } cases[] = {
        {"<NoFactory/>", -3, "CreateFactory\n", "Unable to allocate memory space for 'pJob->m_pRasterJobFactory'"},
        {"<NoRasterJob/>", -3, "CreateFactory\nCreateRasterJob\nDestroyFactory\n",
         "Unable to allocate memory space for 'pJob->pRasterJob'"},
        {"<StartResult>-4</StartResult>", -4, started, "pJob->pRasterJob->JobStart failed. resCode=-4"},
        {"<Throw/>", -1, started, "ExceptionType==>"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(start(each.orders), each.code);
        EXPECT_EQ(job.handle, nullptr);
        EXPECT_EQ(journal, each.journal);
        EXPECT_THAT(job.log.messages().back(), testing::StartsWith(each.message));
    }
}

TEST_F(Plugin, ThePagesOfAnInnerJobKnowThatItRuns)
{
    ASSERT_EQ(start(), 0);
    TestJob inner;
    const SpyDriver& driver = inner.spy();
    inner.pageStart();
    EXPECT_TRUE(driver.vltra.m_interceptorRunning);

    TestJob().start();
    EXPECT_NE(g_InterceptorPluginPath, ""); // only its own job clears it

    job.handle.reset();
    inner.pageEnd();
    inner.pageStart();
    EXPECT_FALSE(driver.vltra.m_interceptorRunning);
}

} // namespace
} // namespace quorel::test
