#include "job/plugin/raster_job_factory.h"

#include "job/jobs.h"
#include "job/page.h"
#include "job/plugin/raster_job.h"
#include "job/proxies.h"
#include "job/rows.h"
#include "job/try_make.h"

namespace quorel {

interceptor::IRasterJob* CRasterJobFactory::CreateRasterJob(const char* /*jobInfo*/)
{
    return tryMake<CRasterJob>().release();
}

interceptor::IJob* CRasterJobFactory::CreateJob(int printModeType)
{
    switch (static_cast<TPrintModeType>(printModeType)) {
    case TPrintModeType::Standard:
        return tryMake<StandardJob>().release();
    case TPrintModeType::Contone:
        return tryMake<ContoneJob>().release();
    case TPrintModeType::Halftone:
        return tryMake<HalftoneJob>().release();
    default:
        return nullptr;
    }
}

interceptor::IPage* CRasterJobFactory::CreatePage()
{
    return tryMake<Page>().release();
}

interceptor::DataFormat* CRasterJobFactory::CreateDataFormat()
{
    return tryMake<ROWS>().release();
}

interceptor::CommonData* CRasterJobFactory::CreateCommonData()
{
    return tryMake<CommonData>().release();
}

interceptor::JobProxy* CRasterJobFactory::CreateJobProxy()
{
    return tryMake<JobProxy>().release();
}

interceptor::PageProxy* CRasterJobFactory::CreatePageProxy()
{
    return tryMake<PageProxy>().release();
}

interceptor::RasterDataProxy* CRasterJobFactory::CreateRasterDataProxy()
{
    return tryMake<RasterDataProxy>().release();
}

interceptor::IRasterJobFactory* TAVRIN_CALL CreateInternalRasterJobFactory(const char* /*jobInfo*/)
{
    return tryMake<CRasterJobFactory>().release();
}

void TAVRIN_CALL DestroyInternalRasterJobFactory(interceptor::IRasterJobFactory* factory)
{
    delete factory;
}

} // namespace quorel
