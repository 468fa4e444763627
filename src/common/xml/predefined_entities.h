#pragma once

#include "common/keyword.h"

#include <string_view>

namespace quorel {

// The five references that every document may use, with the characters that they stand for.
inline constexpr Keyword<char> kPredefinedReferences[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'},
};

// The predefined reference with which the text begins; empty when it begins otherwise.
constexpr std::string_view leadingPredefinedReference(std::string_view text)
{
    for (const auto& reference : kPredefinedReferences) {
        if (text.starts_with(reference.word)) {
            return reference.word;
        }
    }
    return {};
}

constexpr bool hasPredefinedReference(char c)
{
    return !keywordOf(kPredefinedReferences, c).empty();
}

} // namespace quorel
