/*
 * Parses files and texts into documents and looks up children and attributes by name. A parse
 * gives a tree with a root element, an empty document when there is no root, or an exception with
 * libxml2's last error. libxml2 keeps that error between calls, so parsing a text decides both
 * what is told of it and whether it may stay. Lookups return pointers into the tree, which last as
 * long as the document.
 */
#include "common/xml/xml_operations.h"

#include "common/exceptions.h"
#include "common/platform/file.h"
#include "common/text.h"
#include "common/xml/privacy_pin.h"
#include "common/xml/xml_input.h"

#include <cstdio>

namespace quorel {
namespace {

// libxml2's messages quote from the text, and they go to the log.
std::string describeFailureOf(std::string_view text)
{
    const xmlError* error = xmlGetLastError();
    // The line and the error code are numbers that quote nothing, so they can be logged even then.
    if (error != nullptr && mayHoldPrivacyPin(text)) {
        return formatText("::%d::error %d (its message might quote the PrivacyPin)\n", error->line, error->code);
    }
    return describeXmlError(error);
}

// A later failure that leaves no error of its own, a missing file for one, is logged with the last error there was.
struct ErrorQuarantine {
    ~ErrorQuarantine()
    {
        if (xmlGetLastError() != nullptr && mayHoldPrivacyPin(text)) {
            xmlResetLastError();
        }
    }

    std::string_view text;
};

XmlDocument unlessRootless(XmlDocument document)
{
    if (document.root() == nullptr) {
        std::fputs("Document is empty \n", stderr);
        return {};
    }
    return document;
}

// A CDATA section has no name, not even the empty one.
template <typename Node>
bool isNamed(const Node* node, std::string_view name)
{
    return node->name != nullptr && equalsIgnoringCase(nameOf(node), name);
}

template <typename Node>
const Node* firstNamed(XmlSiblings<const Node> nodes, std::string_view name)
{
    for (const Node* node : nodes) {
        if (isNamed(node, name)) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

XmlDocument CXmlOperations::parseXmlFile(const std::string& path, XmlRemarks remarks)
{
    platform::File file(path, platform::File::Mode::Read);
    return parseXmlFile(file, path, remarks);
}

XmlDocument CXmlOperations::parseXmlFile(platform::File& file, const std::string& path, XmlRemarks remarks)
{
    // This changes libxml2's default beyond this call: references to entities stay in the tree as
    // nodes of their own.
    xmlSubstituteEntitiesDefault(0);
    XmlDocument document = readXmlFile(file, path, kXmlParseOptions, remarks);
    if (document.get() == nullptr) {
        throw CParserExceptionHandler(getLastXmlErrorText());
    }
    return unlessRootless(std::move(document));
}

XmlDocument CXmlOperations::parseXmlMemory(std::string_view text, XmlRemarks remarks)
{
    // Declared first and so destroyed last: the exception below is built while the error is still
    // there, and the error is then cleared whether parsing succeeded or failed.
    const ErrorQuarantine quarantine{text};
    XmlDocument document = readXmlText(text, remarks);
    if (document.get() == nullptr) {
        std::fputs("Error: unable to parse file \n", stderr);
        throw CParserExceptionHandler(describeFailureOf(text));
    }
    return unlessRootless(std::move(document));
}

XmlDocument CXmlOperations::parseXmlMemory(const char* text)
{
    // A string_view must not be made from a null pointer, so null is sorted out before the other
    // overload is called.
    return text != nullptr ? parseXmlMemory(std::string_view(text)) : XmlDocument();
}

std::string CXmlOperations::getLastXmlErrorText()
{
    return describeXmlError(xmlGetLastError());
}

const xmlNode* CXmlOperations::findChildNode(const xmlNode* node, std::string_view name)
{
    return firstNamed(childNodesOf(node), name);
}

std::vector<const xmlNode*> CXmlOperations::findChildNodes(const xmlNode* node, std::string_view name)
{
    std::vector<const xmlNode*> found;
    // The matches keep document order, and the list is empty when there are none.
    for (const xmlNode* child : childNodesOf(node)) {
        if (isNamed(child, name)) {
            found.push_back(child);
        }
    }
    return found;
}

const xmlAttr* CXmlOperations::findAttribute(const xmlNode* node, std::string_view name)
{
    // Attributes run through the same search as child nodes, so here too letter case is ignored
    // and the first match wins.
    return firstNamed(attributesOf(node), name);
}

} // namespace quorel
