/*
 * Decides whether the printer can do what a job asks for, and starts the job's output when wanted.
 * SearchValidPrintmodes runs a constant table of checks in order and stops at the first refusal,
 * whose code goes back to the host. An entry either pairs a request flag with what the printer
 * needs for it, or names a step that judges for itself and may also settle values. Steps hand
 * these values on through the request and its CommonData, so later entries can depend on earlier
 * ones. Once the table has passed, startOutput opens the output, makes the driver and starts the
 * job.
 */
#include "job/validation/steps.h"

#include <new>

namespace quorel::validation {
namespace {

// Either a feature with what the printer needs for it, or a step that judges for itself.
class Check {
public:
    using Step = Verdict (*)(JobStartData&);

    // Neither constructor may be explicit, because the braced entries of the table convert to
    // Check implicitly.
    constexpr Check(Step step) : m_step(step) {}
    // Leaves m_step null, by which run tells a feature from a step.
    constexpr Check(bool RequestFlags::*requested, Requirement needs, JobResultCode code, const char* message)
        : m_requested(requested), m_needs(needs), m_refusal{code, message}
    {}

    Verdict run(JobStartData& request) const
    {
        if (m_step != nullptr) {
            return m_step(request);
        }
        // A feature that is not requested passes on any printer; one that is requested passes only
        // if the printer meets the need.
        return refuseUnless(!(request.*m_requested) || request.has(m_needs), m_refusal);
    }

private:
    Step m_step = nullptr;
    // A pointer to a member rather than to a flag, so that one constant table serves whichever
    // request run is given.
    bool RequestFlags::*m_requested = nullptr;
    Requirement m_needs;
    Refusal m_refusal{};
};

// The flag sits in the job's media management data and not in RequestFlags, so a plain table entry
// could not name it.
Verdict checkBowCompensation(JobStartData& request)
{
    return refuseUnless(!request.pJob->m_mediaManagement.bowCompensationGiven ||
                            request.has(Capability::HasMediaManagementBowCompensation),
                        {TAVRIN_E_BOW_COMPENSATION, "Bow Compensation not supported"});
}

// A step of its own for the same reason as the bow compensation. The general media management
// entry stands before both, so its code comes first when the printer lacks that as well.
Verdict checkInterSwathDelayOffset(JobStartData& request)
{
    return refuseUnless(!request.pJob->m_mediaManagement.interSwathDelayOffsetGiven ||
                            request.has(Capability::HasMediaManagementInterSwathDelayOffset),
                        {TAVRIN_E_INTER_SWATH_DELAY_OFFSET, "InterSwathDelayOffset not supported"});
}

Verdict checkContoneCMYKPath(JobStartData& request)
{
    const SettingIndex path = request.pJob->m_contoneCMYKPath;
    // Any value but Regular picks the transform, kNotSet included. The test for kNotSet below is
    // therefore what keeps a job without a path from being refused on a printer that lacks the
    // transform.
    const Flavour needs = path == ContoneCMYKPath::Regular ? Flavour::ContoneCMYKPathRegularSupport
                                                           : Flavour::ContoneCMYKPathCMYKToRGBTransformSupport;
    return refuseUnless(path == kNotSet || request.has(needs),
                        {TAVRIN_E_CONTONE_CMYK_PATH, "ContoneCMYKPath value not supported"});
}

using Flag = RequestFlags;

// Checked in this order: hosts tell refusals apart by the first code.
// clang-format off
constexpr Check kChecks[] = {
    {selectMediaSource},
    {checkMediaType},
    {&Flag::customMediaTypeRequested, Capability::HasCustomMediaTypes,
     TAVRIN_E_CUSTOM_MEDIA_TYPE, "Custom media types not supported"},
    {&Flag::extraPassesRequested, Capability::HasExtraPasses,
     TAVRIN_E_EXTRA_PASSES, "Extra passes not supported"},
    {&Flag::glossEnhancerRequested, Capability::HasGlossEnhancer,
     TAVRIN_E_GLOSS_ENHANCER, "Gloss enhancer not supported"},
    {&Flag::printModeEconoModeRequested, Capability::HasEconoMode,
     TAVRIN_E_ECONO_MODE, "Econo Mode not supported"},
    {settleExtendedPM},
    {&Flag::inkLevelRequested, Capability::HasInkLevel,
     TAVRIN_E_INK_LEVEL, "Ink level not supported"},
    {&Flag::bppRequested, Capability::HasBpp,
     TAVRIN_E_BPP, "BPP not supported"},
    {&Flag::mediaManagementRequested, Capability::HasMediaManagementInfo,
     TAVRIN_E_MEDIA_MANAGEMENT, "Media Management not supported"},
    {checkBowCompensation},
    {checkInterSwathDelayOffset},
    {matchPrintMode},
    {settleMargins},
    {&Flag::cropMarksRequested, Capability::HasCropMarks,
     TAVRIN_E_CROP_MARKS, "CropMarks not supported"},
    {&Flag::cutterRequested, Capability::HasCutter,
     TAVRIN_E_CUTTER, "Cutter not supported"},
    {&Flag::dualSidePrintingRequested, Capability::HasDualSidePrintingSupport,
     TAVRIN_E_DUAL_SIDE_PRINTING, "Dual Side Printing not supported"},
    {&Flag::mediaMismatchActionRequested, Capability::HasMediaMisMatchActionSupport,
     TAVRIN_E_MEDIA_MISMATCH_ACTION, "Media Mismatch Action not supported"},
    {&Flag::mediaDestinationRequested, Capability::HasMediaDestinationSupport,
     TAVRIN_E_MEDIA_DESTINATION, "Media Destination not supported"},
    {&Flag::collateScopeRequested, Capability::HasCollateScopeSupport,
     TAVRIN_E_COLLATE_SCOPE, "Collate Scope not supported"},
    {&Flag::printingOrderRequested, Capability::HasPrintingOrderSupport,
     TAVRIN_E_PRINTING_ORDER, "Printing Order not supported"},
    {&Flag::foldingMethodTypeRequested, Capability::HasFolderSupport,
     TAVRIN_E_FOLDING_METHOD, "Folding Methods not supported"},
    {&Flag::colorLevelRequested, Capability::HasColorLevelSupport,
     TAVRIN_E_COLOR_LEVEL, "Color Level not supported"},
    {&Flag::dryTimeRequested, Capability::HasDryTime,
     TAVRIN_E_DRY_TIME, "Dry time not supported"},
    {&Flag::inkVolumeRequested, Capability::HasInkVolume,
     TAVRIN_E_INK_VOLUME, "Ink volume not supported"},
    {settleRgbColorMode},
    {settleRgbColorManagement},
    {&Flag::cmykSwColorTransformationRequested, Flavour::PJLCMYKSwColorTransformationSupport,
     TAVRIN_E_CMYK_SW_COLOR_TRANSFORMATION, "CMYK software color transformation not supported"},
    {settlePrintAreaMode},
    {&Flag::accountingRequested, Capability::HasAccountingInfo,
     TAVRIN_E_ACCOUNTING, "Accounting information not supported"},
    {&Flag::commentsRequested, Flavour::CommentsSupport,
     TAVRIN_E_COMMENTS, "Comments not supported"},
    {&Flag::jobSourceRequested, Capability::HasJobSourceInfo,
     TAVRIN_E_JOB_SOURCE, "Job source not supported"},
    {&Flag::copiesRequested, Flavour::CopiesSupport,
     TAVRIN_E_COPIES, "Copies not supported"},
    {&Flag::maxDetailRequested, Flavour::UserDefinedMaxDetailSupport,
     TAVRIN_E_USER_DEFINED_MAX_DETAIL, "User Defined MaxDetail not supported"},
    {&Flag::privacyLevelRequested, Capability::HasPrivacyPrintingSupport,
     TAVRIN_E_PRIVACY_LEVEL, "Privacy Level Info not supported"},
    {&Flag::privacyPinRequested, Capability::HasPrivacyPrintingSupport,
     TAVRIN_E_PRIVACY_PIN, "Privacy Level Pin Info not supported"},
    {&Flag::econoModeRequested, Flavour::UserDefinedEconomodeSupport,
     TAVRIN_E_USER_DEFINED_ECONO_MODE, "User Defined Economdoe not supported"},
    {&Flag::mediaTypeSendCommandRequested, Capability::HasMediaTypeSendCommandSelection,
     TAVRIN_E_MEDIA_TYPE_SEND_COMMAND, "Media type send command not supported"},
    {&Flag::unInkLimitedNativeRequested, Flavour::UnInkLimitedNativeSupport,
     TAVRIN_E_UN_INK_LIMITED_NATIVE, "Advanced setting UnInkLimitedNative not supported"},
    {&Flag::tailGatingRequested, Capability::HasTailGateFeatureSupport,
     TAVRIN_E_TAIL_GATING, "Tail Gate Feature is not supported"},
    {checkContoneCMYKPath},
};
// clang-format on

JobResultCode startOutput(IJob& job, CommonData& shared)
{
    // Must come first, because the driver is built on the data dump and dereferences m_pDataDump
    // below.
    if (!job.openOutput()) {
        return refuse(kOperation, {TAVRIN_E_NO_RESOURCES, "Unable to open datadump"});
    }
    try {
        shared.m_pRasterLang =
            makeRasterLang(shared.m_pRasterLangData->id, *job.m_pDataDump, *shared.m_pPrinterModelData);
    } catch (const std::bad_alloc&) {
        return refuse(kOperation, {TAVRIN_E_NO_RESOURCES, "Unable to allocate memory for m_pRasterLang"});
    }
    // Needs the driver in place. If it fails, the driver stays in m_pRasterLang, as nothing here
    // takes it out again.
    if (!shared.m_pRasterLang->StartJob(job.m_jobTitle)) {
        return refuse(kOperation, {TAVRIN_E_FAILED, "m_pRasterLang->StartJob failed"});
    }
    return TAVRIN_OK;
}

} // namespace
} // namespace quorel::validation

namespace quorel {

// Without setUpOutput the same checks run and settle the same values, but no output is opened and
// no driver is made. Values settled before a refusal stay in the request and the shared data.
JobResultCode JobStartData::SearchValidPrintmodes(bool setUpOutput)
{
    // Moving an entry can break more than the order of codes. The media source must be selected
    // before the margins and the print area are settled, since both read it; the default extended
    // PM must be filled in before the print mode is matched; and the colour mode must be settled
    // before the colour management, which tests it.
    for (const validation::Check& check : validation::kChecks) {
        // A verdict converts to true when it holds a refusal; an empty one means that the check
        // passed.
        if (const validation::Verdict refusal = check.run(*this)) {
            return refuse(validation::kOperation, *refusal);
        }
    }
    return setUpOutput ? validation::startOutput(*pJob, *pCommonData) : TAVRIN_OK;
}

} // namespace quorel
