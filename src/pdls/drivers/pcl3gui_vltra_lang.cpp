/*
 * Sends most of a page's settings as PJL lines and the rest as PCL3GUI commands once the language
 * is entered. The job header goes out with the first page, while the settings block is repeated at
 * every page unless NoPJLBetweenPages is set. StartPage and EndPage must agree on that flag,
 * because the end of one page prepares the printer for the PJL of the next. The printer's model
 * and capabilities decide which of the two forms some settings take.
 */
#include "pdls/drivers/pcl3gui_vltra_lang.h"

#include "config/capabilities/abort_sequence.h"
#include "config/model/printer_model.h"
#include "pdls/drivers/pjl_header.h"

namespace quorel {

bool CPCL3GUIVltraLang::StartJob(const std::string& jobTitle)
{
    m_config = {};
    startJobInContexts(jobTitle, m_config);
    return true;
}

bool CPCL3GUIVltraLang::StartPage(const _IRasterLangConfig& config)
{
    m_config = dynamic_cast<const _TPCL3GUIVltraRasterLangConfig&>(config);
    startPageInContexts(m_config);
    if (isFirstPage()) {
        sendJobHeader();
    }
    // With NoPJLBetweenPages set, a three-page job sends the block once, and what changes on page
    // 2 reaches the printer only through sendPageCommands. Without the flag the block goes out
    // three times.
    if (isFirstPage() || !m_config.m_flags.has(DriverFlag::NoPJLBetweenPages)) {
        sendSettings();
        EnterLanguage(kLanguageName);
    }
    sendPageCommands();
    return true;
}

bool CPCL3GUIVltraLang::EndPage()
{
    if (m_config.m_flags.has(DriverFlag::FormFeedEndPage)) {
        SendFormFeed();
    }
    if (!m_config.m_flags.has(DriverFlag::NoPJLBetweenPages)) {
        if (m_pPrinterModelData->isKorrin()) {
            SendFormFeed();
        } else {
            // The exit takes the printer out of PCL3GUI, so that it can read the PJL lines of the
            // next StartPage.
            SendUEL();
        }
    }
    return endPageInContexts();
}

void CPCL3GUIVltraLang::AbortJob()
{
    // The zeros come before the cancel pieces, which an open raster row would otherwise swallow as
    // image data.
    leaveRasterRow(m_config);
    if (m_config.m_flags.has(DriverFlag::PCLCancelDriverwareSupport)) {
        for (const std::string_view piece : kCancelJob) {
            m_pDataDump->Write(bytesOf(piece));
        }
    }
}

void CPCL3GUIVltraLang::sendJobHeader()
{
    openJob(m_config);
    pjl_header::sendJobName(*this, m_jobTitle);
    if (m_config.m_pFolderComments != nullptr) {
        SendFolderComments(*m_config.m_pFolderComments);
    }
    pjl_header::sendJobRecords(*this, m_config);
}

void CPCL3GUIVltraLang::sendSettings()
{
    const _TPrinterModelData& printer = *m_pPrinterModelData;
    SetRenderMode(m_config.m_renderMode);
    SetEfficiencyMode(m_config.m_efficiencyMode);
    SetInkDensity(m_config.m_inkDensity);
    pjl_header::setPrintMode(*this, m_config, printer);
    SetPrintArea(m_config.m_printArea);
    SetCopies(m_config.m_copies);
    SetManualDuplex(m_config.m_manualDuplex);
    SetPaperSize();
    // The width goes out only for a job that sets tailgating; the setting itself follows further
    // down.
    if (m_config.m_tailGating != kNotSet) {
        SetTailgatingActualPageWidth();
    }
    pjl_header::setMargins(*this, m_config);
    SetMediaSource(m_config.m_mediaSource);
    pjl_header::setMediaHandling(*this, m_config);
    pjl_header::setColorLevels(*this, m_config);
    pjl_header::setFolderOutput(*this, m_config);
    pjl_header::setMediaId(*this, m_config);
    pjl_header::setCmykTransform(*this, m_config);
    pjl_header::setSourceAndPrivacy(*this, m_config);
    // Korrin printers get the cutter setting from sendKorrinRecords instead, as one of the page
    // commands.
    if (!printer.isKorrin()) {
        SetCutter(m_config.m_cutter);
    }
    SetMismatchAction(m_config.m_mediaMismatchAction); // printers get this line twice
    SetCropMarks(m_config.m_cropMarks);
    // Both conditions together override the job's own margins policy, even one that is not set.
    const bool alignsToPlatten = m_config.m_interceptorRunning && printer.has(Capability::HasMarginPolicySupport);
    SetMarginsPolicy(alignsToPlatten ? MarginsPolicy::AlignToPlatten : m_config.m_marginsPolicy);
    SetCollateScope(m_config.m_collateScope);
    SetPrintingOrder(m_config.m_printingOrder);
    // The same capability is tested in sendPageCommands, so a page's quality takes one way or the
    // other. Here it goes out as the job gave it, without adjustedQuality.
    if (printer.has(Capability::HasPrintQualityPJLSupport)) {
        SendQuality(m_config.m_quality, true);
    }
    SetTailgating(m_config.m_tailGating);
    SetNestMode(m_config.m_nestMode);
    SetSpitbars(m_config.m_spitbars);
}

void CPCL3GUIVltraLang::sendPageCommands()
{
    constexpr int32_t kAnyMediaType = -1;
    // For a print mode matched for any media, -1 replaces the job's own media type, even one that
    // is not set.
    sendIfSet(&CPCL3GUIContext::SendMediaType, m_config.m_anyMediaType ? kAnyMediaType : m_config.m_pclMediaType);
    if (!m_pPrinterModelData->has(Capability::HasPrintQualityPJLSupport) && m_config.m_quality != kCommandNotSet) {
        SendQuality(adjustedQuality(), false);
    }
    sendIfSet(&CPCL3GUIContext::SendDryTime, m_config.m_dryTime);
    sendIfSet(&CPCL3GUIContext::SendInkVolume, m_config.m_inkVolume);
    if (m_pPrinterModelData->isKorrin()) {
        sendKorrinRecords();
    }
}

void CPCL3GUIVltraLang::sendKorrinRecords()
{
    SendRenderMode(m_config.m_renderMode);
    SendPageSizeCode(kCustomPageSize);
    SendPageSize();
    sendIfSet(&CPCL3GUIContext::SendMediaSource, m_config.m_pclMediaSource);
    sendIfSet(&CPCL3GUIContext::SendMediaTypeCode, m_config.m_pclMediaTypeCode);
    SendCutter(m_config.m_cutter);
    if (m_pPrinterModelData->has(Capability::HasColorSpaceSupported)) {
        SendColorSpace(m_config.m_colorSpace);
    }
}

// Some printers take maximum detail and economy as quality levels of their own.
int32_t CPCL3GUIVltraLang::adjustedQuality() const
{
    // The three tests work on one variable, so their order matters and a result can feed a later
    // test. On a Korrin printer with HasEconoModeFastQualitySupport, AutoSelect becomes Draft when
    // m_econoMode is on, and the last test makes it AutoSelect again if m_econoModeText is "ON".
    const _TPrinterModelData& printer = *m_pPrinterModelData;
    int32_t quality = m_config.m_quality;
    if (quality == PclQuality::High && m_config.m_maxDetail == OnOff::On &&
        (printer.isKorrin() || printer.has(Capability::HasMaxDetailBestQualitySupport))) {
        quality = PclQuality::Marvelous;
    }
    if (quality == PclQuality::AutoSelect && m_config.m_econoMode == OnOff::On && printer.isKorrin()) {
        quality = PclQuality::Draft;
    }
    if (quality == PclQuality::Draft && m_config.m_econoModeText == "ON" &&
        printer.has(Capability::HasEconoModeFastQualitySupport)) {
        quality = PclQuality::AutoSelect;
    }
    return quality;
}

} // namespace quorel
