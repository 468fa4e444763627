/*
 * Frames an industrial job through two command contexts that get the same layout and time at each
 * start, and wraps every raster block in a job ticket and an image. StartPage stores the settings
 * from which the tickets of that page's blocks are built, so it has to run before StartRaster. The
 * ticket text is complete before the context opens the block, and EndRaster closes the image.
 */
#include "pdls/drivers/ostrel_lang.h"

#include "pdls/drivers/job_ticket.h"

namespace quorel {

bool COstrellang::StartJob(const std::string& jobTitle)
{
    beginJob(jobTitle);
    m_page = {};
    const IPDLContext::_IPDLContextConfig config = contextConfigOf(m_page);
    COstrelContext::StartJob(config);
    COstrelPrintJobCommandContext::StartJob(config);
    SendJobStart();
    return true;
}

bool COstrellang::EndJob()
{
    SendJobEnd();
    return COstrelContext::EndJob();
}

bool COstrellang::StartPage(const _IRasterLangConfig& config)
{
    m_page = dynamic_cast<const _TOstrelRasterLangConfig&>(config);
    beginPage();
    const IPDLContext::_IPDLContextConfig contextConfig = contextConfigOf(m_page);
    COstrelContext::StartPage(contextConfig);
    COstrelPrintJobCommandContext::StartPage(contextConfig);
    // The comment list arrives with a page's settings, and in StartJob m_page is still blank.
    if (isFirstPage()) {
        sendComments();
    }
    return true;
}

bool COstrellang::StartRaster(const _TRasterTransferInfo& block)
{
    // Whatever can fail comes before the first byte.
    const std::string ticket = JobTicketXML(m_page, m_jobTitle, block.format.GetNumPlanes());
    // A refusal has to come before the ticket, because the caller sends no EndRaster after false.
    if (!COstrelContext::StartRaster(block)) {
        return false;
    }
    SendJobTicketStart();
    SendJobTicket(ticket);
    SendJobTicketEnd();
    SendImageStart();
    return true;
}

bool COstrellang::EndRaster(bool lastOfPage)
{
    COstrelContext::EndRaster(lastOfPage);
    SendImageEnd();
    return true;
}

void COstrellang::sendComments()
{
    if (m_page.m_pComments != nullptr) {
        for (const std::string& comment : *m_page.m_pComments) {
            SendComment(comment);
        }
    }
    SendComment(m_jobTitle);
}

} // namespace quorel
