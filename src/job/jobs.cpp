#include "job/jobs.h"

#include "common/log.h"
#include "common/xml/xml_escape.h"
#include "job/job_info.h"
#include "job/job_memory.h"
#include "job/job_start_data.h"

namespace quorel {
namespace {

constexpr const char* kJobStart = "Jobs::JobStart";
constexpr Refusal kBadJobInfo{TAVRIN_E_INVALID_ARGUMENT, "Invalid parameters. Bad Job Info XML contents"};

// For the printers that have HasFixedJobTitleSupport.
constexpr std::string_view kFixedJobTitle = "PRINTJOB_LFP_0";

const _TRasterLangData* findRasterLang(const _TPrinterModelData& printer, const char* name)
{
    if (name == nullptr) {
        return printer.findDefaultRasterLang();
    }
    const std::optional<TRasterLangID> language = findKeyword(kRasterLangKeywords, name);
    if (!language) {
        QUOREL_LOG(Error, kJobStart, "Bad raster language value");
    }
    return printer.findRasterLang(language.value_or(TRasterLangID::None));
}

} // namespace

JobResultCode Jobs::JobStart(const xmlNode* root, CJobInfo& handle, IConfigInfo& database)
{
    Reset();
    JobStartData request(*this, *handle.m_pCommonData);
    QUOREL_LOG(Verbose, kJobStart, "g_JobStartData Address==>%" PRIxPTR, addressOf(&request));
    m_pJobConfigInfo = &database;

    if (const JobResultCode result = start(JobElement(root), request); result != TAVRIN_OK) {
        CleanUp();
        return result;
    }
    m_pJobProxy->countPage(/*restart=*/true);
    m_pJobProxy->setJobState(JobState::JobStarted);
    return m_pJobProxy->get().outputResult();
}

JobResultCode Jobs::start(JobElement root, JobStartData& request)
{
    if (!root) {
        QUOREL_LOG(Error, kJobStart, "Error parsing pJobInfoXML or TAG_JOBINFOXML_JOBINFO_ROOT element not found");
        return refuse(kJobStart, kBadJobInfo);
    }
    if (const JobResultCode result = choosePrinter(root, request); result != TAVRIN_OK) {
        return result;
    }
    if (const JobResultCode result = readSettings(root, request); result != TAVRIN_OK) {
        return result;
    }
    return request.SearchValidPrintmodes(/*setUpOutput=*/true);
}

JobResultCode Jobs::choosePrinter(JobElement root, JobStartData& request)
{
    m_pJobProxy->setPrinterModel(orEmpty(root.child("PrinterModel").text()));
    request.ParseCallbackFunctionInfoFromJobInfo(root);
    request.pRasterLangText = root.child("RasterLang").text();
    if (const JobResultCode result = request.CheckSupportedPrinterModel(); result != TAVRIN_OK) {
        return result;
    }

    CommonData& shared = *request.pCommonData;
    shared.m_pRasterLangData = findRasterLang(*shared.m_pPrinterModelData, request.pRasterLangText);
    if (shared.m_pRasterLangData == nullptr) {
        return refuse(kJobStart, {TAVRIN_E_RASTER_LANGUAGE, "Raster language not supported"});
    }
    shared.m_printerInfo.size = sizeof(_TPrinterInfo);
    shared.m_printerInfo.capabilities = shared.m_pPrinterModelData->capabilities;
    return TAVRIN_OK;
}

JobResultCode Jobs::readSettings(JobElement root, JobStartData& request)
{
    const JobElement title = root.child("JobTitle");
    if (title.text() != nullptr) {
        m_jobTitle = encodeEntities(title.text());
    } else if (!title && request.has(Capability::HasFixedJobTitleSupport)) {
        m_jobTitle = kFixedJobTitle;
    }

    const JobElement source = root.child("MediaSource");
    const bool autoSelect = !source && request.has(Capability::HasFixedAutoSelectMediaSourceSupport);
    request.pMediaSourceText = autoSelect ? kAutoSelectSourceId.data() : source.text();

    if (const JobElement printMode = root.child("PrintMode")) {
        if (const JobResultCode result = request.readPrintMode(printMode, kJobStart); result != TAVRIN_OK) {
            return result;
        }
    } else if (!request.requestBuiltInPrintMode()) {
        return refuse(kJobStart, {TAVRIN_E_INVALID_ARGUMENT, "Print mode not provided"});
    }

    request.ParseMarginLayoutFromXml(root.child("MarginType"));
    request.ParseExtraInfoFromXml(root);
    if (const JobResultCode result = request.ParseAccountingInfoFromXml(root); result != TAVRIN_OK) {
        return result;
    }
    request.ParseMediaManagementInfoFromXml(root);
    request.ParseFolderNamesAndCommentsFromJobInfo(root);
    request.ParseNumOfCopiesAndJobAdvanceParameterFromJobInfo(root);
    return request.ok ? TAVRIN_OK : refuse(kJobStart, kBadJobInfo);
}

JobResultCode Jobs::JobEnd()
{
    const CommonData& shared = m_pJobProxy->get();
    if (shared.m_jobState != JobState::JobStarted) {
        return refuse("Jobs::JobEnd", kBadCallSequence);
    }
    shared.m_pRasterLang->EndJob();
    CleanUpJobMemory();
    m_pDataDump->Close(); // here, because CleanUp would keep quiet about a callback that throws
    CleanUp();
    m_pJobProxy->setJobState(JobState::NoJob);
    return TAVRIN_OK;
}

JobResultCode Jobs::JobAbort(CJobInfo& handle)
{
    constexpr const char* kOperation = "Jobs::JobAbort";
    const CommonData& shared = m_pJobProxy->get();
    const JobState state = shared.m_jobState;
    if (state == JobState::NoJob) {
        return refuse(kOperation, kBadCallSequence);
    }
    if (!shared.has(Capability::EscapeSequenceNotRequiredToAbortJob)) {
        shared.m_pRasterLang->AbortJob();
    }
    m_pDataDump->Flush();
    m_pDataDump->Disable();

    if (state >= JobState::RasterStarted) {
        const JobResultCode result = handle.dataFormatHolder->RasterEnd();
        QUOREL_LOG(Info, kOperation, "RasterEnd is Called==>%d", result);
    }
    if (state >= JobState::PageStarted) {
        const JobResultCode result = handle.pageHolder->PageEnd(handle);
        QUOREL_LOG(Info, kOperation, "PageEnd is Called==>%d", result);
    }
    const JobResultCode result = JobEnd();
    QUOREL_LOG(Info, kOperation, "JobEnd is Called==>%d", result);
    return TAVRIN_OK;
}

JobResultCode Jobs::JobFlush()
{
    const CommonData& shared = m_pJobProxy->get();
    if (shared.m_jobState == JobState::NoJob) {
        return refuse("Jobs::JobFlush", kBadCallSequence);
    }
    m_pDataDump->Flush();
    return shared.outputResult();
}

JobResultCode Jobs::EmbedPrintPreview(const void* image, uint32_t size)
{
    constexpr const char* kOperation = "Jobs::EmbedPrintPreview";
    const CommonData& shared = m_pJobProxy->get();
    if (shared.m_jobState != JobState::PageStarted) {
        return refuse(kOperation, kBadCallSequence);
    }
    if (!shared.has(Capability::HasFPPrintPreviewSupport)) {
        return refuse(kOperation, {TAVRIN_E_PRINT_PREVIEW, "Front Panel Print Preview feature not supported"});
    }
    shared.m_pRasterLang->EmbedPrintPreview({static_cast<const uint8_t*>(image), size});
    return TAVRIN_OK;
}

bool Jobs::DeletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                            std::unique_ptr<CPrintMode>& contone)
{
    deletePrintModes(standard, halftone, contone);
    return true;
}

bool Jobs::CleanUpJobMemory()
{
    releaseJobConfiguration(m_accounting.jobUuid, "Jobs::CleanUpJobMemory");
    return true;
}

} // namespace quorel
