#include "common/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>

namespace quorel {
namespace {

TEST(Text, DecimalsStopAtTheFirstOtherCharacterAndSaturate)
{
    const struct {
        const char* text;
        int32_t number;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {" \t\n42dpi", 42},
        {"+7", 7},
        {"010", 10},
        {"0x10", 0},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"- 3", 0},
        {"-1.9", -1},
        {"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(parseDecimal(text), number) << text;
    }
}

TEST(Text, NumbersWrittenAsInCTakeTheirBaseFromThePrefix)
{
    const struct {
        const char* text;
        int32_t asSigned;
        uint32_t asUnsigned;
    } cases[] = {
        {"none", 0, 0},
        {" +12px", 12, 12},
        {"0X1f", 31, 31},
        {"0x", 0, 0},
        {"0178", 15, 15},
        {"--1", 0, 0},
        {"-0x10", -16, 0xFFFFFFF0},
        {"0xFFFFFFFE", INT32_MAX, 0xFFFFFFFE},
        {"4294967296", INT32_MAX, UINT32_MAX},
        {"-4294967296", INT32_MIN, UINT32_MAX},
    };
    for (const auto& [text, asSigned, asUnsigned] : cases) {
        EXPECT_EQ(parseSigned(text), asSigned) << text;
        EXPECT_EQ(parseUnsigned(text), asUnsigned) << text;
    }
}

TEST(Text, RealsHaveADecimalPoint)
{
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"", 0},        {" +1.5mm", 1.5}, {"1,5", 1},    {"-.25e2", -25},       {"010", 10},
        {"0x1.8p1", 3}, {"+-1", 0},       {"1e-999", 0}, {"-1e999", -HUGE_VAL},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(parseReal(text), number) << text;
    }
}

TEST(Text, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(equalsIgnoringCase("Rtl_Vltra", "RTL_VLTRA"));
    EXPECT_FALSE(equalsIgnoringCase("On", "One"));
    EXPECT_FALSE(equalsIgnoringCase("\xC4", "\xE4"));
}

TEST(Text, Utf8IsTheShortestFormOfACharacter)
{
    using namespace std::string_view_literals;
    const std::pair<std::string_view, bool> cases[] = {
        {""sv, true},
        {"J\0b"sv, true},
        // The first and the last character of each length, and those next to the surrogates.
        {"\xC2\x80 \xDF\xBF"sv, true},
        {"\xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF"sv, true},
        {"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"sv, true},
        // Longer forms of shorter sequences.
        {"\xC0\xAF"sv, false},
        {"\xC1\xBF"sv, false},
        {"\xE0\x9F\xBF"sv, false},
        {"\xF0\x8F\xBF\xBF"sv, false},
        // Surrogates, and what lies beyond U+10FFFF.
        {"\xED\xA0\x80"sv, false},
        {"\xED\xBF\xBF"sv, false},
        {"\xF4\x90\x80\x80"sv, false},
        {"\xF5\x80\x80\x80"sv, false},
        {"\xFF"sv, false},
        // A sequence cut short by the end, even where the bytes after the end would continue it, or by a byte that
        // does not continue it, and one that begins nowhere.
        {"J\xC3\xA9"sv.substr(0, 2), false},
        {"\xF0\x90\x80\x80"sv.substr(0, 3), false},
        {"\xE2\x82J"sv, false},
        {"\xF0\x90\x80J"sv, false},
        {"J\x80"sv, false},
    };
    for (const auto& [text, isWellFormed] : cases) {
        EXPECT_EQ(isUtf8(text), isWellFormed) << testing::PrintToString(text);
    }
}

} // namespace
} // namespace quorel
