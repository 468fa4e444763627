// Ownership of libxml2 documents, and the small readings of their nodes that every reader needs.
#pragma once

#include "common/xml/libxml_scope.h"

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace quorel {

// The documents that the library writes begin with this.
inline constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" ?>)";

// What parsing does with comments and processing instructions. Dropped, they leave the tree as if never written.
enum class XmlRemarks { Keep, Drop };

class XmlDocument {
public:
    XmlDocument() = default;
    explicit XmlDocument(xmlDoc* owned) : m_document(owned) {}

    xmlDoc* get() const { return m_document.get(); }
    // Null when there is no document.
    xmlNode* root() const { return xmlDocGetRootElement(get()); }

private:
    XmlOwner<xmlDoc, xmlFreeDoc> m_document;
};

// Without a namespace prefix; empty for a node without a name.
std::string_view nameOf(const xmlNode* node);
std::string_view nameOf(const xmlAttr* attribute);

// The content of an element's first child, or an attribute's value. Null when there is none, and for a null argument.
// Only the first child counts, of whatever kind: a CDATA section and a comment give what they enclose, a reference
// to a declared entity the entity's text as declared, an element nothing.
const char* textOf(const xmlNode* element);
const char* textOf(const xmlAttr* attribute);

// A chain of siblings, for a range-based for.
template <typename Node, bool ElementsOnly = false>
class XmlSiblings {
public:
    explicit XmlSiblings(Node* first = nullptr) : m_node(skipUnwanted(first)) {}

    XmlSiblings begin() const { return *this; }
    XmlSiblings end() const { return XmlSiblings(); }
    Node* operator*() const { return m_node; }
    void operator++() { m_node = skipUnwanted(m_node->next); }
    bool operator==(const XmlSiblings&) const = default;

private:
    static Node* skipUnwanted(Node* node)
    {
        while (ElementsOnly && node != nullptr && node->type != XML_ELEMENT_NODE) {
            node = node->next;
        }
        return node;
    }

    Node* m_node;
};

// Each of these is empty for a null node and for one that is not an element.
XmlSiblings<const xmlNode> childNodesOf(const xmlNode* element);
XmlSiblings<const xmlNode, true> childElementsOf(const xmlNode* element);
XmlSiblings<const xmlAttr> attributesOf(const xmlNode* element);
const xmlNode* firstChildElementOf(const xmlNode* element);
const xmlAttr* firstAttributeOf(const xmlNode* element);

// Indented, libxml2 adds line feeds and blanks between elements that hold no text.
enum class XmlLayout { Indented, AsParsed };

// The element's markup with its children.
std::string dumpNode(const xmlNode* element, XmlLayout layout = XmlLayout::Indented);
// The DOCTYPE with its declarations; empty for a document without one.
std::string dumpDocumentType(const xmlDoc* document);

} // namespace quorel
