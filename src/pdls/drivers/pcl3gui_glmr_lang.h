#pragma once

#include "pdls/drivers/page_config.h"
#include "pdls/drivers/pcl3gui_lang.h"

namespace quorel {

// PCL3GUI_GLMR: a short PJL header, and a page's settings as PCL3GUI commands. It is the same on every printer.
class CPCL3GUIGlmrLang final : public PCL3GUILang {
public:
    using _TPCL3GUIGlmrRasterLangConfig = quorel::_TPCL3GUIGlmrRasterLangConfig;

    explicit CPCL3GUIGlmrLang(CDataDump& sink) : PCL3GUILang(sink, nullptr) {}

    // For hosts; no job sends it: abort_sequences.cpp. The buffer must hold nullCount + 11 bytes.
    static void GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount);

    bool StartJob(const std::string& jobTitle) override;
    bool StartPage(const _IRasterLangConfig& config) override;
    bool EndPage() override;
    void AbortJob() override { leaveRasterRow(m_config); }

private:
    using CPCL3GUIContext::StartJob, CPCL3GUIContext::StartPage, CPJLContext::StartJob, CPJLContext::StartPage;

    void sendJobHeader();
    void sendPageCommands();

    _TPCL3GUIGlmrRasterLangConfig m_config;
};

} // namespace quorel
