#include "job/description/job_value_reader.h"

#include "common/log.h"

#include <algorithm>
#include <cmath>

namespace quorel {

void JobValueReader::fault(const char* message, const char* rest) const
{
    QUOREL_LOG(Error, m_operation, "%s%s", message, rest);
    m_good = false;
}

bool JobValueReader::optionalKeyword(const char* text, KeywordTable<SettingIndex> keywords, SettingIndex& field,
                                     const char* message) const
{
    if (text == nullptr) {
        return false;
    }
    keyword(text, keywords, field, message);
    return true;
}

bool JobValueReader::optionalNumber(const char* text, int32_t least, int32_t most, int32_t& field,
                                    const char* message) const
{
    if (text == nullptr) {
        return false;
    }
    field = parseDecimal(text);
    if (field < least || field > most) {
        fault(message);
    }
    return true;
}

void storeText(const char* text, std::string& field)
{
    if (text != nullptr) {
        field = text;
    }
}

std::string scaledNumberText(const char* text, float factor)
{
    const auto within32Bits = [](double value) {
        return std::isnan(value) ? 0 : std::clamp<double>(value, INT32_MIN, INT32_MAX);
    };
    const float scaled = static_cast<float>(within32Bits(parseReal(text))) * factor;
    return std::to_string(std::llround(within32Bits(scaled)));
}

} // namespace quorel
