#pragma once

#include "common/keyword.h"
#include "pdls/settings.h"

#include <cstdint>
#include <string>

namespace quorel {

inline constexpr Keyword<SettingIndex> kOnOffKeywords[] = {{"On", OnOff::On}, {"Off", OnOff::Off}};

// Stores the values of a job or page description. A bad one is logged and clears the reader's flag, but stops nothing,
// so that the host sees every fault of a document at once. Any text may be null.
class JobValueReader {
public:
    JobValueReader(const char* operation, bool& good) : m_operation(operation), m_good(good) {}

    // The message may come in two pieces.
    void fault(const char* message, const char* rest = "") const;

    // No text is a bad value. True for a good one; after a bad one the field is as it was.
    template <typename Table, typename Field>
    bool keyword(const char* text, const Table& keywords, Field& field, const char* message) const
    {
        const auto code = isNullOrEmpty(text) ? std::nullopt : findKeyword(keywords, text);
        if (!code) {
            fault(message);
            return false;
        }
        field = static_cast<Field>(*code);
        return true;
    }

    // These two do nothing without a text, and say whether there was one. A number out of range is stored too.
    bool optionalKeyword(const char* text, KeywordTable<SettingIndex> keywords, SettingIndex& field,
                         const char* message) const;
    bool optionalNumber(const char* text, int32_t least, int32_t most, int32_t& field, const char* message) const;

private:
    const char* m_operation;
    bool& m_good;
};

// Leaves the field alone when there is no text.
void storeText(const char* text, std::string& field);

// A decimal fraction times `factor`, in single precision, as the digits of the nearest whole number.
std::string scaledNumberText(const char* text, float factor);

} // namespace quorel
