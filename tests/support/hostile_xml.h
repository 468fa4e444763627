// Documents that try to exhaust a reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Documents that a parser without guards takes hundreds of megabytes or many minutes for.
inline std::vector<std::string> documentsToRefuse()
{
    // "%j;" stands for a thousand million comments.
    std::string parameterBomb = "<!DOCTYPE a [<!ENTITY % a '<!---->'>";
    for (char name = 'b'; name <= 'j'; ++name) {
        const std::string reference = "&#37;" + std::string{static_cast<char>(name - 1), ';'};
        parameterBomb += "<!ENTITY % " + std::string{name} + " '" + repeatedText(reference, 10) + "'>";
    }
    const std::string longEntity = "[<!ENTITY e '" + std::string(60'000, 'x') + "'>]>";
    return {
        nestedElements(100'000),
        entityBomb("x") + "<a>&j;</a>",
        entityBomb("x") + "<a v='&j;'/>",
        parameterBomb + "%j;]><a/>",
        "<!DOCTYPE a " + longEntity + "<a>" + repeatedText("<b>&e;</b>", 8000) + "</a>",
        "<!DOCTYPE a SYSTEM 'a.dtd' " + longEntity + "<a>" + repeatedText("<b v='&e;'/>", 8000) + "</a>",
    };
}

} // namespace quorel::test
