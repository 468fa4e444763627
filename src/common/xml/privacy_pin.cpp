#include "common/xml/privacy_pin.h"

#include "common/text.h"
#include "common/xml/xml_input.h"

#include <libxml/globals.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorel {
namespace {

constexpr std::string_view kPinElement = "PrivacyPin";
constexpr const char* kMask = "****";

// The encodings whose markup is written in the bytes of ASCII, as a declaration names them.
constexpr std::string_view kAsciiEncodings[] = {"UTF-8", "UTF8", "US-ASCII", "ASCII", "ISO-8859-1"};

// The first bytes by which libxml2 knows a document in UTF-16, or in EBCDIC; UTF-32 has zero bytes as well.
constexpr std::string_view kOtherEncodingMarks[] = {"\xFE\xFF", "\xFF\xFE", "\x4C\x6F\xA7\x94"};

size_t findIgnoringCase(std::string_view text, std::string_view word, size_t from = 0)
{
    const auto isSameLetter = [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); };
    const auto found = std::search(text.begin() + static_cast<ptrdiff_t>(std::min(from, text.size())), text.end(),
                                   word.begin(), word.end(), isSameLetter);
    return found != text.end() ? static_cast<size_t>(found - text.begin()) : std::string_view::npos;
}

bool containsIgnoringCase(std::string_view text, std::string_view word)
{
    return findIgnoringCase(text, word) != std::string_view::npos;
}

// The quoted value of the pseudo-attribute that begins at `position`; empty when it is not written as one.
std::string_view declaredValueAt(std::string_view declaration, size_t position)
{
    const auto skipBlanks = [&] {
        while (position < declaration.size() && isAsciiSpace(declaration[position])) {
            ++position;
        }
    };
    skipBlanks();
    if (position == declaration.size() || declaration[position++] != '=') {
        return {};
    }
    skipBlanks();
    if (position == declaration.size() || (declaration[position] != '"' && declaration[position] != '\'')) {
        return {};
    }
    const size_t closing = declaration.find(declaration[position], position + 1);
    return closing != std::string_view::npos ? declaration.substr(position + 1, closing - position - 1) : "";
}

// Whether libxml2 reads the bytes of ASCII in this text as the characters that they are, whatever else it holds.
// Another encoding is told by the first bytes, or named in the XML declaration, which leads the text; libxml2 reads
// the name there only where nothing but the version stands before it, so never after a ">".
bool isReadAsAscii(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos ||
        std::ranges::any_of(kOtherEncodingMarks, [&](std::string_view mark) { return text.starts_with(mark); })) {
        return false;
    }
    const std::string_view declaration = text.substr(0, text.find('>'));
    constexpr std::string_view kEncoding = "encoding";
    for (size_t found = findIgnoringCase(declaration, kEncoding); found != std::string_view::npos;
         found = findIgnoringCase(declaration, kEncoding, found + 1)) {
        const std::string_view value = declaredValueAt(declaration, found + kEncoding.size());
        if (std::ranges::none_of(kAsciiEncodings,
                                 [&](std::string_view name) { return equalsIgnoringCase(value, name); })) {
            return false;
        }
    }
    return true;
}

// Null when no reading of a text that does not parse can hold a PIN: then its bytes are UTF-8 and libxml2 reads their
// ASCII as ASCII, no element is named like one, no entity is declared and no character is written as a reference.
// Bytes that are not UTF-8 may be in an encoding that the text does not name, EBCDIC for one, and no scan tells what
// they spell there.
const char* whyTextMayHoldPin(std::string_view text)
{
    if (!isReadAsAscii(text)) {
        return "its encoding may not write markup in ASCII";
    }
    if (!isUtf8(text)) {
        return "its bytes are not UTF-8";
    }
    if (containsIgnoringCase(text, "DOCTYPE")) {
        return "it has a document type";
    }
    if (text.find('&') != std::string_view::npos) {
        return "it holds a reference";
    }
    if (containsIgnoringCase(text, kPinElement)) {
        return "it names a PrivacyPin";
    }
    return nullptr;
}

// What any reader might take for the PIN: the library's reader ignores namespaces, an undeclared prefix stays part
// of libxml2's name, and a name with two prefixes keeps the second.
bool isPinElement(const xmlNode* node)
{
    const std::string_view name = nameOf(node);
    return node->type == XML_ELEMENT_NODE && equalsIgnoringCase(name.substr(name.rfind(':') + 1), kPinElement);
}

