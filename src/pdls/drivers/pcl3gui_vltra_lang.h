#pragma once

#include "pdls/drivers/page_config.h"
#include "pdls/drivers/pcl3gui_lang.h"

namespace quorel {

// PCL3GUI_VLTRA: a page's settings are PJL lines, and only a few are PCL3GUI commands.
class CPCL3GUIVltraLang final : public PCL3GUILang {
public:
    using _TPCL3GUIVltraRasterLangConfig = quorel::_TPCL3GUIVltraRasterLangConfig;

    CPCL3GUIVltraLang(CDataDump& sink, const _TPrinterModelData& printer)
        : PCL3GUILang(sink, &printer), m_pPrinterModelData(&printer)
    {}

    // For hosts; no job sends it: abort_sequences.cpp. The buffer must hold nullCount + 39 bytes.
    static void GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount);

    bool StartJob(const std::string& jobTitle) override;
    bool StartPage(const _IRasterLangConfig& config) override;
    bool EndPage() override;
    void AbortJob() override;

private:
    using CPCL3GUIContext::StartJob, CPCL3GUIContext::StartPage, CPJLContext::StartJob, CPJLContext::StartPage;

    void sendJobHeader();
    void sendSettings();
    void sendPageCommands();
    void sendKorrinRecords();
    int32_t adjustedQuality() const;

    const _TPrinterModelData* m_pPrinterModelData;
    _TPCL3GUIVltraRasterLangConfig m_config;
};

} // namespace quorel
