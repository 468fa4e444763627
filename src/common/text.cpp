#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace quorel {
namespace {

// Steps past white space and a sign. True for a minus.
bool takeSign(std::string_view& text)
{
    text = skipLeadingSpace(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

int takeBase(std::string_view& text)
{
    if (equalsIgnoringCase(text.substr(0, 2), "0x")) {
        text.remove_prefix(2);
        return 16;
    }
    return text.starts_with('0') ? 8 : 10;
}

// The value of the leading digits; UINT32_MAX + 1 stands for all that is larger.
int64_t magnitudeOf(std::string_view text, int base)
{
    uint32_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    return result.ec == std::errc::result_out_of_range ? int64_t{UINT32_MAX} + 1 : magnitude;
}

int32_t nearestInt32(bool negative, int64_t magnitude)
{
    return static_cast<int32_t>(std::clamp<int64_t>(negative ? -magnitude : magnitude, INT32_MIN, INT32_MAX));
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, toAsciiLower, toAsciiLower);
}

std::string_view skipLeadingSpace(std::string_view text)
{
    return {std::ranges::find_if_not(text, isAsciiSpace), text.end()};
}

int32_t parseDecimal(std::string_view text)
{
    const bool negative = takeSign(text);
    return nearestInt32(negative, magnitudeOf(text, 10));
}

int32_t parseSigned(std::string_view text)
{
    const bool negative = takeSign(text);
    const int base = takeBase(text);
    return nearestInt32(negative, magnitudeOf(text, base));
}

uint32_t parseUnsigned(std::string_view text)
{
    const bool negative = takeSign(text);
    const int base = takeBase(text);
    const int64_t magnitude = magnitudeOf(text, base);
    return magnitude > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(negative ? -magnitude : magnitude);
}

double parseReal(std::string_view text)
{
    const bool negative = takeSign(text);
    const auto format = takeBase(text) == 16 ? std::chars_format::hex : std::chars_format::general;
    if (text.starts_with('-')) {
        return 0;
    }

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, format);
    const bool negativeExponent = std::find(text.data(), end, '-') != end;
    if (error == std::errc::result_out_of_range && !negativeExponent) {
        magnitude = std::numeric_limits<double>::infinity();
    }
    return negative ? -magnitude : magnitude;
}

std::string formatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace quorel
