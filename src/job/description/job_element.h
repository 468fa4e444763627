#pragma once

#include "common/xml/xml_document.h"

#include <string_view>
#include <vector>

namespace quorel {

// A host's document; without a root when the text does not parse.
XmlDocument parseJobDocument(const char* text, const char* operation);

// An element of such a document, or the lack of one, which has no text, children or attributes. Names are found in
// any letter case, and the first of a name wins.
class JobElement {
public:
    explicit JobElement(const xmlNode* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }

    JobElement child(std::string_view name) const;
    JobElement child(std::string_view name, std::string_view otherName) const;
    std::vector<JobElement> children(std::string_view name) const;

    // Null for an element without content.
    const char* text() const { return textOf(m_node); }
    // Null for an absent attribute only.
    const char* attribute(std::string_view name) const;

    bool hasText(std::string_view word) const;

private:
    const xmlNode* m_node;
};

} // namespace quorel
