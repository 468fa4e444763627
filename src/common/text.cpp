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

// The well-formed sequences of more than one byte, by their first byte; bytes after the second are 0x80 to 0xBF.
struct Utf8Sequence {
    uint8_t firstLow;
    uint8_t firstHigh;
    size_t length;
    uint8_t secondLow;
    uint8_t secondHigh;
};

constexpr Utf8Sequence kUtf8Sequences[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, // 0xC0 and 0xC1 would begin longer forms of ASCII
    {0xE0, 0xE0, 3, 0xA0, 0xBF}, // a lower second byte gives a longer form of what two bytes write
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, // a higher one gives a surrogate
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, // a lower one gives a longer form of what three bytes write
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F}, // a higher one goes beyond U+10FFFF
};

// The length of the well-formed sequence that begins a text that is not empty; 0 when none does.
size_t leadingUtf8Length(std::string_view text)
{
    const auto byteAt = [&](size_t index) { return static_cast<uint8_t>(text[index]); };
    const uint8_t first = byteAt(0);
    if (first < 0x80) {
        return 1;
    }
    const auto* sequence = std::ranges::find_if(kUtf8Sequences, [&](const Utf8Sequence& candidate) {
        return first >= candidate.firstLow && first <= candidate.firstHigh;
    });
    if (sequence == std::end(kUtf8Sequences) || text.size() < sequence->length || byteAt(1) < sequence->secondLow ||
        byteAt(1) > sequence->secondHigh) {
        return 0;
    }
    for (size_t index = 2; index < sequence->length; ++index) {
        if ((byteAt(index) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return sequence->length;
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

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const size_t length = leadingUtf8Length(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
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
