#include "common/xml/privacy_pin.h"

#include "common/text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quorel {
namespace {

constexpr std::string_view kPinElement = "PrivacyPin";
constexpr std::string_view kMask = "****";

// What may hold text that only looks like a tag.
constexpr std::pair<std::string_view, std::string_view> kOpaqueSections[] = {
    {"<![CDATA[", "]]>"},
    {"<!--", "-->"},
    {"<?", "?>"},
};

struct PinTag {
    enum class Kind { Start, End, Empty };

    Kind kind;
    size_t nameEnd;
    size_t end; // past the ">", or the end of the document
};

size_t past(std::string_view text, std::string_view mark, size_t from)
{
    const size_t found = text.find(mark, from);
    return found != std::string_view::npos ? found + mark.size() : text.size();
}

// A ">" in an attribute's value does not end the tag.
size_t endOfTag(std::string_view text, size_t position)
{
    while (position < text.size() && text[position] != '>') {
        const bool isQuote = text[position] == '"' || text[position] == '\'';
        position = isQuote ? past(text, text.substr(position, 1), position + 1) : position + 1;
    }
    return std::min(position + 1, text.size());
}

std::optional<PinTag> pinTagAt(std::string_view text, size_t position)
{
    if (text[position] != '<') {
        return std::nullopt;
    }
    const size_t nameStart = std::min(text.find_first_not_of("/ \t\r\n", position + 1), text.size());
    const size_t nameEnd = std::min(text.find_first_of("<>/ \t\r\n", nameStart), text.size());
    const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
    // A name that merely begins alike may be a start tag that lost its ">".
    if (!equalsIgnoringCase(name.substr(name.find(':') + 1, kPinElement.size()), kPinElement)) {
        return std::nullopt;
    }
    const size_t shownEnd = nameStart + name.find(':') + 1 + kPinElement.size();
    const size_t end = endOfTag(text, nameEnd);
    if (text.substr(position + 1).starts_with('/')) {
        return PinTag{PinTag::Kind::End, shownEnd, end};
    }
    return PinTag{text.substr(0, end).ends_with("/>") ? PinTag::Kind::Empty : PinTag::Kind::Start, shownEnd, end};
}

size_t stepOver(std::string_view text, size_t position)
{
    for (const auto& [opening, closing] : kOpaqueSections) {
        if (text.substr(position).starts_with(opening)) {
            return past(text, closing, position + opening.size());
        }
    }
    return position + 1;
}

// Where the end tag of the element with this content begins; the end of the text when it has none.
size_t endOfContent(std::string_view text, size_t position)
{
    for (size_t nested = 0; position < text.size();) {
        const std::optional<PinTag> tag = pinTagAt(text, position);
        if (!tag) {
            position = stepOver(text, position);
            continue;
        }
        if (tag->kind == PinTag::Kind::End && nested-- == 0) {
            break;
        }
        nested += tag->kind == PinTag::Kind::Start ? 1 : 0;
        position = tag->end;
    }
    return position;
}

} // namespace

std::string maskPrivacyPin(std::string_view document)
{
    std::string masked;
    for (size_t position = 0; position < document.size();) {
        const std::optional<PinTag> tag = pinTagAt(document, position);
        if (!tag) {
            masked += document[position++];
            continue;
        }
        if (tag->kind == PinTag::Kind::End) {
            // Its start tag is misspelt or missing.
            masked.erase(masked.rfind('>') + 1).append(kMask);
        }
        masked.append(document.substr(position, tag->nameEnd - position));
        masked.append(tag->kind == PinTag::Kind::Empty ? "/>" : ">");
        position = tag->end;

        if (tag->kind == PinTag::Kind::Start) {
            const size_t endTag = endOfContent(document, position);
            position = past(document, ">", endTag);
            masked.append(kMask).append(document.substr(endTag, position - endTag));
        }
    }
    return masked;
}

bool hasPrivacyPin(std::string_view document)
{
    const auto isSameLetter = [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); };
    return std::search(document.begin(), document.end(), kPinElement.begin(), kPinElement.end(), isSameLetter) !=
           document.end();
}

} // namespace quorel
