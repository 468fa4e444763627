#pragma once

#include "common/use_count.h"
#include "job/common_data.h"
#include "job/data_format.h"
#include "job/job.h"
#include "job/page.h"
#include "job/plugin/library.h"
#include "job/plugin/plugin_path.h"
#include "job/proxies.h"

#include <quorel/interceptor.h>

#include <memory>

namespace quorel {

using interceptor::IRasterJob;
using interceptor::IRasterJobFactory;

class IJobInfo {
public:
    IJobInfo() = default;
    IJobInfo(const IJobInfo&) = delete;
    IJobInfo& operator=(const IJobInfo&) = delete;
    virtual ~IJobInfo() = default;

    IRasterJob* pRasterJob = nullptr; // goes back to the factory that made it
};

// The handle of a job, and the owner of all its objects. One that JobManager hands out has every one of them.
class CJobInfo final : public IJobInfo {
public:
    // In any state of the job. A sink that is still open delivers what it holds, and the end of the data.
    ~CJobInfo() override;

    // After an abort, and just before the handle is destroyed: gives every object to the factory to destroy.
    void destroyThroughFactory();

    // Of the context whose printers the job reads, which cannot be deleted while the job lasts. The last member to go,
    // after the last callback.
    UseCount::Use m_contextInUse;

    IRasterJobFactory* m_pRasterJobFactory = nullptr;
    decltype(&TAVRIN_CreateRasterJobFactory) m_pfnCreateRasterJobFactory = nullptr;
    decltype(&TAVRIN_DestroyRasterJobFactory) m_pfnDestroyRasterJobFactory = nullptr;
    CLibrary m_interceptorPlugin;

    std::unique_ptr<DataFormat> dataFormatHolder;
    std::unique_ptr<IPage> pageHolder;
    std::unique_ptr<IJob> jobHolder;
    std::unique_ptr<CommonData> m_pCommonData;
    std::unique_ptr<JobProxy> m_pJobProxy;
    std::unique_ptr<PageProxy> m_pPageProxy;
    std::unique_ptr<RasterDataProxy> m_pRasterDataProxy;

    bool m_bInterceptorMode = false;     // the job's calls go to pRasterJob, and not to the objects above
    JobResultCode m_failure = TAVRIN_OK; // the code of the exception that has cut one of its calls short
};

} // namespace quorel
