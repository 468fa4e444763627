// An interceptor plug-in that prints through a job of its own.
#include "plugin_script.h"

#include <quorel/interceptor.h>

#include <cstring>
#include <utility>

namespace quorel::test {
namespace {

using namespace interceptor;

// Its type and its destructor are gone once the plug-in is unloaded.
struct PluginFault {
    std::string operation;
};

// Records the call before it throws, so a test also finds the operation that failed in
// script.calls.
void note(PluginScript& script, const char* operation)
{
    script.calls.emplace_back(operation);
    if (script.throwIn == operation) {
        throw PluginFault{operation};
    }
}

class ForwardingJob final : public IRasterJob {
public:
    explicit ForwardingJob(PluginScript& script) : m_script(script) {}
    // Ends an inner job that was left open, for instance when JobStart threw after the inner job
    // had begun. After JobEnd or JobAbort m_inner is null, so a finished handle is not used again.
    ~ForwardingJob() override { TAVRIN_JobAbort(m_inner); }

    JobResultCode JobStart(const char*) override
    {
        // Leaves the host's description aside and starts the inner job from the script's, which
        // names no plug-in and holds the callback that receives the stream. __func__ gives the
        // bare method name, which is what the tests compare with.
        return noted(__func__, TAVRIN_JobStart(&m_inner, m_script.innerJobInfo.c_str()));
    }
    JobResultCode JobStart_Context(const char*, ContextHandle context) override
    {
        // Kept so that the test can check that the host's context arrives here unchanged.
        m_script.context = context;
        return noted(__func__, TAVRIN_JobStart_Context(&m_inner, m_script.innerJobInfo.c_str(), context));
    }
    JobResultCode PageStart(const char* page) override { return noted(__func__, TAVRIN_PageStart(m_inner, page)); }
    JobResultCode RasterStart(const char* format, const char* palette, uint32_t offX, uint32_t offY, uint32_t srcX,
                              uint32_t srcY, uint32_t dstX, uint32_t dstY) override
    {
        return noted(__func__, TAVRIN_RasterStart(m_inner, format, palette, offX, offY, srcX, srcY, dstX, dstY));
    }
    JobResultCode RasterRow(const void* row) override { return noted(__func__, TAVRIN_RasterRow(m_inner, row)); }
    JobResultCode RasterEnd() override { return noted(__func__, TAVRIN_RasterEnd(m_inner)); }
    JobResultCode PageEnd() override { return noted(__func__, TAVRIN_PageEnd(m_inner)); }
    // The exchange clears m_inner before the inner job is ended, so the destructor has nothing
    // left to abort, even if noted throws afterwards.
    JobResultCode JobEnd() override { return noted(__func__, TAVRIN_JobEnd(std::exchange(m_inner, nullptr))); }
    JobResultCode JobAbort() override { return noted(__func__, TAVRIN_JobAbort(std::exchange(m_inner, nullptr))); }
    JobResultCode JobFlush() override { return noted(__func__, TAVRIN_JobFlush(m_inner)); }
    JobResultCode Reserved(int) override { return noted(__func__, TAVRIN_OK); }
    JobResultCode EmbedPrintPreview(const void*, uint32_t) override { return noted(__func__, TAVRIN_OK); }
    bool IsValid() override { return true; }
    bool CleanUpJobMemory() override { return true; }

private:
    // The inner call is an argument and has therefore already run when note may throw. A scripted
    // fault thus hides the result of a call that did take place.
    JobResultCode noted(const char* operation, JobResultCode result)
    {
        note(m_script, operation);
        return result;
    }

    // Belongs to the test, which must keep it alive as long as this job and its factory.
    PluginScript& m_script;
    JobHandle m_inner = nullptr;
};

class Factory final : public IRasterJobFactory {
public:
    explicit Factory(PluginScript& script) : m_script(script) {}

    IRasterJob* CreateRasterJob(const char*) override { return new ForwardingJob(m_script); }
    // This and the creators below supply nothing. The library still passes such objects to the
    // matching Destroy methods after an abort, so those must accept null.
    IJob* CreateJob(int) override { return nullptr; }
    IPage* CreatePage() override { return nullptr; }
    DataFormat* CreateDataFormat() override { return nullptr; }
    CommonData* CreateCommonData() override { return nullptr; }
    JobProxy* CreateJobProxy() override { return nullptr; }
    PageProxy* CreatePageProxy() override { return nullptr; }
    RasterDataProxy* CreateRasterDataProxy() override { return nullptr; }

    void DestroyRasterJob(IRasterJob* object) override { destroy(__func__, object); }
    void DestroyJob(IJob* object) override { destroy(__func__, object); }
    void DestroyPage(IPage* object) override { destroy(__func__, object); }
    void DestroyDataFormat(DataFormat* object) override { destroy(__func__, object); }
    void DestroyCommonData(CommonData* object) override { destroy(__func__, object); }
    void DestroyJobProxy(JobProxy* object) override { destroy(__func__, object); }
    void DestroyPageProxy(PageProxy* object) override { destroy(__func__, object); }
    void DestroyRasterDataProxy(RasterDataProxy* object) override { destroy(__func__, object); }

private:
    // Deletes before it notes, so a scripted fault does not leak the object. Deleting null does
    // nothing, which covers the kinds that this factory does not create.
    void destroy(const char* operation, auto* object)
    {
        delete object;
        note(m_script, operation);
    }

    PluginScript& m_script;
};

} // namespace
} // namespace quorel::test

quorel::interceptor::IRasterJobFactory* TAVRIN_CreateRasterJobFactory(const char* pJobInfoXML)
{
    // The test writes the address of its PluginScript in decimal into the description, and stoull
    // stops at the "<" of the closing tag. The element must be there, as a null from strstr is not
    // checked for. The address holds because the plug-in runs in the test's process.
    const uintptr_t script = std::stoull(std::strstr(pJobInfoXML, "<Script>") + std::strlen("<Script>"));
    return new quorel::test::Factory(*reinterpret_cast<quorel::test::PluginScript*>(script));
}

void TAVRIN_DestroyRasterJobFactory(quorel::interceptor::IRasterJobFactory* pFactory)
{
    // Deleted here because the factory was also allocated here, in the plug-in.
    delete pFactory;
}
