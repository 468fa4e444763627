#include "common/xml/privacy_pin.h"

#include "common/text.h"
#include "common/xml/xml_input.h"

#include <libxml/globals.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quorel {
namespace {

constexpr std::string_view kPinElement = "PrivacyPin";
constexpr const char* kMask = "****";
constexpr std::string_view kDocumentType = "<!DOCTYPE";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Past a quoted value when one begins here, else past this character.
size_t stepOverQuoted(std::string_view text, size_t position)
{
    const bool isQuote = text[position] == '"' || text[position] == '\'';
    return isQuote ? past(text, text.substr(position, 1), position + 1) : position + 1;
}

// A ">" in an attribute's value does not end the tag.
size_t endOfTag(std::string_view text, size_t position)
{
    while (position < text.size() && text[position] != '>') {
        position = stepOverQuoted(text, position);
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

std::string maskPinElements(std::string_view document)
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

// Between the "[" and the "]" of the document type. Without its "]", to the end of the text.
struct Declarations {
    size_t begin;
    size_t end;
};

// Only blanks, comments and processing instructions may stand before the document type.
std::optional<Declarations> declarationsIn(std::string_view text)
{
    size_t position = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (position < text.size()) {
        position = std::min(text.find_first_not_of(kBlanks, position), text.size());
        const std::string_view rest = text.substr(position);
        if (!rest.starts_with("<?") && !rest.starts_with("<!--")) {
            break;
        }
        position = stepOver(text, position);
    }
    if (!text.substr(position).starts_with(kDocumentType)) {
        return std::nullopt;
    }
    position += kDocumentType.size();
    while (position < text.size() && text[position] != '[' && text[position] != '>') {
        position = stepOverQuoted(text, position);
    }
    if (position == text.size() || text[position] != '[') {
        return std::nullopt;
    }
    const size_t begin = ++position;
    while (position < text.size() && text[position] != ']') {
        const size_t next = stepOver(text, position);
        position = next == position + 1 ? stepOverQuoted(text, position) : next;
    }
    return Declarations{begin, position};
}

std::string maskDeclarationsAndPins(std::string_view document, const Declarations& declarations)
{
    return maskPinElements(document.substr(0, declarations.begin)) + kMask +
           maskPinElements(document.substr(declarations.end));
}

// What a reader of the tree might take for the PIN: the library's reader ignores namespaces, and an undeclared
// prefix stays part of the name.
bool isPinElement(const xmlNode* node)
{
    const std::string_view name = nameOf(node);
    return node->type == XML_ELEMENT_NODE && equalsIgnoringCase(name.substr(name.find(':') + 1), kPinElement);
}

// Those within another are part of its content. Documents are not deeper than libxml2 allows.
void collectPins(xmlNode* element, std::vector<xmlNode*>& pins)
{
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (isPinElement(child)) {
            pins.push_back(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            collectPins(child, pins);
        }
    }
}

std::vector<xmlNode*> pinsOf(const XmlDocument& document)
{
    xmlNode* root = document.root();
    if (root == nullptr || isPinElement(root)) {
        return root != nullptr ? std::vector{root} : std::vector<xmlNode*>();
    }
    std::vector<xmlNode*> pins;
    collectPins(root, pins);
    return pins;
}

// libxml2 substitutes no entity here: a reference stays a node, whose text stands in the document type.
bool holdsReference(const xmlNode* element)
{
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ENTITY_REF_NODE || (child->type == XML_ELEMENT_NODE && holdsReference(child))) {
            return true;
        }
    }
    return false;
}

bool holdsPinTag(std::string_view text)
{
    for (size_t position = text.find('<'); position != std::string_view::npos;
         position = text.find('<', position + 1)) {
        if (pinTagAt(text, position)) {
            return true;
        }
    }
    return false;
}

// Null for a document type without declarations of its own: the external ones are never read.
const xmlNode* firstDeclarationOf(const xmlDoc* document)
{
    const xmlDtd* declarations = xmlGetIntSubset(document);
    return declarations != nullptr ? declarations->children : nullptr;
}

// An entity's text has its character references resolved, so a PrivacyPin tag spelt with them shows.
bool declaresPinElement(const xmlDoc* document)
{
    for (const xmlNode* node = firstDeclarationOf(document); node != nullptr; node = node->next) {
        const auto* entity = reinterpret_cast<const xmlEntity*>(node);
        if (node->type == XML_ENTITY_DECL && holdsPinTag(orEmpty(fromXmlChars(entity->content)))) {
            return true;
        }
    }
    return false;
}

// Read as UTF-8, the text's bytes are its markup: the tags that the text pass finds are those that the parser saw.
bool isReadAsUtf8(const xmlDoc* document)
{
    const std::string_view encoding = orEmpty(fromXmlChars(document->encoding));
    return encoding.empty() || equalsIgnoringCase(encoding, "UTF-8") || equalsIgnoringCase(encoding, "UTF8");
}

bool holdsOnlyMasks(const XmlDocument& document)
{
    const std::vector<xmlNode*> pins = pinsOf(document);
    return document.root() != nullptr && std::ranges::all_of(pins, [](const xmlNode* pin) {
               const xmlNode* content = pin->children;
               return content == nullptr || (content->next == nullptr && content->type == XML_TEXT_NODE &&
                                             orEmpty(fromXmlChars(content->content)) == std::string_view(kMask));
           });
}

std::string writtenFromTree(const XmlDocument& document, const std::vector<xmlNode*>& pins, bool maskDeclarations)
{
    const LibxmlScope scope;
    for (xmlNode* pin : pins) {
        xmlFreePropList(std::exchange(pin->properties, nullptr));
        if (pin->children != nullptr) {
            xmlNodeSetContent(pin, toXmlChars(kMask));
        }
    }
    scope.throwIfOutOfMemory();
    const xmlDtd* declarations = xmlGetIntSubset(document.get());
    const std::string documentType =
        maskDeclarations && declarations != nullptr
            ? formatText("<!DOCTYPE %s [%s]>", orEmpty(fromXmlChars(declarations->name)), kMask)
            : dumpDocumentType(document.get());
    return documentType + dumpNode(document.root());
}

// Reading a document only to see where its PIN is leaves libxml2's last error as the host's calls left it.
class LastErrorKept {
public:
    LastErrorKept()
    {
        if (auto* last = xmlGetLastError(); last != nullptr) {
            xmlCopyError(last, &m_kept);
        }
    }
    ~LastErrorKept()
    {
        xmlResetLastError();
        if (m_kept.code != XML_ERR_OK) {
            xmlCopyError(&m_kept, &xmlLastError);
        }
        xmlResetError(&m_kept);
    }
    LastErrorKept(const LastErrorKept&) = delete;
    LastErrorKept& operator=(const LastErrorKept&) = delete;

private:
    xmlError m_kept{};
};

} // namespace

