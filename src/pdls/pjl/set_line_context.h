#pragma once

#include "config/model/print_mode.h"
#include "pdls/line_text.h"
#include "pdls/pdl_context.h"
#include "pdls/pjl/set_keywords.h"

#include <string>
#include <string_view>

namespace quorel {

// The lines that PJL and the industrial job commands both have, each under its own prefix:
// "<prefix> SET <key> = <value> \n". An operation returns the result of its last Send, and true when it has nothing
// to write.
class SetLineContext : public IPDLContext {
public:
    bool StartJob(const _IPDLContextConfig& config) override { return keep(config); }
    bool StartPage(const _IPDLContextConfig& config) override { return keep(config); }

    bool EnterLanguage(std::string_view language);
    bool SendJobName(std::string_view title) { return setQuoted("JOBNAME", "", title); }
    bool SendTimestamp();

    bool SendStringCodeSet(SettingIndex index) { return setKeyword(set_line::kStringCodeSet, index); }
    bool SetBorderlessMethod(SettingIndex index) { return setKeyword(set_line::kBorderlessMethod, index); }
    bool SetColorSpace(SettingIndex index) { return setKeyword(set_line::kColorSpace, index); }
    bool SetCutter(SettingIndex index) { return setKeyword(set_line::kCutter, index); }
    bool SetImageLocation(SettingIndex index) { return setKeyword(set_line::kImageLocation, index); }
    bool SetJobSource(SettingIndex index) { return setKeyword(set_line::kJobSource, index); }
    bool SetManualDuplex(SettingIndex index) { return setKeyword(set_line::kManualDuplex, index); }
    bool SetMargins(SettingIndex index) { return setKeyword(set_line::kMargins, index); }
    bool SetMinimizeBottomMargin(SettingIndex index) { return setKeyword(set_line::kMinimizeBottomMargin, index); }
    bool SetMirror(SettingIndex index) { return setKeyword(set_line::kMirror, index); }
    bool SetPrintArea(SettingIndex index) { return setKeyword(set_line::kPrintArea, index); }
    bool SetRenderIntent(SettingIndex index) { return setKeyword(set_line::kRenderIntent, index); }
    bool SetRenderMode(SettingIndex index) { return setKeyword(set_line::kRenderMode, index); }
    bool SetSwColorTransform(SettingIndex index) { return setKeyword(set_line::kSwColorTransform, index); }

    bool SetCopies(uint32_t copies) { return copies == 0 || setNumber("COPIES", copies); }
    bool SetCmykCmyFactor(int32_t factor) { return factor == kCommandNotSet || setNumber("CMYKCMYFACTOR", factor); }
    bool SetCmykKFactor(int32_t factor) { return factor == kCommandNotSet || setNumber("CMYKKFACTOR", factor); }

    bool SetPaletteSource() { return setValue("PALETTESOURCE", "SOFTWARE"); }
    bool SetOrientation() { return setValue("ORIENTATION", "PORTRAIT"); }

    // These take their values from the configuration. Lengths go out in 1/720 inch.
    bool SetResolution() { return setNumber("RESOLUTION", m_config.m_resolution); }
    bool SetPaperSize();
    bool SetLeftMargin() { return setMargin("LEFTMARGIN", m_config.m_marginLeft); }
    bool SetTopMargin() { return setMargin("TOPMARGIN", m_config.m_marginTop); }
    bool SetRightMargin() { return setMargin("RIGHTMARGIN", m_config.m_marginRight); }
    bool SetBottomMargin() { return setMargin("BOTTOMMARGIN", m_config.m_marginBottom); }

protected:
    struct Dialect {
        std::string_view prefix;
        EPDLLanguage language;
        bool cleansTexts; // with lineText
    };

    static constexpr std::string_view kLineEnd = " \n";
    static constexpr std::string_view kQuotedLineEnd = "\" \n";

    explicit SetLineContext(const Dialect& dialect) : m_dialect(dialect) {}

    // A whole line in one Send. A value that is too long for a CommandText is cut.
    bool setValue(std::string_view key, std::string_view value, std::string_view opening = "",
                  std::string_view ending = kLineEnd);
    bool setKeyword(const KeywordSetting& setting, SettingIndex index);
    bool setNumber(std::string_view key, int64_t number);
    bool setPaperLength(std::string_view key, uint32_t dots);

    // A line around a text of any length, in three Sends; in two when the text is empty.
    bool sendAround(Bytes opening, std::string_view text, std::string_view ending);
    // <key> = "<label><text>", sent in that way.
    bool setQuoted(std::string_view key, std::string_view label, std::string_view text);

    bool setAccounting(const Accounting& accounting, bool withTimestamp);
    // The thirteen lines that are always written.
    bool setMediaAttributes(const MediaManagement& media);
    bool setMediaAttribute(std::string_view label, std::string_view text)
    {
        return setQuoted("MEDIAATTR", label, text);
    }

    bool sendText(std::string_view text) { return Send(bytesOf(text), m_dialect.language); }

    _IPDLContextConfig m_config;

private:
    bool keep(const _IPDLContextConfig& config);
    bool setMargin(std::string_view key, int32_t dots);
    std::string timestamp() const;

    Dialect m_dialect;
};

} // namespace quorel
