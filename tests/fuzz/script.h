// An input as a series of statements. Each is a line of words after an "@", and the text up to the next such line:
//
//     @PageStart
//     <PageInfo><Width>9600</Width></PageInfo>
//     @Rows 3 0 10
//     abc
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

struct Statement {
    std::string_view verb;
    std::vector<std::string_view> arguments;
    std::string text;

    // Empty, or 0, for an argument that is not there.
    std::string_view word(size_t place) const { return place < arguments.size() ? arguments[place] : ""; }
    uint32_t number(size_t place) const;
    bool has(std::string_view argument) const;
};

// What stands before the first statement is a remark. The words point into the input.
std::vector<Statement> readScript(std::string_view input);

// "@Rows COUNT AT TIMES" stands for COUNT rows. The first is the row above with the text written TIMES times from
// byte AT on, and each further one moves the text a byte to the right. Without a text it paints blanks.
void paintRow(const Statement& rows, uint32_t number, uint8_t blank, std::vector<uint8_t>& row);

} // namespace quorel::test
