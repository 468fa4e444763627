/*
 * Reads names, text, children and attributes out of libxml2 trees and writes nodes back as markup.
 * An element's children and attributes are reached only through the isElement check, so a null
 * node or a node of another kind gives null or an empty chain, and one result can go straight into
 * the next call. Names and texts point into the tree and last no longer than it does; the dumps
 * are copies.
 */
#include "common/xml/xml_document.h"

#include "common/text.h"

namespace quorel {
namespace {

// Other nodes reuse an element's links: the children of an entity reference lead into the document type.
bool isElement(const xmlNode* node)
{
    return node != nullptr && node->type == XML_ELEMENT_NODE;
}

const xmlNode* firstChildOf(const xmlNode* element)
{
    return isElement(element) ? element->children : nullptr;
}

const char* contentOf(const xmlNode* node)
{
    return node != nullptr && !isElement(node) ? fromXmlChars(node->content) : nullptr;
}

} // namespace

std::string_view nameOf(const xmlNode* node)
{
    return node != nullptr ? orEmpty(fromXmlChars(node->name)) : "";
}

std::string_view nameOf(const xmlAttr* attribute)
{
    return attribute != nullptr ? orEmpty(fromXmlChars(attribute->name)) : "";
}

const char* textOf(const xmlNode* element)
{
    return contentOf(firstChildOf(element));
}

const char* textOf(const xmlAttr* attribute)
{
    return attribute != nullptr ? contentOf(attribute->children) : nullptr;
}

XmlSiblings<const xmlNode> childNodesOf(const xmlNode* element)
{
    return XmlSiblings<const xmlNode>(firstChildOf(element));
}

XmlSiblings<const xmlNode, true> childElementsOf(const xmlNode* element)
{
    return XmlSiblings<const xmlNode, true>(firstChildOf(element));
}

XmlSiblings<const xmlAttr> attributesOf(const xmlNode* element)
{
    return XmlSiblings<const xmlAttr>(firstAttributeOf(element));
}

const xmlNode* firstChildElementOf(const xmlNode* element)
{
    // An empty chain holds a null node, so this gives null when there is no child element.
    return *childElementsOf(element);
}

const xmlAttr* firstAttributeOf(const xmlNode* element)
{
    return isElement(element) ? element->properties : nullptr;
}

std::string dumpNode(const xmlNode* element, XmlLayout layout)
{
    if (element == nullptr) {
        return {};
    }
    const LibxmlScope scope;
    const XmlOwner<xmlOutputBuffer, xmlOutputBufferClose> output(allocated(xmlAllocOutputBuffer(nullptr)));
    xmlNodeDumpOutput(output.get(), element->doc, const_cast<xmlNode*>(element), /*level=*/0,
                      /*format=*/layout == XmlLayout::Indented ? 1 : 0, nullptr);
    // The dump returns nothing, so running out of memory in it shows only here, before the buffer
    // is read.
    scope.throwIfOutOfMemory();
    return {fromXmlChars(allocated(xmlOutputBufferGetContent(output.get()))), xmlOutputBufferGetSize(output.get())};
}

std::string dumpDocumentType(const xmlDoc* document)
{
    // An xmlDtd starts with the same fields as an xmlNode, which is what allows the cast.
    return dumpNode(reinterpret_cast<const xmlNode*>(xmlGetIntSubset(document)));
}

} // namespace quorel
