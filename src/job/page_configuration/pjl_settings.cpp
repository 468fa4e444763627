// The settings of the two drivers that open a page with PJL SET lines.
#include "job/page_configuration/filler.h"

namespace quorel {
namespace {

constexpr OptionRow<PjlPageConfig> kPjlOptions[] = {
    {&PjlPageConfig::m_renderMode, &JobOptions::m_rgbColorMode, {}},
    {&PjlPageConfig::m_marginsPolicy, &JobOptions::m_marginsPolicy, {}},
    {&PjlPageConfig::m_mediaDestination, &JobOptions::m_mediaDestination, Capability::HasMediaDestinationSupport},
    {&PjlPageConfig::m_foldingMethodType, &JobOptions::m_foldingMethodType, Capability::HasFolderSupport},
    {&PjlPageConfig::m_foldingMethod, &JobOptions::m_foldingMethod, Capability::HasFolderSupport},
    {&PjlPageConfig::m_crossfolding, &JobOptions::m_crossfolding, Capability::HasFolderSupport},
    {&PjlPageConfig::m_cutter, &JobOptions::m_cutter, Capability::HasCutter},
    {&PjlPageConfig::m_maxDetail, &JobOptions::m_maxDetail, Flavour::UserDefinedMaxDetailSupport},
    {&PjlPageConfig::m_econoMode, &JobOptions::m_econoMode, Flavour::UserDefinedEconomodeSupport},
    {&PjlPageConfig::m_mediaMismatchAction, &JobOptions::m_mediaMismatchAction,
     Capability::HasMediaMisMatchActionSupport},
    {&PjlPageConfig::m_dualSidePrinting, &JobOptions::m_dualSidePrinting, Capability::HasDualSidePrintingSupport},
    {&PjlPageConfig::m_cmykSwColorTransformation, &JobOptions::m_cmykSwColorTransformation,
     Flavour::PJLCMYKSwColorTransformationSupport},
    {&PjlPageConfig::m_jobSource, &JobOptions::m_jobSource, Capability::HasJobSourceInfo},
    {&PjlPageConfig::m_privacyLevel, &JobOptions::m_privacyLevel, Capability::HasPrivacyPrintingSupport},
};

} // namespace

void PageConfigFiller::fillPjl(PjlPageConfig& config) const
{
    copyOptions(kPjlOptions, config);
    fillMarginLayout(config);
    fillColour(config);
    config.m_copies = copies();
    config.m_anyMediaType = m_shared.m_anyMediaTypeMatched;
    config.m_mediaId = mediaId();

    config.m_maxDetailText = m_mode.pjlMaxDetailCommandValue;
    config.m_ret = m_mode.pjlRETCommandValue;
    config.m_extraPasses = m_mode.pjlExtraPassesCommandValue;
    config.m_glossEnhancer = m_mode.pjlGlossEnhancerCommandValue;
    config.m_econoModeText = m_mode.pjlEconoModeCommandValue;
    config.m_unidirectional = m_mode.pjlUnidirectionalCommandValue;
    config.m_extendedPM = m_mode.pjlExtendedPMCommandValue;

    if (m_shared.m_printAreaMode == PrintArea::InkedArea || speaks(Flavour::PrintAreaModeCommandSupport)) {
        config.m_printArea = m_shared.m_printAreaMode;
    }
    if (speaks(Flavour::PJLMediaSourceSupport)) {
        config.m_mediaSource = m_shared.m_pMediaSource->pjlMediaSourceCommandValue;
    }
    if (m_shared.has(Capability::HasFolderSupport)) {
        config.m_folderFinishingSetting = m_job.m_folderFinishingSetting;
        config.m_folderOutputBin = m_job.m_folderOutputBin;
    }
    if (m_shared.has(Capability::HasPrivacyPrintingSupport)) {
        config.m_privacyPin = m_job.m_privacyPin;
    }
}

void PageConfigFiller::fillMarginLayout(PjlPageConfig& config) const
{
    switch (m_shared.m_marginLayoutMethod) {
    case MarginLayoutMethod::Absent:
        break;
    case MarginLayoutMethod::Excluded:
        config.m_marginLayout = speaks(Flavour::MarginLayoutCommandSupport) ? MarginLayout::Standard : kNotSet;
        break;
    case MarginLayoutMethod::Included:
        config.m_marginLayout = MarginLayout::ClipInside;
        break;
    case MarginLayoutMethod::OverSize:
        config.m_marginLayout = MarginLayout::OverSize;
        break;
    case MarginLayoutMethod::Autofit:
        config.m_borderlessMethod = BorderlessMethod::Autofit;
        break;
    case MarginLayoutMethod::Crop:
        config.m_borderlessMethod = BorderlessMethod::Crop;
        break;
    }
}

void PageConfigFiller::fillColour(PjlPageConfig& config) const
{
    config.m_pColorLevels = ifSupported(Capability::HasColorLevelSupport, m_job.m_colorLevel);
    if (m_job.m_contoneCMYKPath == ContoneCMYKPath::CMYKToRGBTransform) {
        config.m_cmykCmyFactor = m_job.m_cmyFactor != kNotSet ? m_job.m_cmyFactor : kCommandNotSet;
        config.m_cmykKFactor = m_job.m_kFactor != kNotSet ? m_job.m_kFactor : kCommandNotSet;
    }
    if (!speaks(Flavour::PJLColorSpaceSupport)) {
        return;
    }
    if (m_job.m_rgbColorMode >= RenderMode::GrayscaleComposite && m_job.m_rgbColorMode <= RenderMode::BlackAndWhite) {
        config.m_colorSpace = ColorSpace::SRGB;
    } else if (m_job.m_unInkLimitedNative == OnOff::On) {
        config.m_colorSpace = ColorSpace::UnInkLimitedNative;
    } else {
        config.m_colorSpace = m_job.m_rgbColorManagement;
    }
    if (config.m_colorSpace == ColorSpace::SRGB) {
        config.m_renderIntent = RenderIntent::Perceptual;
    }
}

std::string PageConfigFiller::mediaId() const
{
    const std::string& genericId = m_mode.mediaTypeId.empty() ? m_mode.mediaTypeUniqueId : m_mode.mediaTypeId;
    if (m_shared.has(Capability::HasGenericMediaSupport) && !genericId.empty()) {
        return genericId;
    }
    if (!sendsMediaType()) {
        return {};
    }
    return m_job.m_customMediaTypeName.empty() ? m_mode.pjlMediaTypeIndexCommandValue : m_job.m_customMediaTypeName;
}

} // namespace quorel
