#include "common/text.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace quorel
