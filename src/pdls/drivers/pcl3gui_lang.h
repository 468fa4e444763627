#pragma once

#include "pdls/drivers/raster_lang_base.h"
#include "pdls/pcl3gui/pcl3gui_context.h"
#include "pdls/pjl/pjl_context.h"

namespace quorel {

// The two PCL3GUI drivers differ in how they open and end a page; this is the rest of them.
class PCL3GUILang : public RasterLangBase, public CPJLContext, public CPCL3GUIContext {
public:
    bool EndJob() final;

    bool StartRaster(const _TRasterTransferInfo& block) final { return CPCL3GUIContext::StartRaster(block); }
    bool SendRowPlane(const uint8_t* row, uint32_t plane) final { return CPCL3GUIContext::SendRowPlane(row, plane); }
    bool EndRaster(bool lastOfPage) final { return CPCL3GUIContext::EndRaster(lastOfPage); }
    bool EmbedPrintPreview(Bytes image) final { return CPCL3GUIContext::EmbedPrintPreview(image); }

    bool Send(Bytes bytes, EPDLLanguage /*language*/) final { return m_pDataDump->Write(bytes); }

protected:
    static constexpr std::string_view kLanguageName = "PCL3GUI";

    PCL3GUILang(CDataDump& sink, const _TPrinterModelData* printer)
        : RasterLangBase(sink), CPJLContext(printer), CPCL3GUIContext(printer)
    {}

    void startJobInContexts(const std::string& jobTitle, const PageLayout& page);
    void startPageInContexts(const PageLayout& page);
    bool endPageInContexts() { return CPJLContext::EndPage() && CPCL3GUIContext::EndPage(); }

    // The null sequence, the universal exit and the JOB line.
    void openJob(const _IRasterLangConfig& config);
    // The command, unless its value is kCommandNotSet.
    void sendIfSet(bool (CPCL3GUIContext::*command)(int32_t), int32_t value);

private:
    bool isOutputDiscarded() const final { return m_pDataDump->IsDiscarding(); }
};

} // namespace quorel
