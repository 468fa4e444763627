/*
 * Writes the groups of PJL lines that several drivers share, each function putting out one group
 * in a fixed order. The functions keep no state: the caller passes its context and settings, and
 * decides the order of the groups. Plain values mostly go to the context whether set or not, while
 * records behind pointers are tested here, because they are dereferenced for the call.
 */
#include "pdls/drivers/pjl_header.h"

#include "config/model/printer_model.h"

namespace quorel::pjl_header {

void sendJobLine(CPJLContext& pjl, const PageLayout& config, std::string_view title)
{
    // The line goes out either way. With the flag, even an empty title is passed as a title;
    // nullopt is kept for printers without it.
    const bool named = config.m_flags.has(DriverFlag::SendJobTitleInPJLStartOfJob);
    pjl.SendJobStart(named ? std::optional(title) : std::nullopt);
}

void sendJobName(CPJLContext& pjl, std::string_view title)
{
    constexpr SettingIndex kUtf8 = 0;
    // The code set comes first, so that the printer knows how to read the bytes of the name.
    pjl.SendStringCodeSet(kUtf8);
    pjl.SendJobName(title);
}

void sendJobRecords(CPJLContext& pjl, const IRasterLang::_IRasterLangConfig& config)
{
    if (config.m_pComments != nullptr) {
        for (const std::string& comment : *config.m_pComments) {
            pjl.SendComment(comment);
        }
    }
    if (config.m_flags.has(DriverFlag::PJLTimestampSupport)) {
        pjl.SendTimestamp();
    }
    if (config.m_pAccounting != nullptr) {
        pjl.SendJobAttributes(*config.m_pAccounting);
    }
    if (config.m_pMediaManagement != nullptr) {
        pjl.SendMediaAttributes(*config.m_pMediaManagement);
    }
}

void setPrintMode(CPJLContext& pjl, const PjlPageConfig& config, const _TPrinterModelData& printer)
{
    pjl.SetColorSpace(config.m_colorSpace);
    pjl.SetRenderIntent(config.m_renderIntent);
    pjl.SetRet(config.m_ret);
    // Only one of the two setters is called, so the job's choice and the print mode's text never
    // meet in one header.
    if (config.m_maxDetail == kNotSet) {
        pjl.SetMaxDetailText(config.m_maxDetailText);
    } else {
        pjl.SetMaxDetail(config.m_maxDetail);
    }
    pjl.SetExtraPasses(config.m_extraPasses);
    pjl.SetGlossEnhancer(config.m_glossEnhancer);
    // The text is the same in both branches; the printer's capability only picks the setting that
    // carries it.
    if (printer.has(Capability::HasEconoModePJLSupport)) {
        pjl.SetEconoModeText(config.m_econoModeText);
    } else {
        pjl.SetEconoFast(config.m_econoModeText);
    }
    pjl.SetUnidirectional(config.m_unidirectional);
    pjl.SetExtendedPM(config.m_extendedPM);
}

void setMargins(CPJLContext& pjl, const PjlPageConfig& config)
{
    pjl.SetMargins(config.m_marginType);
    // The borderless method goes out for NoMargins alone, and the layout for the named margins. A
    // margin type that is not set still sends the layout.
    switch (config.m_marginType) {
    case MarginType::NoMargins:
        pjl.SetBorderlessMethod(config.m_borderlessMethod);
        break;
    case MarginType::Small:
    case MarginType::Normal:
    case MarginType::Extended:
    case kNotSet:
        pjl.SetMarginLayout(config.m_marginLayout);
        break;
    default: // user-defined margins need no layout
        break;
    }
    // This does not depend on the switch, so a user-defined margin type can send its values too.
    // The calls take no arguments: the numbers come from the layout the context was given at
    // StartPage, which must have run before.
    if (config.m_flags.has(DriverFlag::PJLMarginValuesSupport)) {
        pjl.SetLeftMargin();
        pjl.SetTopMargin();
        pjl.SetRightMargin();
        pjl.SetBottomMargin();
    }
}

void setMediaHandling(CPJLContext& pjl, const PjlPageConfig& config)
{
    pjl.SetMismatchAction(config.m_mediaMismatchAction);
    pjl.SetMediaDestination(config.m_mediaDestination);
    pjl.SetFoldingMethodType(config.m_foldingMethodType);
    pjl.SetFoldingMethodEnum(config.m_foldingMethod);
    pjl.SetDualSide(config.m_dualSidePrinting);
    pjl.SetFoldingCrossFold(config.m_crossfolding);
    if (config.m_pFoldingLengths != nullptr) {
        pjl.SetFoldingLengths(*config.m_pFoldingLengths);
    }
}

void setFolderOutput(CPJLContext& pjl, const PjlPageConfig& config)
{
    // A finishing setting of 0 is held back here, but an output bin of 0 is passed on.
    if (config.m_folderFinishingSetting != 0) {
        pjl.SetFolderFinishingSettings(config.m_folderFinishingSetting);
    }
    pjl.SetFolderOutputBin(config.m_folderOutputBin);
}

void setColorLevels(CPJLContext& pjl, const PjlPageConfig& config)
{
    if (config.m_pColorLevels != nullptr) {
        pjl.SetColorLevels(*config.m_pColorLevels);
    }
}

void setMediaId(CPJLContext& pjl, const PjlPageConfig& config)
{
    constexpr std::string_view kAnyMedia = "0";
    // A match for any media replaces the job's own id with "0". The view points into the literal
    // or into config, so nothing is copied here.
    const std::string_view id = config.m_anyMediaType ? kAnyMedia : config.m_mediaId;
    if (config.m_mediaIdNoBlank) {
        pjl.SetMediaIdNoBlank(id);
    } else {
        pjl.SetMediaId(id);
    }
}

void setCmykTransform(CPJLContext& pjl, const PjlPageConfig& config)
{
    pjl.SetSwColorTransform(config.m_cmykSwColorTransformation);
    pjl.SetCmykCmyFactor(config.m_cmykCmyFactor);
    pjl.SetCmykKFactor(config.m_cmykKFactor);
}

void setSourceAndPrivacy(CPJLContext& pjl, const PjlPageConfig& config)
{
    pjl.SetJobSource(config.m_jobSource);
    pjl.SetPrivacyLevel(config.m_privacyLevel);
    pjl.SetPrivacyPin(config.m_privacyPin);
}

} // namespace quorel::pjl_header
