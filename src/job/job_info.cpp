#include "job/job_info.h"

#include "job/catching_all.h"

#include <utility>

namespace quorel {

CJobInfo::~CJobInfo()
{
    constexpr const char* kOperation = "CJobInfo::~CJobInfo";

    if (pRasterJob != nullptr) {
        catchingAll(kOperation, [&] { m_pRasterJobFactory->DestroyRasterJob(pRasterJob); });
    }
    jobHolder.reset();
    pageHolder.reset();
    dataFormatHolder.reset();
    m_pCommonData.reset();
    m_pJobProxy.reset();
    m_pPageProxy.reset();
    m_pRasterDataProxy.reset();
    if (m_pRasterJobFactory != nullptr) {
        catchingAll(kOperation, [&] { m_pfnDestroyRasterJobFactory(m_pRasterJobFactory); });
    }
    m_interceptorPlugin.Free();
    if (m_bInterceptorMode) {
        g_InterceptorPluginPath.clear();
    }
}

void CJobInfo::destroyThroughFactory()
{
    IRasterJobFactory& factory = *m_pRasterJobFactory;
    factory.DestroyRasterJob(std::exchange(pRasterJob, nullptr));
    factory.DestroyJob(jobHolder.release());
    factory.DestroyPage(pageHolder.release());
    factory.DestroyDataFormat(dataFormatHolder.release());
    factory.DestroyCommonData(m_pCommonData.release());
    factory.DestroyJobProxy(m_pJobProxy.release());
    factory.DestroyPageProxy(m_pPageProxy.release());
    factory.DestroyRasterDataProxy(m_pRasterDataProxy.release());
}

} // namespace quorel
