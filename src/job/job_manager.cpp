#include "job/job_manager.h"

#include "common/log.h"
#include "job/catching_all.h"
#include "job/jobs.h"
#include "job/plugin/raster_job_factory.h"
#include "job/rows.h"
#include "job/try_make.h"

#include <utility>

namespace quorel {
namespace {

constexpr const char* kOperation = "JobManager::IntializeJobComponents";

JobResultCode refuseForLackOf(const char* object)
{
    QUOREL_LOG(Error, kOperation, "Unable to allocate memory space for '%s'", object);
    return TAVRIN_E_NO_RESOURCES;
}

// Null unless the element's first attribute has that name.
const char* valueOfFirstAttribute(const xmlNode* element, std::string_view name)
{
    const xmlAttr* first = firstAttributeOf(element);
    return equalsIgnoringCase(nameOf(first), name) ? orEmpty(textOf(first)) : nullptr;
}

// What is checked before anything is made. `pluginPath` stays null when the description names no plug-in.
JobResultCode scanDescription(const xmlNode* root, const char*& pluginPath)
{
    for (const xmlNode* element : childElementsOf(root)) {
        if (equalsIgnoringCase(nameOf(element), "InterceptorPlugin")) {
            const char* path = valueOfFirstAttribute(element, "fullPath");
            if (path != nullptr && *path == '\0') {
                return refuse(kOperation, {TAVRIN_E_INVALID_ARGUMENT, "'fullPath' attribute not provided or invalid "
                                                                      "'InterceptorPlugin' element in 'JobInfoXML'"});
            }
            pluginPath = path != nullptr ? path : pluginPath;
        } else if (equalsIgnoringCase(nameOf(element), "PrintMode")) {
            const char* type = valueOfFirstAttribute(element, "type");
            if (type == nullptr) {
                return refuse(kOperation, {TAVRIN_E_INVALID_ARGUMENT, "Print mode type not provided"});
            }
            if (!findKeyword(kPrintModeTypeKeywords, type)) {
                return refuse(kOperation, {TAVRIN_E_PRINT_MODE, "Bad print mode type"});
            }
        }
    }
    return TAVRIN_OK;
}

template <typename Function>
bool findEntryPoint(const CLibrary& plugin, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(plugin.GetProc(name));
    return function != nullptr;
}

JobResultCode chooseFactory(CJobInfo& job, const char* pluginPath)
{
    if (pluginPath == nullptr) {
        job.m_pfnCreateRasterJobFactory = CreateInternalRasterJobFactory;
        job.m_pfnDestroyRasterJobFactory = DestroyInternalRasterJobFactory;
        return TAVRIN_OK;
    }
    CLibrary& plugin = job.m_interceptorPlugin;
    if (!plugin.Load(pluginPath)) {
        QUOREL_LOG(Error, kOperation, "Unable to load interceptor plugin ( %s )", pluginPath);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    g_InterceptorPluginPath = pluginPath;
    job.m_bInterceptorMode = true;
    if (!findEntryPoint(plugin, "TAVRIN_CreateRasterJobFactory", job.m_pfnCreateRasterJobFactory) ||
        !findEntryPoint(plugin, "TAVRIN_DestroyRasterJobFactory", job.m_pfnDestroyRasterJobFactory)) {
        QUOREL_LOG(Error, kOperation, "Required entry points not available in provided interceptor plugin ( %s )",
                   pluginPath);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    return TAVRIN_OK;
}

template <typename Object, typename Holder>
bool create(Holder& holder)
{
    holder = tryMake<Object>();
    return holder != nullptr;
}

JobResultCode createObjects(CJobInfo& job, const char* jobInfo)
{
    job.m_pRasterJobFactory = job.m_pfnCreateRasterJobFactory(jobInfo);
    if (job.m_pRasterJobFactory == nullptr) {
        return refuseForLackOf("pJob->m_pRasterJobFactory");
    }
    job.pRasterJob = job.m_pRasterJobFactory->CreateRasterJob(jobInfo);
    if (job.pRasterJob == nullptr) {
        return refuseForLackOf("pJob->pRasterJob");
    }
    if (!create<Jobs>(job.jobHolder)) {
        return refuseForLackOf("pJob->jobHolder");
    }
    if (!create<Page>(job.pageHolder)) {
        return refuseForLackOf("pJob->pageHolder");
    }
    if (!create<ROWS>(job.dataFormatHolder) || !create<CommonData>(job.m_pCommonData) ||
        !create<JobProxy>(job.m_pJobProxy) || !create<PageProxy>(job.m_pPageProxy) ||
        !create<RasterDataProxy>(job.m_pRasterDataProxy)) {
        return TAVRIN_E_NO_RESOURCES;
    }

    job.m_pJobProxy->attach(*job.m_pCommonData);
    job.m_pPageProxy->attach(*job.m_pCommonData);
    job.m_pRasterDataProxy->attach(*job.m_pCommonData);
    job.jobHolder->m_pJobProxy = job.m_pJobProxy.get();
    job.pageHolder->m_pPageProxy = job.m_pPageProxy.get();
    job.dataFormatHolder->m_pRasterDataProxy = job.m_pRasterDataProxy.get();
    return TAVRIN_OK;
}

JobResultCode createAndStart(CJobInfo& job, const xmlNode* root, IConfigInfo& database, ContextHandle context)
{
    const std::string jobInfo = dumpNode(root);
    JobResultCode result = createObjects(job, jobInfo.c_str());
    if (result != TAVRIN_OK) {
        return result;
    }
    if (job.m_bInterceptorMode) {
        QUOREL_LOG(Info, kOperation, "JobStart_1 hJob=0x%" PRIXPTR, addressOf(&job));
        result = context != nullptr ? job.pRasterJob->JobStart_Context(jobInfo.c_str(), context)
                                    : job.pRasterJob->JobStart(jobInfo.c_str());
    } else {
        QUOREL_LOG(Info, kOperation, "JobStart_2 hJob=0x%" PRIXPTR, addressOf(&job));
        result = job.jobHolder->JobStart(root, job, database);
    }
    if (!isSuccess(result)) {
        QUOREL_LOG(Error, kOperation, "pJob->pRasterJob->JobStart failed. resCode=%d", result);
    }
    return result;
}

} // namespace

JobManager* JobManager::GetInstance()
{
    static JobManager instance;
    return &instance;
}

JobResultCode JobManager::IntializeJobComponents(std::unique_ptr<CJobInfo>& job, const xmlNode* root,
                                                 IConfigInfo& database, ContextHandle context)
{
    const char* pluginPath = nullptr;
    if (const JobResultCode result = scanDescription(root, pluginPath); result != TAVRIN_OK) {
        return result;
    }
    std::unique_ptr<CJobInfo> newJob = tryMake<CJobInfo>();
    if (newJob == nullptr) {
        return refuseForLackOf("pJob");
    }
    if (const JobResultCode result = chooseFactory(*newJob, pluginPath); result != TAVRIN_OK) {
        return result;
    }
    // An exception must be over before the handle goes: its class may be that of the plug-in, which goes with it.
    const JobResultCode result =
        catchingAll(kOperation, [&] { return createAndStart(*newJob, root, database, context); });
    if (isSuccess(result)) {
        job = std::move(newJob);
    }
    return result;
}

} // namespace quorel