std::string maskPrivacyPin(std::string_view document)
{
    std::string masked = maskPinElements(document);
    const LastErrorKept lastError;
    const XmlDocument parsed = readXmlText(document);
    const std::optional<Declarations> declarations = declarationsIn(document);
    if (parsed.root() == nullptr) {
        // Nothing tells whether what the host meant for a PIN stands in an entity.
        return declarations && hasPrivacyPin(document) ? maskDeclarationsAndPins(document, *declarations) : masked;
    }
    const std::vector<xmlNode*> pins = pinsOf(parsed);
    const bool declarationsHoldPin = firstDeclarationOf(parsed.get()) != nullptr &&
                                     (std::ranges::any_of(pins, holdsReference) || declaresPinElement(parsed.get()));
    if (pins.empty() && !declarationsHoldPin) {
        return masked;
    }
    // The text pass hides the content of every element that the parser took for a PIN, but not the entities.
    if (isReadAsUtf8(parsed.get())) {
        if (!declarationsHoldPin) {
            return masked;
        }
        if (declarations) {
            return maskDeclarationsAndPins(document, *declarations);
        }
    } else if (!declarationsHoldPin && holdsOnlyMasks(readXmlText(masked))) {
        // In another encoding only the masked text read again tells.
        return masked;
    }
    return writtenFromTree(parsed, pins, declarationsHoldPin);
}

bool hasPrivacyPin(std::string_view document)
{
    const auto isSameLetter = [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); };
    return std::search(document.begin(), document.end(), kPinElement.begin(), kPinElement.end(), isSameLetter) !=
           document.end();
}

} // namespace quorel
