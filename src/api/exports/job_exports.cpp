#include "api/context/contexts.h"
#include "api/exports/call_frame.h"
#include "common/xml/privacy_pin.h"

using namespace quorel;

namespace {

// A pointer that a job export cannot do without.
struct Required {
    const void* pointer;
    const char* name;
};

// The handle's job, held for the length of one call. While one call runs, the job takes no other: its callback, or
// another thread, would otherwise end or feed the job under the call that is delivering its bytes.
class JobCall {
public:
    explicit JobCall(JobHandle handle) : m_claim(g_liveJobs.claim(handle)) {}

    // A live job has all its objects, so there is no need to ask for each.
    CJobInfo* job() const
    {
        CJobInfo* job = m_claim.object();
        return job != nullptr && job->jobHolder->IsValid() ? job : nullptr;
    }
    bool busy() const { return m_claim.busy(); }
    // From now on the handle is no longer live.
    std::unique_ptr<CJobInfo> end() noexcept { return m_claim.take(); }

private:
    HandleTable<CJobInfo>::Claim m_claim;
};

// An exception may leave a header or a row half written, and the driver believing otherwise. Nothing can be added to
// such a stream, so the job is lost, and every later call gets the same code.
template <typename Call>
ApiResultCode unlessLost(const char* name, CJobInfo& job, Call call)
{
    if (job.m_failure != TAVRIN_OK) [[unlikely]] {
        return refuse(name, {job.m_failure, "An earlier call of this job was cut short"});
    }
    try {
        return call(job);
    } catch (...) {
        job.m_failure = resultOfCurrentException(name);
        return job.m_failure;
    }
}

// Runs `call` on the handle's job, unless the handle or the argument is unusable, or the job is in another call.
template <typename Call>
ApiResultCode withJob(const char* name, JobHandle handle, Required argument, Call call)
{
    const JobCall held(handle);
    CJobInfo* job = held.job();
    if (job != nullptr && argument.pointer != nullptr) [[likely]] {
        return unlessLost(name, *job, call);
    }
    if (held.busy() && argument.pointer != nullptr) {
        return refuse(name, kBadCallSequence);
    }
    if (handle != nullptr) {
        QUOREL_LOG(Error, name, "Invalid parameters. 'hJob' or '%s' is NULL or invalid", argument.name);
    }
    return TAVRIN_E_INVALID_ARGUMENT;
}

// The whole of an export that takes nothing but the handle. `call` is given the held job.
template <typename Call>
ApiResultCode runJobExport(const char* name, JobHandle handle, Call call)
{
    return runExport(name, [&]() -> ApiResultCode {
        QUOREL_LOG(Info, name, "Parameters: hJob=0x%" PRIXPTR, addressOf(handle));
        JobCall held(handle);
        if (CJobInfo* job = held.job()) {
            return logResCode(name, call(*job, held));
        }
        if (held.busy()) {
            return refuse(name, kBadCallSequence);
        }
        if (handle != nullptr) {
            QUOREL_LOG(Error, name, "Invalid parameters. 'hJob' is NULL or invalid");
        }
        return TAVRIN_E_INVALID_ARGUMENT;
    });
}

// The same for one that leaves the job running.
template <typename Call>
ApiResultCode continueJob(const char* name, JobHandle handle, Call call)
{
    return runJobExport(name, handle, [&](CJobInfo& job, JobCall&) { return unlessLost(name, job, call); });
}

// Tells, and logs, whether a call goes to the plug-in ("PageEnd_1") or to the built-in objects ("PageEnd_2").
inline bool goesToPlugin(const char* name, const CJobInfo& job)
{
    constexpr size_t kPrefixLength = std::string_view("TAVRIN_").size();
    QUOREL_LOG(Info, name, "%s_%d hJob=0x%" PRIXPTR, name + kPrefixLength, job.m_bInterceptorMode ? 1 : 2,
               addressOf(&job));
    return job.m_bInterceptorMode;
}

// The library's last call of a plug-in, which from here on no longer counts as running.
IRasterJob& leavingPlugin(const CJobInfo& job)
{
    g_InterceptorPluginPath.clear();
    return *job.pRasterJob;
}

// Here and at a job's end, an exception is dealt with before the job goes: its class may live in the job's plug-in.
ApiResultCode abortJob(const char* name, CJobInfo& job)
{
    const ApiResultCode result = catchingAll(
        name, [&] { return job.m_bInterceptorMode ? leavingPlugin(job).JobAbort() : job.jobHolder->JobAbort(job); });
    // As after an end, a fault in tearing down does not change the result.
    catchingAll(name, [&] { job.destroyThroughFactory(); });
    return result;
}

ApiResultCode startJob(const char* name, JobHandle* handle, const char* jobInfoXml, ContextHandle contextHandle)
{
    return runExport(name, [&]() -> ApiResultCode {
        QUOREL_LOG(Info, name, "Parameters: &hJob=0x%" PRIXPTR " pJobInfoXML=0x%" PRIXPTR, addressOf(handle),
                   addressOf(jobInfoXml));
        if (namesContext(contextHandle)) {
            QUOREL_LOG(Info, name, "%s:: context = 0x%" PRIXPTR, name, addressOf(contextHandle));
        }
        CLibraryInterface* context = g_contexts.choose(contextHandle);
        if (context == nullptr) {
            if (handle != nullptr) {
                *handle = nullptr;
            }
            return TAVRIN_E_INVALID_ARGUMENT;
        }
        const ApiResultCode result = logResult(name, context->TAVRIN_JobStart(handle, jobInfoXml, contextHandle));
        if (handle != nullptr) {
            QUOREL_LOG(Info, name, "Parameters: hJob==>0x%" PRIXPTR, addressOf(*handle));
        }
        return result;
    });
}

} // namespace

