#include "common/text.h"

#include <gtest/gtest.h>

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

TEST(Text, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(equalsIgnoringCase("Rtl_Vltra", "RTL_VLTRA"));
    EXPECT_FALSE(equalsIgnoringCase("On", "One"));
    EXPECT_FALSE(equalsIgnoringCase("\xC4", "\xE4"));
}

} // namespace
} // namespace quorel
