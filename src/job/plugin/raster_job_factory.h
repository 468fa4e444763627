#pragma once

#include <quorel/interceptor.h>

namespace quorel {

// The factory of a job that names no plug-in. Every create operation returns null when memory runs out.
class CRasterJobFactory final : public interceptor::IRasterJobFactory {
public:
    interceptor::IRasterJob* CreateRasterJob(const char* jobInfo) override;
    interceptor::IJob* CreateJob(int printModeType) override;
    interceptor::IPage* CreatePage() override;
    interceptor::DataFormat* CreateDataFormat() override;
    interceptor::CommonData* CreateCommonData() override;
    interceptor::JobProxy* CreateJobProxy() override;
    interceptor::PageProxy* CreatePageProxy() override;
    interceptor::RasterDataProxy* CreateRasterDataProxy() override;

    void DestroyRasterJob(interceptor::IRasterJob* rasterJob) override { delete rasterJob; }
    void DestroyJob(interceptor::IJob* job) override { delete job; }
    void DestroyPage(interceptor::IPage* page) override { delete page; }
    void DestroyDataFormat(interceptor::DataFormat* dataFormat) override { delete dataFormat; }
    void DestroyCommonData(interceptor::CommonData* shared) override { delete shared; }
    void DestroyJobProxy(interceptor::JobProxy* proxy) override { delete proxy; }
    void DestroyPageProxy(interceptor::PageProxy* proxy) override { delete proxy; }
    void DestroyRasterDataProxy(interceptor::RasterDataProxy* proxy) override { delete proxy; }
};

// These two stand in for a plug-in's entry points.
interceptor::IRasterJobFactory* TAVRIN_CALL CreateInternalRasterJobFactory(const char* jobInfo);
void TAVRIN_CALL DestroyInternalRasterJobFactory(interceptor::IRasterJobFactory* factory);

} // namespace quorel
