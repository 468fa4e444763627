// Turns the job's settled state into what its driver is told at a page start.
#include "job/page_configuration.h"

#include "config/model/length.h"
#include "job/jobs.h"
#include "job/plugin/plugin_path.h"
#include "job/proxies.h"
#include "pdls/drivers/page_config.h"

namespace quorel {
namespace {

using PageConfig = IRasterLang::_IRasterLangConfig;
using VltraConfig = _TPCL3GUIVltraRasterLangConfig;
using GlmrConfig = _TPCL3GUIGlmrRasterLangConfig;
using Hpgl2Config = _THPGL2VltraRasterLangConfig;
using OstrelConfig = _TOstrelRasterLangConfig;

enum Driver : unsigned { Vltra = 1, Glmr = 2, Hpgl2 = 4, Ostrel = 8 };

struct FlagRow {
    Flavour flavour;
    DriverFlag flag;
    unsigned drivers;
};

constexpr FlagRow kFlagRows[] = {
    {Flavour::ResetBeforeUEL, DriverFlag::ResetBeforeUEL, Vltra},
    {Flavour::FormFeedEndPage, DriverFlag::FormFeedEndPage, Vltra},
    {Flavour::NoPJLBetweenPages, DriverFlag::NoPJLBetweenPages, Vltra},
    {Flavour::PCLSourceRasterWidth, DriverFlag::PCLSourceRasterWidth, Vltra},
    {Flavour::PCLCancelDriverwareSupport, DriverFlag::PCLCancelDriverwareSupport, Vltra | Ostrel},
    {Flavour::PCLMoveCAPHorizContoneSupport, DriverFlag::PCLMoveCAPHorizContoneSupport, Vltra | Glmr},
    {Flavour::PCLMoveCAPHorizHalftoneSupport, DriverFlag::PCLMoveCAPHorizHalftoneSupport, Vltra | Glmr},
    {Flavour::PJLMarginValuesSupport, DriverFlag::PJLMarginValuesSupport, Vltra | Hpgl2},
    {Flavour::PJLTimestampSupport, DriverFlag::PJLTimestampSupport, Vltra | Glmr | Hpgl2},
    {Flavour::PCLPMLBornOnDaySupport, DriverFlag::PCLPMLBornOnDaySupport, Glmr},
    {Flavour::OneRasterBlockPerPage, DriverFlag::OneRasterBlockPerPage, Vltra | Glmr | Hpgl2},
    {Flavour::CRD3InsteadOfCRD2, DriverFlag::CRD3InsteadOfCRD2, Vltra},
    {Flavour::SendJobTitleInPJLStartOfJob, DriverFlag::SendJobTitleInPJLStartOfJob, Vltra | Glmr | Hpgl2},
};

// An option that reaches the driver only on a printer that has what it needs.
template <typename Config>
struct OptionRow {
    SettingIndex Config::*to;
    SettingIndex JobOptions::*from;
    Requirement needs;
};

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

constexpr OptionRow<VltraConfig> kVltraOptions[] = {
    {&VltraConfig::m_cropMarks, &JobOptions::m_cropMarks, Capability::HasCropMarks},
    {&VltraConfig::m_collateScope, &JobOptions::m_collateScope, Capability::HasCollateScopeSupport},
    {&VltraConfig::m_printingOrder, &JobOptions::m_printingOrder, Capability::HasPrintingOrderSupport},
    {&VltraConfig::m_tailGating, &JobOptions::m_tailGatingRequest, Capability::HasTailGateFeatureSupport},
};

// The printer's step, counted from 0, that a percentage falls into.
constexpr int32_t stepOf(int32_t percentage, int32_t steps)
{
    return percentage * steps / 101;
}

// Fills a new record, in which every field starts as "not given".
class PageConfigFiller {
public:
    PageConfigFiller(const JobOptions& job, const CommonData& shared)
        : m_job(job), m_shared(shared), m_mode(*shared.m_pPrintMode), m_flavour(shared.flavour())
    {}

    void fill(VltraConfig& config) const;
    void fill(GlmrConfig& config) const;
    void fill(Hpgl2Config& config) const;
    void fill(OstrelConfig& config) const;

private:
    void fillCommon(PageConfig& config, Driver driver) const;
    void fillLengths(PageConfig& config, uint32_t unitsPerInch) const;
    void fillPjl(PjlPageConfig& config) const;
    void fillMarginLayout(PjlPageConfig& config) const;
    void fillColour(PjlPageConfig& config) const;
    void fillVltraPageSize(VltraConfig& config) const;

    template <typename Config, size_t Count>
    void copyOptions(const OptionRow<Config> (&rows)[Count], Config& config) const
    {
        for (const OptionRow<Config>& row : rows) {
            config.*row.to = m_shared.has(row.needs) ? m_job.*row.from : kNotSet;
        }
    }

