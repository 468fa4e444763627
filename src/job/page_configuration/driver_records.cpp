// What only one driver's record gets, and the choice of the record.
#include "job/page_configuration/driver_records.h"

#include "job/jobs.h"
#include "job/page_configuration/filler.h"
#include "job/plugin/plugin_path.h"
#include "job/proxies.h"

namespace quorel {
namespace {

constexpr OptionRow<VltraConfig> kVltraOptions[] = {
    {&VltraConfig::m_cropMarks, &JobOptions::m_cropMarks, Capability::HasCropMarks},
    {&VltraConfig::m_collateScope, &JobOptions::m_collateScope, Capability::HasCollateScopeSupport},
    {&VltraConfig::m_printingOrder, &JobOptions::m_printingOrder, Capability::HasPrintingOrderSupport},
    {&VltraConfig::m_tailGating, &JobOptions::m_tailGatingRequest, Capability::HasTailGateFeatureSupport},
};

// How a percentage of the job's becomes one of the printer's own values.
struct Scale {
    int32_t steps;
    int32_t lowest;
    int32_t stride;
    int32_t whenNotGiven;

    constexpr int32_t valueOf(int32_t percentage) const
    {
        constexpr int32_t kPercentages = 101;
        return percentage == kNotSet ? whenNotGiven : lowest + percentage * steps / kPercentages * stride;
    }
};

constexpr Scale kVltraDryTime{.steps = 9, .lowest = 0, .stride = 1, .whenNotGiven = 3};
constexpr Scale kGlmrDryTime{.steps = 10, .lowest = -15, .stride = 5, .whenNotGiven = 0};
constexpr Scale kInkVolume{.steps = 5, .lowest = 2, .stride = 1, .whenNotGiven = 4};

} // namespace

void PageConfigFiller::fill(VltraConfig& config) const
{
    fillCommon(config, Vltra);
    fillPjl(config);
    fillVltraPageSize(config);
    copyOptions(kVltraOptions, config);
    config.m_interceptorRunning = !g_InterceptorPluginPath.empty();
    config.m_pFoldingLengths = ifSupported<FoldingLengths>(Capability::HasFolderSupport, m_job);
    config.m_pFolderComments = ifSupported<FolderNames>(Capability::HasFolderSupport, m_job);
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
        config.m_dryTime = kVltraDryTime.valueOf(m_job.m_dryTime);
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
        config.m_pmlValue = kGlmrDryTime.valueOf(m_job.m_dryTime);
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
    config.m_pInkSettings = &m_job;

    if (const auto* halftone = dynamic_cast<const CPrintModeHalftone*>(&m_mode)) {
        config.m_horizontalResolution = halftone->printerResolution;
        config.m_verticalResolution = halftone->VertResolution;
        config.m_bpp = halftone->Bpp;
        config.m_mediaName = halftone->mediaTypeId;
        config.m_mediaKey = halftone->mediaTypeUniqueId;
        config.m_extendedPM = halftone->pjlExtendedPMCommandValue;
    }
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

int32_t PageConfigFiller::inkVolume() const
{
    return m_shared.has(Capability::HasInkVolume) ? kInkVolume.valueOf(m_job.m_inkVolume) : kCommandNotSet;
}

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
