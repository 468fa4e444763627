// Printer streams written as text:
//
//     EXPECT_STREAM(sink.stream(), ESC "*r1A" ESC "*b" "2w" + hex("00 FF") + "0Y" ESC "*rC");
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define ESC "\033"
#define UEL ESC "%-12345X"
#define FORM_FEED "\f"

// A failure shows the two streams command by command, and their difference.
#define EXPECT_STREAM(actual, expected) EXPECT_EQ(::quorel::test::readable(actual), ::quorel::test::readable(expected))

namespace quorel::test {

// "0D 03 00" as three bytes.
std::string hex(std::string_view pairs);
std::vector<uint8_t> hexBytes(std::string_view pairs);

// One line for each line or escape sequence, and names or numbers for what does not print: "<ESC>*o5W<0D><03><00>".
// Different streams give different texts.
std::string readable(std::string_view stream);

} // namespace quorel::test
