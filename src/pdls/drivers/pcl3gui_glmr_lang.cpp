/*
 * Opens a job with a short PJL header and sends each page's settings as PCL3GUI commands. The
 * header waits for the first StartPage, because the flags and records it needs come with the page;
 * later pages send only their commands. StartPage's copy of the settings serves the header, the
 * commands and AbortJob alike.
 */
#include "pdls/drivers/pcl3gui_glmr_lang.h"

#include "pdls/drivers/pjl_header.h"

namespace quorel {
namespace {

// Indexes into the contexts' tables.
constexpr SettingIndex kMinimizedBottomMargin = 0;
constexpr SettingIndex kFullBottomMargin = 1;
constexpr SettingIndex kNoPerforationSkip = 1;
constexpr SettingIndex kPortrait = 0;

// These three hold whatever the printer's flavour switches say.
PageLayout withFixedFlags(PageLayout page)
{
    // The parameter is a copy of just the layout part, so m_config keeps the flags the job gave it
    // and only the contexts see these three.
    page.m_flags.set(DriverFlag::ResetBeforeUEL);
    page.m_flags.set(DriverFlag::NoPJLBetweenPages);
    page.m_flags.set(DriverFlag::PCLSourceRasterWidth);
    return page;
}

} // namespace

bool CPCL3GUIGlmrLang::StartJob(const std::string& jobTitle)
{
    m_config = {};
    startJobInContexts(jobTitle, withFixedFlags(m_config));
    return true;
}

bool CPCL3GUIGlmrLang::StartPage(const _IRasterLangConfig& config)
{
    // A record of another driver makes the cast throw std::bad_cast, before the page is counted or
    // anything is sent.
    m_config = dynamic_cast<const _TPCL3GUIGlmrRasterLangConfig&>(config);
    startPageInContexts(withFixedFlags(m_config));
    if (isFirstPage()) {
        sendJobHeader();
    }
    sendPageCommands();
    return true;
}

bool CPCL3GUIGlmrLang::EndPage()
{
    SendFormFeed();
    return endPageInContexts();
}

void CPCL3GUIGlmrLang::sendJobHeader()
{
    openJob(m_config);
    pjl_header::sendJobRecords(*this, m_config);
    if (m_config.m_marginType != kNotSet) {
        // Only Small asks for the minimized margin; NoMargins gets the full one, like the rest.
        SetMinimizeBottomMargin(m_config.m_marginType == MarginType::Small ? kMinimizedBottomMargin
                                                                           : kFullBottomMargin);
    }
    // The PJL lines must be out by now, since the printer reads PCL3GUI from here on.
    EnterLanguage(kLanguageName);
    if (m_config.m_flags.has(DriverFlag::PCLPMLBornOnDaySupport)) {
        SendBornOnDate();
    }
    SendDuplex(m_config.m_duplex);
}

void CPCL3GUIGlmrLang::sendPageCommands()
{
    sendIfSet(&CPCL3GUIContext::SendInkVolume, m_config.m_inkVolume);
    sendIfSet(&CPCL3GUIContext::SendPmlValue, m_config.m_pmlValue);
    sendIfSet(&CPCL3GUIContext::SendMediaType, m_config.m_pclMediaType);
    sendIfSet(&CPCL3GUIContext::SendMediaTypeCode, m_config.m_pclMediaTypeCode);
    sendIfSet(&CPCL3GUIContext::SendMediaSource, m_config.m_pclMediaSource);
    SendPageSizeCode(kCustomPageSize);
    SendPageSize();
    SendTopMargin(0);
    if (m_config.m_marginType == MarginType::NoMargins) {
        SendOversprayLeft(m_config.m_oversprayLeft);
        SendOversprayTop(m_config.m_oversprayTop);
    }
    SendPerforationSkip(kNoPerforationSkip);
    SendConfiguration7(OnOff::On);
    // SendQuality takes a second argument, so sendIfSet cannot call it and the test is made here.
    if (m_config.m_quality != kCommandNotSet) {
        SendQuality(m_config.m_quality, false);
    }
    SendMediaSourceSelect(m_config.m_pclMediaSourceMode);
    SendOrientation(kPortrait);
}

} // namespace quorel
