/*
 * Makes text fit to stand in an XML document. The two escaping functions eat the text from the
 * front: leadingCharacter decodes one character, replacementOf decides what is written for it, and
 * the bytes it took are dropped until none are left. The variant for text that may be escaped
 * already first looks for a whole reference at the front and copies it. encodeEntities stands
 * apart and leaves the work to libxml2.
 */
#include "common/xml/xml_escape.h"

#include "common/xml/libxml_scope.h"
#include "common/xml/predefined_entities.h"

#include <libxml/chvalid.h>
#include <libxml/entities.h>

#include <bit>
#include <charconv>
#include <cstdint>

namespace quorel {
namespace {

constexpr std::string_view kStandIn = "-";

struct Character {
    uint32_t code;
    size_t length;
};

// A byte that begins no well-formed UTF-8 sequence counts as a character of its own, one that XML cannot carry.
Character leadingCharacter(std::string_view text)
{
    constexpr Character kMalformed{0, 1};
    // Indexed by sequence length. A code below its entry was written with too many bytes: C1 81
    // decodes to 0x41, under the 0x80 for two bytes, and is refused.
    constexpr uint32_t kLowestCodeOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    if (length == 0) {
        return {lead, 1};
    }
    // One leading bit alone marks a continuation byte, and a length beyond the text is a sequence
    // cut off at the end.
    if (length == 1 || length >= std::size(kLowestCodeOfLength) || length > text.size()) {
        return kMalformed;
    }

    // For E2 82 AC the length is 3 and the mask 0x0F, so the code grows from 0x2 over 0x82 to
    // 0x20AC.
    uint32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return kMalformed;
        }
        code = code << 6 | (byte & 0x3F);
    }
    return code >= kLowestCodeOfLength[length] ? Character{code, length} : kMalformed;
}

// What stands for the character in a document; empty when it stands for itself.
std::string_view replacementOf(uint32_t code, XmlPlace place)
{
    const bool inAttribute = place == XmlPlace::Attribute;
    switch (code) {
    case '<':
    case '>':
    case '&':
        return keywordOf(kPredefinedReferences, static_cast<char>(code));
    case '"':
        return inAttribute ? keywordOf(kPredefinedReferences, '"') : "";
    case '\t':
        return inAttribute ? "&#9;" : "";
    case '\n':
        return inAttribute ? "&#10;" : "";
    case '\r':
        // A parser turns a literal carriage return into a line feed, in text as well as in
        // attributes.
        return "&#13;";
    default:
        return xmlIsCharQ(code) ? "" : kStandIn;
    }
}

// Empty unless the text begins with a numeric reference to a character that XML can carry.
std::string_view leadingNumericReference(std::string_view text)
{
    if (!text.starts_with("&#")) {
        return {};
    }
    const bool hexadecimal = text.starts_with("&#x");
    const char* const end = text.data() + text.size();
    uint32_t code = 0;
    const char* next = std::from_chars(text.data() + (hexadecimal ? 3 : 2), end, code, hexadecimal ? 16 : 10).ptr;
    // Without digits, or when the number overflows, from_chars leaves the code at 0, which is not
    // an XML character. So "&#65;" is accepted, while "&#;" and "&#0;" are not.
    return next != end && *next == ';' && xmlIsCharQ(code) ? std::string_view(text.data(), next + 1) : "";
}

std::string_view leadingReference(std::string_view text)
{
    const std::string_view predefined = leadingPredefinedReference(text);
    return predefined.empty() ? leadingNumericReference(text) : predefined;
}

// Returns the number of bytes that the character took in the text.
size_t appendLeadingCharacter(std::string& escaped, std::string_view text, XmlPlace place)
{
    const Character character = leadingCharacter(text);
    const std::string_view replacement = replacementOf(character.code, place);
    escaped += replacement.empty() ? text.substr(0, character.length) : replacement;
    return character.length;
}

} // namespace

std::string encodeEntities(const char* text)
{
    const LibxmlScope scope;
    const XmlText encoded(allocated(xmlEncodeEntitiesReentrant(nullptr, toXmlChars(orEmpty(text)))));
    return fromXmlChars(encoded.get());
}

std::string escapeXml(std::string_view text, XmlPlace place)
{
    std::string escaped;
    while (!text.empty()) {
        text.remove_prefix(appendLeadingCharacter(escaped, text, place));
    }
    return escaped;
}

std::string escapeXmlOnce(std::string_view text, XmlPlace place)
{
    std::string escaped;
    while (!text.empty()) {
        const std::string_view reference = leadingReference(text);
        escaped += reference;
        // "&amp; & b" becomes "&amp; &amp; b": the first ampersand begins a reference, the second
        // does not.
        text.remove_prefix(reference.empty() ? appendLeadingCharacter(escaped, text, place) : reference.size());
    }
    return escaped;
}

} // namespace quorel
