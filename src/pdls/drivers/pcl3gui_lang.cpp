/*
 * Runs the job steps that both PCL3GUI drivers share, and hands each start to the PCL3GUI and PJL
 * contexts with one common layout and time.
 */
#include "pdls/drivers/pcl3gui_lang.h"

#include "pdls/drivers/pjl_header.h"

namespace quorel {

bool PCL3GUILang::EndJob()
{
    SendEndOfJob();
    // When the PJL context returns false, the PCL3GUI context's EndJob is not called.
    return CPJLContext::EndJob() && CPCL3GUIContext::EndJob();
}

void PCL3GUILang::startJobInContexts(const std::string& jobTitle, const PageLayout& page)
{
    beginJob(jobTitle);
    const _IPDLContextConfig config = contextConfigOf(page);
    CPCL3GUIContext::StartJob(config);
    CPJLContext::StartJob(config);
}

void PCL3GUILang::startPageInContexts(const PageLayout& page)
{
    beginPage();
    const _IPDLContextConfig config = contextConfigOf(page);
    CPCL3GUIContext::StartPage(config);
    CPJLContext::StartPage(config);
}

void PCL3GUILang::openJob(const _IRasterLangConfig& config)
{
    // In an unfinished raster row the exit sequence would pass for image data, so the zeros go
    // first.
    leaveRasterRow(config);
    SendUEL();
    pjl_header::sendJobLine(*this, config, m_jobTitle);
}

void PCL3GUILang::sendIfSet(bool (CPCL3GUIContext::*command)(int32_t), int32_t value)
{
    if (value != kCommandNotSet) {
        CPCL3GUIContext& context = *this;
        (context.*command)(value);
    }
}

} // namespace quorel
