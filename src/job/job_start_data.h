// One job start or page start. Its readers are in description/, its validation is in validation/.
#pragma once

#include "job/common_data.h"
#include "job/description/job_element.h"
#include "job/job.h"

#include <memory>

namespace quorel {

// What the description at hand asks for. The printer must support each of these.
struct RequestFlags {
    bool mediaTypeRequested = false;
    bool customMediaTypeRequested = false;
    bool mediaTypeSendCommandRequested = false;
    bool extraPassesRequested = false;
    bool glossEnhancerRequested = false;
    bool printModeEconoModeRequested = false;
    bool inkLevelRequested = false;
    bool extendedPMRequested = false;
    bool bppRequested = false;
    bool speedRequested = false;

    bool cropMarksRequested = false;
    bool cutterRequested = false;
    bool mediaMismatchActionRequested = false;
    bool dualSidePrintingRequested = false;
    bool colorLevelRequested = false;
    bool collateScopeRequested = false;
    bool printingOrderRequested = false;
    bool privacyLevelRequested = false;
    bool privacyPinRequested = false;
    bool maxDetailRequested = false;
    bool econoModeRequested = false;
    bool dryTimeRequested = false;
    bool inkVolumeRequested = false;
    bool cmykSwColorTransformationRequested = false;
    bool jobSourceRequested = false;
    bool tailGatingRequested = false;

    bool mediaDestinationRequested = false;
    bool folderInfoRequested = false;
    bool foldingMethodTypeRequested = false;
    bool foldingMethodRequested = false;
    bool crossfoldingRequested = false;
    bool folderFinishingSettingRequested = false;
    bool fanfoldingLengthRequested = false;
    bool crossfoldingLengthRequested = false;
    bool foldingMarginRequested = false;
    bool folderOutputBinRequested = false;

    bool accountingRequested = false;
    bool mediaManagementRequested = false;
    bool commentsRequested = false;
    bool copiesRequested = false;
    bool unInkLimitedNativeRequested = false;
};

// What lasts is written into the job and its shared state. Whoever started the call cleans up after a refusal.
class JobStartData : public RequestFlags {
public:
    // The request of the kind of the job's print mode, if it has one yet, starts as a copy of that mode.
    JobStartData(IJob& job, CommonData& shared);

    bool has(const Requirement& requirement) const { return pCommonData->has(requirement); }

    // These readers take the document's root.
    void ParseCallbackFunctionInfoFromJobInfo(JobElement root);
    void ParseExtraInfoFromXml(JobElement root);
    void ParseMediaManagementInfoFromXml(JobElement root);
    void ParseFolderNamesAndCommentsFromJobInfo(JobElement root);
    void ParseNumOfCopiesAndJobAdvanceParameterFromJobInfo(JobElement root);
    // Fails, and leaves `ok` alone, when the printer needs a JobUUID and there is no good one.
    JobResultCode ParseAccountingInfoFromXml(JobElement root);

    // Does nothing without an element.
    void ParseMarginLayoutFromXml(JobElement marginType);

    // Chooses the request, and its reader, by the element's type.
    JobResultCode readPrintMode(JobElement printMode, const char* operation);
    void ParseStandardJobInfoXml(JobElement printMode, bool& good);
    void ParseContoneJobInfoXml(JobElement printMode, bool& good);
    void ParseHalftoneJobInfoXml(JobElement printMode, bool& good);
    // For a job without a PrintMode. False when the printer has no default medium to fall back on.
    bool requestBuiltInPrintMode();

    JobResultCode CheckSupportedPrinterModel();
    // Checks the request against the printer and settles what it leaves open. For a new job it then opens the output
    // and starts the driver.
    JobResultCode SearchValidPrintmodes(bool setUpOutput);

    bool ok = true; // until a reader meets a bad value

    // Texts of the document that only the validation can judge; null when not given.
    const char* pMediaSourceText = nullptr;
    const char* pRasterLangText = nullptr;
    const char* pRgbColorModeText = nullptr;
    const char* pRgbColorManagementText = nullptr;
    const char* pPrintAreaModeText = nullptr;
    uint32_t folderFinishingSettingValue = 0;

    const std::unique_ptr<CPrintModeStandard> pStandardRequest;
    const std::unique_ptr<CPrintModeHalftone> pHalftoneRequest;
    const std::unique_ptr<CPrintModeContone> pContoneRequest;
    CPrintMode* pRequestedPrintMode = nullptr; // one of the three

    IJob* const pJob;
    CommonData* const pCommonData;
};

} // namespace quorel