// Those within another are part of its content. Documents are not deeper than libxml2 allows.
void collectPins(xmlNode* element, std::vector<xmlNode*>& pins)
{
    if (isPinElement(element)) {
        pins.push_back(element);
        return;
    }
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            collectPins(child, pins);
        }
    }
}

// libxml2 keeps notations only in their table, not among the nodes of the document type, and writes the declarations
// out whenever one of the tables is there.
bool declaresAnything(const xmlDtd* documentType)
{
    return documentType->children != nullptr || documentType->notations != nullptr ||
           documentType->elements != nullptr || documentType->attributes != nullptr ||
           documentType->entities != nullptr || documentType->pentities != nullptr;
}

// Entities among them may hold a PIN, or the markup of one.
bool hasDeclarations(const xmlDoc* document)
{
    const xmlDtd* declarations = xmlGetIntSubset(document);
    return declarations != nullptr && declaresAnything(declarations);
}

// A literal as libxml2 writes one: in double quotes, unless it holds one.
std::string quoted(const xmlChar* literal)
{
    const std::string_view text = orEmpty(fromXmlChars(literal));
    const char quote = text.find('"') == std::string_view::npos ? '"' : '\'';
    return ' ' + (quote + std::string(text)) + quote;
}

// The document type with its external identifiers, its declarations masked.
std::string maskedDocumentType(const xmlDtd* documentType)
{
    if (!declaresAnything(documentType)) {
        return dumpNode(reinterpret_cast<const xmlNode*>(documentType));
    }
    std::string identifiers;
    if (documentType->ExternalID != nullptr) {
        identifiers = " PUBLIC" + quoted(documentType->ExternalID);
    } else if (documentType->SystemID != nullptr) {
        identifiers = " SYSTEM";
    }
    if (documentType->SystemID != nullptr) {
        identifiers += quoted(documentType->SystemID);
    }
    return formatText("<!DOCTYPE %s%s [%s]>", orEmpty(fromXmlChars(documentType->name)), identifiers.c_str(), kMask);
}

bool declaresItsOwnNamespace(const xmlNode* element)
{
    for (const xmlNs* declared = element->nsDef; declared != nullptr; declared = declared->next) {
        if (declared == element->ns) {
            return true;
        }
    }
    return false;
}

// A URI that the element declares may spell the PIN as well as an attribute may. Where the element's own namespace is
// among those freed, its prefix becomes a part of its name, for which libxml2 writes no declaration; a masked element
// holds nothing else that could refer to them.
void dropNamespaceDeclarations(xmlNode* pin)
{
    if (declaresItsOwnNamespace(pin)) {
        if (pin->ns->prefix != nullptr) {
            const std::string name = std::string(fromXmlChars(pin->ns->prefix)) + ':' + std::string(nameOf(pin));
            xmlNodeSetName(pin, toXmlChars(name.c_str()));
            allocated(pin->name);
        }
        pin->ns = nullptr;
    }
    xmlFreeNsList(std::exchange(pin->nsDef, nullptr));
}

// Comments and processing instructions around the root stay, as they are no part of any element.
std::string writtenFromTree(const XmlDocument& document, const std::vector<xmlNode*>& pins)
{
    const LibxmlScope scope;
    for (xmlNode* pin : pins) {
        xmlFreePropList(std::exchange(pin->properties, nullptr));
        if (pin->children != nullptr) {
            xmlNodeSetContent(pin, toXmlChars(kMask));
        }
        dropNamespaceDeclarations(pin);
    }
    scope.throwIfOutOfMemory();
    std::string written;
    for (const xmlNode* node = document.get()->children; node != nullptr; node = node->next) {
        written += node->type == XML_DTD_NODE ? maskedDocumentType(reinterpret_cast<const xmlDtd*>(node))
                                              : dumpNode(node, XmlLayout::AsParsed);
    }
    return written;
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
    const LastErrorKept lastError;
    const XmlDocument parsed = readXmlText(document);
    if (parsed.root() == nullptr) {
        const char* reason = whyTextMayHoldPin(document);
        return reason == nullptr
                   ? std::string(document)
                   : formatText("[withheld: %zu bytes that do not parse, and %s]", document.size(), reason);
    }
    std::vector<xmlNode*> pins;
    collectPins(parsed.root(), pins);
    return pins.empty() && !hasDeclarations(parsed.get()) ? std::string(document) : writtenFromTree(parsed, pins);
}

bool mayHoldPrivacyPin(std::string_view document)
{
    return containsIgnoringCase(document, kPinElement) || containsIgnoringCase(document, "<!ENTITY") ||
           !isReadAsAscii(document);
}

} // namespace quorel
