#include "pdls/pjl/set_line_context.h"

#include "common/platform/clock.h"
#include "config/model/length.h"
#include "pdls/command_text.h"

namespace quorel {
namespace {

struct MediaAttribute {
    std::string_view label;
    std::string MediaManagement::*text;
};

constexpr MediaAttribute kAttributesAfterOmas[] = {
    {"AdvanceFactor=", &MediaManagement::advanceFactor},
    {"Vacuum=", &MediaManagement::vacuum},
    {"DryTemp=", &MediaManagement::dryTemp},
    {"CureTemp=", &MediaManagement::cureTemp},
    {"DryWarmUpOffsetTemp=", &MediaManagement::dryWarmUpOffsetTemp},
    {"CureWarmUpOffsetTemp=", &MediaManagement::cureWarmUpOffsetTemp},
    {"DryCoolDownOffsetTemp=", &MediaManagement::dryCoolDownOffsetTemp},
    {"CureCoolDownOffsetTemp=", &MediaManagement::cureCoolDownOffsetTemp},
    {"DryPowerMin=", &MediaManagement::dryPowerMin},
    {"HeatAirFlow=", &MediaManagement::heatAirFlow},
    {"MediaName=", &MediaManagement::mediaName},
};

} // namespace

bool SetLineContext::EnterLanguage(std::string_view language)
{
    return sendAround(CommandText(m_dialect.prefix, " ENTER LANGUAGE = ").bytes(), language, kLineEnd);
}

bool SetLineContext::SendTimestamp()
{
    return setValue("TIMESTAMP", timestamp(), "\"", kQuotedLineEnd);
}

bool SetLineContext::SetPaperSize()
{
    if (m_config.m_pageHeight != 0) {
        setPaperLength("PAPERLENGTH", m_config.m_pageHeight);
    }
    return setPaperLength("PAPERWIDTH", m_config.m_pageWidth);
}

bool SetLineContext::setValue(std::string_view key, std::string_view value, std::string_view opening,
                              std::string_view ending)
{
    CommandText line(m_dialect.prefix, " SET ", key, " = ", opening);
    line.appendAll(value.substr(0, CommandText::kCapacity - line.size() - ending.size()), ending);
    return Send(line.bytes(), m_dialect.language);
}

bool SetLineContext::setKeyword(const KeywordSetting& setting, SettingIndex index)
{
    const std::string_view keyword = setting.keywordAt(index);
    return keyword.empty() || setValue(setting.key, keyword);
}

bool SetLineContext::setNumber(std::string_view key, int64_t number)
{
    return setValue(key, std::to_string(number));
}

// About two dots too long, so that no rounding in the printer leaves the paper smaller than the page.
bool SetLineContext::setPaperLength(std::string_view key, uint32_t dots)
{
    const uint32_t resolution = m_config.m_resolution;
    const int64_t decipoints = convertLength(int64_t{dots} + 1, resolution, kDecipointsPerInch);
    return setNumber(key, decipoints + kDecipointsPerInch / resolution + 1);
}

bool SetLineContext::sendAround(Bytes opening, std::string_view text, std::string_view ending)
{
    const std::string fit = m_dialect.cleansTexts ? lineText(text, Quotes::Replace) : std::string(text);
    Send(opening, m_dialect.language);
    if (!fit.empty()) {
        sendText(fit);
    }
    return sendText(ending);
}

bool SetLineContext::setQuoted(std::string_view key, std::string_view label, std::string_view text)
{
    return sendAround(CommandText(m_dialect.prefix, " SET ", key, " = \"", label).bytes(), text, kQuotedLineEnd);
}

bool SetLineContext::setAccounting(const Accounting& accounting, bool withTimestamp)
{
    constexpr std::string_view kKey = "JOBATTR";
    setQuoted(kKey, "JobAcct1=", accounting.accountableUserName);
    if (withTimestamp) {
        setValue(kKey, timestamp(), "\"JobAcct4=", kQuotedLineEnd);
    }
    setQuoted(kKey, "JobAcct5=", accounting.jobUuid);
    setQuoted(kKey, "JobAcct6=", accounting.applicationId);
    if (!accounting.applicationVersion.empty()) {
        setQuoted(kKey, "JobAcct7=", accounting.applicationVersion);
    }
    setQuoted(kKey, "JobAcct8=", accounting.accountId);
    setQuoted(kKey, "JobAcct10=", accounting.userDefined);
    return setQuoted("USERNAME", "", accounting.accountableUserName);
}

bool SetLineContext::setMediaAttributes(const MediaManagement& media)
{
    setMediaAttribute("InputTension=", media.inputTension);
    bool sent = setMediaAttribute("OMAS=", media.navigableByOmas ? "ON" : "OFF");
    for (const MediaAttribute& attribute : kAttributesAfterOmas) {
        sent = setMediaAttribute(attribute.label, media.*attribute.text);
    }
    return sent;
}

bool SetLineContext::keep(const _IPDLContextConfig& config)
{
    m_config = config;
    return true;
}

bool SetLineContext::setMargin(std::string_view key, int32_t dots)
{
    return setNumber(key, convertLength(dots, m_config.m_resolution, kDecipointsPerInch));
}

std::string SetLineContext::timestamp() const
{
    return platform::formatTime("%Y%m%d%H%M%S", m_config.m_timestamp);
}

} // namespace quorel
