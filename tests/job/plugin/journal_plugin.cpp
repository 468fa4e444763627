// An interceptor plug-in that notes every call in a std::string of the test's. Elements of the job description steer
// it:
//
//     <Journal>address, in decimal</Journal>     <StartResult>-4</StartResult>
//     <NoFactory/>     <NoRasterJob/>     <Throw/>
#include <quorel/interceptor.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

using namespace quorel::interceptor;

std::string* g_journal = nullptr;

JobResultCode note(const char* line)
{
    g_journal->append(line).append("\n");
    return TAVRIN_OK;
}

long long numberAfter(const char* jobInfo, const char* tag)
{
    const char* found = std::strstr(jobInfo, tag);
    return found != nullptr ? std::strtoll(found + std::strlen(tag), nullptr, 10) : 0;
}

class OwnException : public std::exception {};

class RasterJob final : public IRasterJob {
public:
    JobResultCode JobStart(const char* jobInfo) override
    {
        note("JobStart");
        return start(jobInfo);
    }
    JobResultCode JobStart_Context(const char* jobInfo, ContextHandle context) override
    {
        char line[64];
        std::snprintf(line, sizeof line, "JobStart_Context %zu", reinterpret_cast<size_t>(context));
        note(line);
        note(jobInfo);
        return start(jobInfo);
    }
    JobResultCode PageStart(const char*) override { return note("PageStart"); }
    JobResultCode RasterStart(const char*, const char*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                              uint32_t) override
    {
        return note("RasterStart");
    }
    JobResultCode RasterRow(const void*) override { return note("RasterRow"); }
    JobResultCode RasterEnd() override { return note("RasterEnd"); }
    JobResultCode PageEnd() override { return note("PageEnd"); }
    JobResultCode JobEnd() override { return note("JobEnd"); }
    JobResultCode JobAbort() override { return note("JobAbort"); }
    JobResultCode JobFlush() override { return note("JobFlush"); }
    JobResultCode Reserved(int) override { return note("Reserved"); }
    JobResultCode EmbedPrintPreview(const void*, uint32_t) override { return note("EmbedPrintPreview"); }
    bool IsValid() override { return note("IsValid") == TAVRIN_OK; }
    bool CleanUpJobMemory() override { return note("CleanUpJobMemory") == TAVRIN_OK; }

private:
    static JobResultCode start(const char* jobInfo)
    {
        if (std::strstr(jobInfo, "<Throw/>") != nullptr) {
            throw OwnException();
        }
        return static_cast<JobResultCode>(numberAfter(jobInfo, "<StartResult>"));
    }
};

class Factory final : public IRasterJobFactory {
public:
    IRasterJob* CreateRasterJob(const char* jobInfo) override
    {
        note("CreateRasterJob");
        return std::strstr(jobInfo, "<NoRasterJob/>") == nullptr ? new RasterJob : nullptr;
    }
    IJob* CreateJob(int) override { return nullptr; }
    IPage* CreatePage() override { return nullptr; }
    DataFormat* CreateDataFormat() override { return nullptr; }
    CommonData* CreateCommonData() override { return nullptr; }
    JobProxy* CreateJobProxy() override { return nullptr; }
    PageProxy* CreatePageProxy() override { return nullptr; }
    RasterDataProxy* CreateRasterDataProxy() override { return nullptr; }

    void DestroyRasterJob(IRasterJob* object) override { destroy(object, "DestroyRasterJob"); }
    void DestroyJob(IJob* object) override { destroy(object, "DestroyJob"); }
    void DestroyPage(IPage* object) override { destroy(object, "DestroyPage"); }
    void DestroyDataFormat(DataFormat* object) override { destroy(object, "DestroyDataFormat"); }
    void DestroyCommonData(CommonData* object) override { destroy(object, "DestroyCommonData"); }
    void DestroyJobProxy(JobProxy* object) override { destroy(object, "DestroyJobProxy"); }
    void DestroyPageProxy(PageProxy* object) override { destroy(object, "DestroyPageProxy"); }
    void DestroyRasterDataProxy(RasterDataProxy* object) override { destroy(object, "DestroyRasterDataProxy"); }

private:
    template <typename Object>
    static void destroy(Object* object, const char* line)
    {
        note(object != nullptr ? line : "null");
        delete object;
    }
};

} // namespace

IRasterJobFactory* TAVRIN_CALL TAVRIN_CreateRasterJobFactory(const char* pJobInfoXML)
{
    g_journal = reinterpret_cast<std::string*>(numberAfter(pJobInfoXML, "<Journal>"));
    note("CreateFactory");
    return std::strstr(pJobInfoXML, "<NoFactory/>") == nullptr ? new Factory : nullptr;
}

void TAVRIN_CALL TAVRIN_DestroyRasterJobFactory(IRasterJobFactory* pFactory)
{
    note("DestroyFactory");
    delete pFactory;
}
