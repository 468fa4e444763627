// Tables that pair the words of a document with codes. One table serves those who read the words and those who
// write them.
#pragma once

#include "common/text.h"

#include <optional>
#include <span>
#include <string_view>

namespace quorel {

template <typename Code>
struct Keyword {
    std::string_view word;
    Code code;
};

template <typename Code>
using KeywordTable = std::span<const Keyword<Code>>;

// The code of a word in any letter case, if the table has the word.
template <typename Table>
auto findKeyword(const Table& table, std::string_view word) -> std::optional<decltype(std::begin(table)->code)>
{
    for (const auto& keyword : table) {
        if (equalsIgnoringCase(keyword.word, word)) {
            return keyword.code;
        }
    }
    return std::nullopt;
}

// The same for the few readers to which letter case matters.
template <typename Table>
auto findExactKeyword(const Table& table, std::string_view word) -> std::optional<decltype(std::begin(table)->code)>
{
    for (const auto& keyword : table) {
        if (keyword.word == word) {
            return keyword.code;
        }
    }
    return std::nullopt;
}

// The first word that stands for a code; empty when none does.
template <typename Table, typename Code>
constexpr std::string_view keywordOf(const Table& table, Code code)
{
    for (const auto& keyword : table) {
        if (keyword.code == code) {
            return keyword.word;
        }
    }
    return {};
}

} // namespace quorel
