#include "job/page.h"

#include "common/log.h"
#include "job/job_info.h"
#include "job/job_start_data.h"
#include "job/page_configuration/driver_records.h"

#include <algorithm>
#include <utility>

namespace quorel {
namespace {

constexpr const char* kPageStart = "Page::PageStart";
constexpr Refusal kBadPageInfo{TAVRIN_E_INVALID_ARGUMENT,
                               "Invalid parameters. Bad Page Info XML contents or page width/height is 0"};

// Puts a record back as it was, on every way out that has not said to keep it.
template <typename Record>
class Tentative {
public:
    explicit Tentative(Record& record) : m_record(record), m_former(record) {}
    Tentative(const Tentative&) = delete;
    Tentative& operator=(const Tentative&) = delete;
    ~Tentative()
    {
        if (!m_kept) {
            m_record = std::move(m_former);
        }
    }

    void keep() { m_kept = true; }

private:
    Record& m_record;
    Record m_former;
    bool m_kept = false;
};

void readPageSize(JobElement root, PageSettings& settings)
{
    if (const char* width = root.child("Width").text()) {
        settings.m_pageWidth = parseDecimal(width);
    }
    // An empty Height keeps the last one, like an empty or absent Width; an absent one is unknown.
    if (const JobElement height = root.child("Height"); !height || height.text() != nullptr) {
        settings.m_pageHeight = parseDecimal(orEmpty(height.text()));
    }
}

JobResultCode readAndValidateSettings(JobElement root, JobElement printMode, JobStartData& request)
{
    request.pMediaSourceText = root.child("MediaSource").text();
    if (const JobResultCode result = request.readPrintMode(printMode, kPageStart); result != TAVRIN_OK) {
        return result;
    }
    request.ParseMarginLayoutFromXml(root.child("MarginType"));
    request.ParseExtraInfoFromXml(root);
    request.ParseMediaManagementInfoFromXml(root);
    request.ParseNumOfCopiesAndJobAdvanceParameterFromJobInfo(root);
    if (const JobResultCode result = request.CheckSupportedPrinterModel(); result != TAVRIN_OK) {
        return result;
    }
    return request.SearchValidPrintmodes(/*setUpOutput=*/false);
}

uint32_t resolutionOf(const CPrintMode& mode)
{
    const auto* halftone = dynamic_cast<const CPrintModeHalftone*>(&mode);
    return std::max(mode.printerResolution, halftone != nullptr ? halftone->VertResolution : 0);
}

void setPrintableArea(PageSettings& page)
{
    page.m_printableWidth = page.m_pageWidth;
    page.m_printableHeight = page.m_pageHeight;
    if (page.m_marginType != MarginType::NoMargins) {
        page.m_printableWidth -= int64_t{page.m_marginLeft} + page.m_marginRight;
        page.m_printableHeight -= int64_t{page.m_marginTop} + page.m_marginBottom;
    } else if (page.m_marginLayoutMethod == MarginLayoutMethod::Crop) {
        page.m_printableWidth += page.m_oversprayLeft + page.m_oversprayRight;
        page.m_printableHeight += page.m_oversprayTop + page.m_oversprayBottom;
    }
    if (page.m_pageHeight == 0) {
        page.m_printableHeight = 0;
    }
}

bool canBePrinted(const CommonData& shared)
{
    if (shared.isIndustrial()) {
        // The page size is in pixels and the margins are not, so the printable area says nothing.
        return shared.m_pPrintMode->printerResolution != 0;
    }
    return shared.m_resolution != 0 && shared.m_printableWidth > 0 &&
           (shared.m_pageHeight == 0 || shared.m_printableHeight > 0);
}

} // namespace

JobResultCode Page::PageStart(const char* pageInfo, CJobInfo& handle)
{
    const CommonData& shared = m_pPageProxy->get();
    m_pPageProxy->countPage(/*restart=*/false);
    if (shared.m_jobState != JobState::JobStarted) {
        return refuse(kPageStart, kBadCallSequence);
    }

    IJob& job = *handle.jobHolder;
    Tentative options(job.options());
    Tentative settings(m_pPageProxy->settings());
    if (const JobResultCode result = readPageInfo(pageInfo, handle); result != TAVRIN_OK) {
        return result;
    }
    if (const JobResultCode result = layOutPage(); result != TAVRIN_OK) {
        return result;
    }
    m_pPageProxy->countRasterBlock(/*restart=*/true);
    m_pPageProxy->setRasterY(0);

    const auto config = makePageConfig(shared.m_pRasterLangData->id);
    job.FillRasterLangConfig(*config);
    if (!shared.m_pRasterLang->StartPage(*config)) {
        return refuse(kPageStart, {TAVRIN_E_FAILED, "m_pRasterLang->StartPage failed"});
    }

    options.keep();
    settings.keep();
    if (m_firstPageWidth == 0) {
        m_firstPageWidth = shared.m_pageWidth;
        m_firstPageHeight = shared.m_pageHeight;
    }
    m_pPageProxy->setJobState(JobState::PageStarted);
    return shared.outputResult();
}

// Anything but TAVRIN_OK keeps the page from starting, the warning about failed output too.
JobResultCode Page::readPageInfo(const char* pageInfo, CJobInfo& handle)
{
    const CommonData& shared = m_pPageProxy->get();
    const XmlDocument document = parseJobDocument(pageInfo, kPageStart);
    const JobElement root(document.root());
    if (!root) {
        QUOREL_LOG(Error, kPageStart, "Error parsing pPageInfoXML or TAG_PAGEINFOXML_PAGEINFO_ROOT element not found");
        const JobResultCode output = shared.outputResult();
        return output != TAVRIN_OK ? output : refuse(kPageStart, kBadPageInfo);
    }

    readPageSize(root, m_pPageProxy->settings());
    const JobElement printMode = root.child("PrintMode");
    if (!printMode) {
        QUOREL_LOG(Info, kPageStart, "Print modes are not provided. It might be due to page-wise setting feature");
        return TAVRIN_OK;
    }
    JobStartData request(*handle.jobHolder, *handle.m_pCommonData);
    const JobResultCode result = readAndValidateSettings(root, printMode, request);
    return result != TAVRIN_OK ? result : shared.outputResult();
}

JobResultCode Page::layOutPage()
{
    const CommonData& shared = m_pPageProxy->get();
    if (shared.m_pageWidth <= 0 || shared.m_pageHeight < 0 ||
        (shared.m_pageHeight == 0 && !shared.has(Flavour::UnknownPageHeightSupport))) {
        return refuse(kPageStart, kBadPageInfo);
    }
    const bool differsFromFirst =
        m_firstPageWidth != 0 && (shared.m_pageWidth != m_firstPageWidth || shared.m_pageHeight != m_firstPageHeight);
    if (differsFromFirst && !shared.has(Flavour::DifferentPageDimensionsSupport)) {
        QUOREL_LOG(Error, kPageStart, "Different page dimensions not supported (Page: %u [1-N])", shared.m_pageCount);
        return TAVRIN_E_DIFFERENT_PAGE_DIMENSIONS;
    }

    PageSettings& settings = m_pPageProxy->settings();
    settings.m_resolution = resolutionOf(*settings.m_pPrintMode);
    setPrintableArea(settings);
    return canBePrinted(shared) ? TAVRIN_OK : refuse(kPageStart, kBadPageInfo);
}

JobResultCode Page::PageEnd(CJobInfo& handle)
{
    const CommonData& shared = m_pPageProxy->get();
    if (shared.m_jobState != JobState::PageStarted) {
        return refuse("Page::PageEnd", kBadCallSequence);
    }
    if (const JobResultCode result = handle.dataFormatHolder->CloseRasterBlock(/*lastOfPage=*/true);
        !isSuccess(result)) {
        return result;
    }
    shared.m_pRasterLang->EndPage();
    m_pPageProxy->setJobState(JobState::JobStarted);
    return shared.outputResult();
}

} // namespace quorel
