// Documents that try to exhaust a reader.
#pragma once

#include <string>
#include <string_view>

namespace quorel::test {

inline std::string repeatedText(std::string_view text, size_t count)
{
    std::string result;
    for (size_t index = 0; index < count; ++index) {
        result += text;
    }
    return result;
}

inline std::string nestedElements(size_t depth)
{
    return repeatedText("<a>", depth) + repeatedText("</a>", depth);
}

// A document type in which "&j;" stands for a thousand million times the seed.
inline std::string entityBomb(const std::string& seed)
{
    std::string type = "<!DOCTYPE a [<!ENTITY a '" + seed + "'>";
    for (char name = 'b'; name <= 'j'; ++name) {
        const std::string reference{'&', static_cast<char>(name - 1), ';'};
        type.append("<!ENTITY ").append(1, name).append(" '").append(repeatedText(reference, 10)).append("'>");
    }
    return type + "]>";
}

} // namespace quorel::test
