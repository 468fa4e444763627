#pragma once

#include "pdls/drivers/page_config.h"
#include "pdls/drivers/raster_lang_base.h"
#include "pdls/ostrel/ostrel_command_context.h"
#include "pdls/ostrel/ostrel_context.h"

namespace quorel {

// RASTER_OSTREL, the language of the industrial line: no PJL and no compression. Every raster block is an image
// with a job ticket of its own.
class COstrellang final : public RasterLangBase, public COstrelPrintJobCommandContext, public COstrelContext {
public:
    using _TOstrelRasterLangConfig = quorel::_TOstrelRasterLangConfig;

    explicit COstrellang(CDataDump& sink) : RasterLangBase(sink) {}

    bool StartJob(const std::string& jobTitle) override;
    bool EndJob() override;
    bool StartPage(const _IRasterLangConfig& config) override;
    bool EndPage() override { return COstrelContext::EndPage(); }

    bool StartRaster(const _TRasterTransferInfo& block) override;
    bool SendRowPlane(const uint8_t* row, uint32_t planeCount) override
    {
        return COstrelContext::SendRowPlane(row, planeCount);
    }
    bool EndRaster(bool lastOfPage) override;

    // The language has neither an abort command nor a preview.
    void AbortJob() override {}
    bool EmbedPrintPreview(Bytes /*image*/) override { return false; }

    bool Send(Bytes bytes, EPDLLanguage /*language*/) override { return m_pDataDump->Write(bytes); }

private:
    using COstrelContext::StartJob, COstrelContext::StartPage;
    using COstrelPrintJobCommandContext::StartJob, COstrelPrintJobCommandContext::StartPage;

    void sendComments();

    _TOstrelRasterLangConfig m_page;
};

} // namespace quorel
