// The interface of an interceptor plug-in: a module that a job description names, and that takes the job's calls in
// the library's place.
//
//     <InterceptorPlugin fullPath="/opt/plugins/libnesting.so"/>
//
// The module exports the two functions at the end of this file and needs nothing but these headers. It stays loaded
// from the job's start to its end or abort. It may print by starting a job of its own through quorel.h, from a
// description without the InterceptorPlugin element. The order of the virtual operations is fixed.
#ifndef QUOREL_INTERCEPTOR_H
#define QUOREL_INTERCEPTOR_H

#include <quorel/quorel.h>

#include <cstdint>

namespace quorel::interceptor {

using JobResultCode = ApiResultCode;

// The library's own objects of a job. All that a plug-in can do with one is delete it.
// clang-format off
class IJob            { public: virtual ~IJob() = default; };
class IPage           { public: virtual ~IPage() = default; };
class DataFormat      { public: virtual ~DataFormat() = default; };
class CommonData      { public: virtual ~CommonData() = default; };
class JobProxy        { public: virtual ~JobProxy() = default; };
class PageProxy       { public: virtual ~PageProxy() = default; };
class RasterDataProxy { public: virtual ~RasterDataProxy() = default; };
// clang-format on

// Each operation receives the arguments of the exported function of its name, and its result goes to the host.
class IRasterJob {
public:
    virtual ~IRasterJob() = default;

    // One of the two is called: the second when the host gave a context. Any result but TAVRIN_OK and
    // TAVRIN_W_OUTPUT_FAILED ends the job.
    virtual JobResultCode JobStart(const char* pJobInfoXML) = 0;
    virtual JobResultCode JobStart_Context(const char* pJobInfoXML, ContextHandle context) = 0;

    virtual JobResultCode PageStart(const char* pPageInfoXML) = 0;
    virtual JobResultCode RasterStart(const char* pRasterFormatXML, const char* pPaletteXML, uint32_t offX,
                                      uint32_t offY, uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY) = 0;
    virtual JobResultCode RasterRow(const void* pRowData) = 0;
    virtual JobResultCode RasterEnd() = 0;
    virtual JobResultCode PageEnd() = 0;
    virtual JobResultCode JobEnd() = 0;
    virtual JobResultCode JobAbort() = 0;
    virtual JobResultCode JobFlush() = 0;

    // The library calls none of these four on a plug-in.
    virtual JobResultCode Reserved(int value) = 0;
    virtual JobResultCode EmbedPrintPreview(const void* pImage, uint32_t size) = 0;
    virtual bool IsValid() = 0;
    virtual bool CleanUpJobMemory() = 0;
};

// Of the create operations the library calls only CreateRasterJob; the others may return null. When a job is
// aborted it calls every destroy operation, with its own objects: each must delete what it is given.
class IRasterJobFactory {
public:
    virtual ~IRasterJobFactory() = default;

    // Null when memory runs out.
    virtual IRasterJob* CreateRasterJob(const char* pJobInfoXML) = 0;
    virtual void DestroyRasterJob(IRasterJob* pRasterJob) = 0;
    // 0 standard, 1 contone, 2 halftone.
    virtual IJob* CreateJob(int printModeType) = 0;
    virtual void DestroyJob(IJob* pJob) = 0;
    virtual IPage* CreatePage() = 0;
    virtual void DestroyPage(IPage* pPage) = 0;
    virtual DataFormat* CreateDataFormat() = 0;
    virtual void DestroyDataFormat(DataFormat* pDataFormat) = 0;
    virtual CommonData* CreateCommonData() = 0;
    virtual void DestroyCommonData(CommonData* pCommonData) = 0;
    virtual JobProxy* CreateJobProxy() = 0;
    virtual void DestroyJobProxy(JobProxy* pJobProxy) = 0;
    virtual PageProxy* CreatePageProxy() = 0;
    virtual void DestroyPageProxy(PageProxy* pPageProxy) = 0;
    virtual RasterDataProxy* CreateRasterDataProxy() = 0;
    virtual void DestroyRasterDataProxy(RasterDataProxy* pRasterDataProxy) = 0;
};

} // namespace quorel::interceptor

// What the plug-in exports. The text is the job description, indented anew; it is valid during the call only.
extern "C" {
TAVRIN_API quorel::interceptor::IRasterJobFactory* TAVRIN_CALL TAVRIN_CreateRasterJobFactory(const char* pJobInfoXML);
TAVRIN_API void TAVRIN_CALL TAVRIN_DestroyRasterJobFactory(quorel::interceptor::IRasterJobFactory* pFactory);
}

#endif
