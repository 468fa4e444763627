// Letter case, numbers and UTF-8 in text, the same whatever locale the host has set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

constexpr const char* orEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

constexpr bool isNullOrEmpty(const char* text)
{
    return text == nullptr || *text == '\0';
}

constexpr bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char toAsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b);

std::string_view skipLeadingSpace(std::string_view text);

// Whether the bytes are well-formed UTF-8: no longer form of a shorter sequence, no surrogate, nothing beyond
// U+10FFFF and no sequence cut short.
bool isUtf8(std::string_view text);

// Reads white space, a sign and digits up to the first other character. No digits give 0; a number that does not
// fit gives the nearest one that does.
int32_t parseDecimal(std::string_view text);

// The same for a number written as in C: "0x" introduces hexadecimal, a leading "0" octal. A negative unsigned
// number wraps.
int32_t parseSigned(std::string_view text);
uint32_t parseUnsigned(std::string_view text);

// The same for a floating-point number, whose decimal mark is always the point. One too large gives infinity.
double parseReal(std::string_view text);

// printf into a string. Not for floating-point conversions, which follow the host's locale.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

} // namespace quorel