ApiResultCode TAVRIN_JobStart(JobHandle* phJob, const char* pJobInfoXML)
{
    return startJob(__func__, phJob, pJobInfoXML, nullptr);
}

ApiResultCode TAVRIN_JobStart_Context(JobHandle* phJob, const char* pJobInfoXML, ContextHandle context)
{
    return startJob(__func__, phJob, pJobInfoXML, context);
}

ApiResultCode TAVRIN_PageStart(JobHandle hJob, const char* pPageInfoXML)
{
    const char* name = __func__;
    return runExport(name, [&] {
        QUOREL_LOG(Info, name, "Parameters: hJob=0x%" PRIXPTR " pPageInfoXML=0x%" PRIXPTR, addressOf(hJob),
                   addressOf(pPageInfoXML));
        return withJob(name, hJob, {pPageInfoXML, "pPageInfoXML"}, [&](CJobInfo& job) {
            QUOREL_LOG(Info, name, "Parameters: pPageInfoXML=%s", maskPrivacyPin(pPageInfoXML).c_str());
            return logResCode(name, goesToPlugin(name, job) ? job.pRasterJob->PageStart(pPageInfoXML)
                                                            : job.pageHolder->PageStart(pPageInfoXML, job));
        });
    });
}

ApiResultCode TAVRIN_RasterStart(JobHandle hJob, const char* pRasterFormatXML, const char* pPaletteXML, uint32_t offX,
                                 uint32_t offY, uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY)
{
    const char* name = __func__;
    const auto startBlockOn = [&](auto& receiver) {
        return receiver.RasterStart(pRasterFormatXML, pPaletteXML, offX, offY, srcX, srcY, dstX, dstY);
    };
    return runExport(name, [&] {
        QUOREL_LOG(Info, name,
                   "Parameters: hJob=0x%" PRIXPTR " pRasterFormatXML=0x%" PRIXPTR " pPaletteXML=0x%" PRIXPTR
                   " offX=%u offY=%u srcX=%u srcY=%u dstX=%u dstY=%u",
                   addressOf(hJob), addressOf(pRasterFormatXML), addressOf(pPaletteXML), offX, offY, srcX, srcY, dstX,
                   dstY);
        return withJob(name, hJob, {pRasterFormatXML, "pRasterFormatXML"}, [&](CJobInfo& job) {
            QUOREL_LOG(Info, name, "Parameters: pRasterFormatXML=%s", pRasterFormatXML);
            return logResCode(name, goesToPlugin(name, job) ? startBlockOn(*job.pRasterJob)
                                                            : startBlockOn(*job.dataFormatHolder));
        });
    });
}

ApiResultCode TAVRIN_RasterRow(JobHandle hJob, const void* pRowData)
{
    const char* name = __func__;
    return runExport(name, [=] {
        QUOREL_LOG(Info, name, "Parameters: hJob=0x%" PRIXPTR " pRowData=0x%" PRIXPTR, addressOf(hJob),
                   addressOf(pRowData));
        return withJob(name, hJob, {pRowData, "pRowData"}, [=](CJobInfo& job) {
            return logResCode(name, goesToPlugin(name, job) ? job.pRasterJob->RasterRow(pRowData)
                                                            : job.dataFormatHolder->RasterData(pRowData));
        });
    });
}

ApiResultCode TAVRIN_RasterEnd(JobHandle hJob)
{
    const char* name = __func__;
    return continueJob(name, hJob, [&](CJobInfo& job) {
        return goesToPlugin(name, job) ? job.pRasterJob->RasterEnd() : job.dataFormatHolder->RasterEnd();
    });
}

ApiResultCode TAVRIN_PageEnd(JobHandle hJob)
{
    const char* name = __func__;
    return continueJob(name, hJob, [&](CJobInfo& job) {
        return goesToPlugin(name, job) ? job.pRasterJob->PageEnd() : job.pageHolder->PageEnd(job);
    });
}

ApiResultCode TAVRIN_JobEnd(JobHandle hJob)
{
    const char* name = __func__;
    return runJobExport(name, hJob, [&](CJobInfo& job, JobCall& held) {
        const std::unique_ptr<CJobInfo> ending = held.end();
        if (job.m_failure != TAVRIN_OK) {
            abortJob(name, job);
            return job.m_failure;
        }
        return catchingAll(
            name, [&] { return goesToPlugin(name, job) ? leavingPlugin(job).JobEnd() : job.jobHolder->JobEnd(); });
    });
}

ApiResultCode TAVRIN_JobAbort(JobHandle hJob)
{
    const char* name = __func__;
    return runJobExport(name, hJob, [&](CJobInfo& job, JobCall& held) {
        const std::unique_ptr<CJobInfo> ending = held.end();
        return abortJob(name, job);
    });
}

ApiResultCode TAVRIN_JobFlush(JobHandle hJob)
{
    const char* name = __func__;
    return continueJob(name, hJob, [&](CJobInfo& job) {
        return goesToPlugin(name, job) ? job.pRasterJob->JobFlush() : job.jobHolder->JobFlush();
    });
}

ApiResultCode TAVRIN_EmbedPrintPreview(JobHandle hJob, const void* pPrintPreviewBuffer, uint32_t size)
{
    const char* name = __func__;
    return runExport(name, [&] {
        QUOREL_LOG(Info, name, "Parameters: hJob=0x%" PRIXPTR " pPrintPreviewBuffer=0x%" PRIXPTR, addressOf(hJob),
                   addressOf(pPrintPreviewBuffer));
        return withJob(name, hJob, {pPrintPreviewBuffer, "pPrintPreviewBuffer"},
                       [&](CJobInfo& job) { return job.jobHolder->EmbedPrintPreview(pPrintPreviewBuffer, size); });
    });
}