    template <typename Record>
    const Record* ifSupported(const Requirement& needs, const Record& record) const
    {
        return m_shared.has(needs) ? &record : nullptr;
    }

    bool speaks(Flavour flavour) const { return has(m_flavour, flavour); }
    bool crops() const { return m_shared.m_marginLayoutMethod == MarginLayoutMethod::Crop; }
    uint32_t dots(int64_t length) const { return static_cast<uint32_t>(LengthToDots(length, m_shared.m_resolution)); }
    uint32_t copies() const { return m_shared.has(Flavour::CopiesSupport) ? m_job.m_copies : 0; }
    bool sendsMediaType() const;
    std::string mediaId() const;
    int32_t inkVolume() const;

    const JobOptions& m_job;
    const CommonData& m_shared;
    const CPrintMode& m_mode;
    _TRasterLangFlavourCaps m_flavour;
};

void PageConfigFiller::fill(VltraConfig& config) const
{
    fillCommon(config, Vltra);
    fillPjl(config);
    fillVltraPageSize(config);
    copyOptions(kVltraOptions, config);
    config.m_interceptorRunning = !g_InterceptorPluginPath.empty();
    config.m_pFoldingLengths = ifSupported(Capability::HasFolderSupport, m_job.m_foldingLengths);
    config.m_pFolderComments = ifSupported(Capability::HasFolderSupport, m_job.m_folderNames);
    config.m_mediaIdNoBlank = m_shared.has(Capability::HasGenericMediaSupport);
    config.m_pclMediaSource = m_shared.m_pMediaSource->pclMediaSourceCommandValue;
    config.m_quality = m_mode.pclQualityCommandValue;
    config.m_inkVolume = inkVolume();

    if (sendsMediaType()) {
        config.m_pclMediaType = m_mode.pclMediaTypeCommandValue;
        if (m_mode.type == TPrintModeType::Standard) {
            config.m_pclMediaTypeCode = m_mode.pclMediaTypeIndexCommandValue;
        }
    }
    if (m_shared.has(Capability::HasDryTime)) {
        config.m_dryTime = m_job.m_dryTime == kNotSet ? 3 : stepOf(m_job.m_dryTime, 9);
    }
    if (m_mode.type == TPrintModeType::Contone && m_shared.has(Capability::HasInkdensity)) {
        config.m_inkDensity = m_mode.pjlInkDensityCommandValue;
    }
    if (m_mode.type == TPrintModeType::Contone && m_shared.has(Capability::HasEfficiencyMode)) {
        config.m_efficiencyMode = m_mode.pjlEfficiencyModeCommandValue;
    }
    if (speaks(Flavour::SpitbarsOptimizationSupport)) {
        config.m_spitbars = m_job.m_spitbars;
    }
}

void PageConfigFiller::fill(GlmrConfig& config) const
{
    fillCommon(config, Glmr);
    config.m_duplex = Duplex::Off;
    config.m_pclMediaSourceMode = 1;
    config.m_pclMediaSource = m_shared.m_pMediaSource->pclMediaSourceCommandValue;
    config.m_quality = m_mode.pclQualityCommandValue;
    config.m_inkVolume = inkVolume();

    if (crops()) {
        config.m_oversprayLeft = static_cast<uint16_t>(dots(m_shared.m_oversprayLeft));
        config.m_oversprayTop = static_cast<uint16_t>(dots(m_shared.m_oversprayTop));
    }
    if (sendsMediaType()) {
        config.m_pclMediaType = m_mode.pclMediaTypeCommandValue;
        config.m_pclMediaTypeCode = m_mode.pclMediaTypeIndexCommandValue;
    }
    if (m_shared.has(Capability::HasDryTime)) {
        config.m_pmlValue = m_job.m_dryTime == kNotSet ? 0 : stepOf(m_job.m_dryTime, 10) * 5 - 15;
    }
}

void PageConfigFiller::fill(Hpgl2Config& config) const
{
    fillCommon(config, Hpgl2);
    fillPjl(config);
    config.m_flags.set(DriverFlag::NegativeMotion);
    config.m_qualityLevel = m_mode.hpglQualityCommandValue;
    if (sendsMediaType()) {
        config.m_mediaType = m_mode.pjlMediaTypeCommandValue;
    }
}

void PageConfigFiller::fill(OstrelConfig& config) const
{
    fillCommon(config, Ostrel);
    // The host gives this page's size in pixels, unless it is cropped.
    fillLengths(config, kLengthUnitsPerInch);
    if (crops()) {
        config.m_pageWidth = dots(m_shared.m_pageWidth);
        config.m_pageHeight = dots(m_shared.m_pageHeight);
    }
    config.m_copies = copies();
    config.m_pMediaManagement = nullptr;
    config.m_pInkSettings = &m_job.m_inkSettings;

    if (const auto* halftone = dynamic_cast<const CPrintModeHalftone*>(&m_mode)) {
        config.m_horizontalResolution = halftone->printerResolution;
        config.m_verticalResolution = halftone->VertResolution;
        config.m_bpp = halftone->Bpp;
        config.m_mediaName = halftone->mediaTypeId;
        config.m_mediaKey = halftone->mediaTypeUniqueId;
        config.m_extendedPM = halftone->pjlExtendedPMCommandValue;
    }
}

void PageConfigFiller::fillCommon(PageConfig& config, Driver driver) const
{
    for (const FlagRow& row : kFlagRows) {
        if ((row.drivers & driver) != 0 && speaks(row.flavour)) {
            config.m_flags.set(row.flag);
        }
    }
    if (m_flavour.nullCount > 0) {
        config.m_flags.set(DriverFlag::NullSequenceToExitRasterRow);
        config.m_nullByteCount = m_flavour.nullCount;
    }
    config.m_resolution = m_shared.m_resolution;
    fillLengths(config, m_shared.m_resolution);
    config.m_marginType = m_shared.m_marginType;
    config.m_pComments = ifSupported(Flavour::CommentsSupport, m_job.m_comments);
    config.m_pAccounting = ifSupported(Capability::HasAccountingInfo, m_job.m_accounting);
    config.m_pMediaManagement = ifSupported(Capability::HasMediaManagementInfo, m_job.m_mediaManagement);
}

// Overspray widens the printable area of a cropped page, but never the page itself.
void PageConfigFiller::fillLengths(PageConfig& config, uint32_t unitsPerInch) const
{
    const auto convert = [&](int64_t length) { return static_cast<int32_t>(LengthToDots(length, unitsPerInch)); };
    config.m_pageWidth = convert(m_shared.m_pageWidth);
    config.m_pageHeight = convert(m_shared.m_pageHeight);
    config.m_marginLeft = convert(m_shared.m_marginLeft);
    config.m_marginTop = convert(m_shared.m_marginTop);
    config.m_marginRight = convert(m_shared.m_marginRight);
    config.m_marginBottom = convert(m_shared.m_marginBottom);
    config.m_printableWidth = convert(m_shared.m_printableWidth);
    config.m_printableHeight = convert(m_shared.m_printableHeight);
}

void PageConfigFiller::fillVltraPageSize(VltraConfig& config) const
{
    if (m_shared.m_pPrinterModelData->isKorrin()) {
        // This family takes whole hundredths of an inch.
        constexpr int32_t kUnitsPerHundredth = kLengthUnitsPerInch / 100;
        config.m_pageWidth = m_shared.m_pageWidth / kUnitsPerHundredth;
        config.m_pageHeight = m_shared.m_pageHeight / kUnitsPerHundredth;
    }
    config.m_actualPageWidth = config.m_pageWidth;
    if (m_shared.isTailGated()) {
        config.m_pageWidth = config.m_printableWidth = dots(m_shared.m_pMediaSource->maxWidth);
    }
}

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

bool PageConfigFiller::sendsMediaType() const
{
    const SettingIndex asked = m_job.m_mediaTypeSendCommand;
    return asked == kNotSet ? speaks(Flavour::MediaTypeSendCommand) : asked == OnOff::On;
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

int32_t PageConfigFiller::inkVolume() const
{
    if (!m_shared.has(Capability::HasInkVolume)) {
        return kCommandNotSet;
    }
    return m_job.m_inkVolume == kNotSet ? 4 : stepOf(m_job.m_inkVolume, 5) + 2;
}

} // namespace

std::unique_ptr<PageConfig> makePageConfig(TRasterLangID language)
{
    switch (language) {
    case TRasterLangID::PCL3GUI_GLMR:
        return std::make_unique<GlmrConfig>();
    case TRasterLangID::RTL_VLTRA:
        return std::make_unique<Hpgl2Config>();
    case TRasterLangID::RASTER_OSTREL:
        return std::make_unique<OstrelConfig>();
    default:
        return std::make_unique<VltraConfig>();
    }
}

void Jobs::FillRasterLangConfig(PageConfig& config)
{
    const PageConfigFiller filler(*this, m_pJobProxy->get());
    if (auto* glmr = dynamic_cast<GlmrConfig*>(&config)) {
        filler.fill(*glmr);
    } else if (auto* hpgl2 = dynamic_cast<Hpgl2Config*>(&config)) {
        filler.fill(*hpgl2);
    } else if (auto* ostrel = dynamic_cast<OstrelConfig*>(&config)) {
        filler.fill(*ostrel);
        m_pJobProxy->setRasterPageSize(config.m_pageWidth, config.m_pageHeight);
    } else {
        // The other drivers ignore a request for tail gating.
        m_pJobProxy->setTailGating(m_tailGatingRequest);
        filler.fill(dynamic_cast<VltraConfig&>(config));
    }
}

} // namespace quorel
