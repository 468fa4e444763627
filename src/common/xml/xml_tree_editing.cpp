// Changing and writing an element tree. The library's own readers need none of this.
#include "common/xml/xml_tree_element.h"

#include <ostream>

namespace quorel {
namespace {

constexpr size_t kIndentPerLevel = 4;

// Up to the bracket that closes the tag.
void writeStartTag(std::ostream& stream, const CXmlTreeElement& element)
{
    CXmlTreeElement::AttributeMap attributes;
    element.getAttributeMap(attributes);
    stream << '<' << element.getName() << (attributes.empty() ? "" : " ");
    for (const auto& [name, value] : attributes) {
        stream << name << "=\"" << value << "\" ";
    }
}

void writeEndTag(std::ostream& stream, const CXmlTreeElement& element)
{
    stream << "</" << element.getName() << ">\n";
}

void writeRestOfLeaf(std::ostream& stream, const CXmlTreeElement& element)
{
    if (element.getText() == nullptr) {
        stream << "/>\n";
    } else {
        stream << '>' << element.getText();
        writeEndTag(stream, element);
    }
}

} // namespace

CXmlTreeElement::CXmlTreeElement(std::string_view name, const AttributeMap& attributes, CXmlTreeDocument& document)
    : m_name(name), m_document(document)
{
    setAttributeMap(attributes);
}

bool CXmlTreeElement::getAttributeMap(AttributeMap& attributes) const
{
    attributes.clear();
    if (m_attributes) {
        attributes.insert(m_attributes->begin(), m_attributes->end());
    }
    return m_attributes.has_value();
}

void CXmlTreeElement::setAttributeMap(const AttributeMap& attributes)
{
    m_attributes = Attributes(attributes.begin(), attributes.end());
}

void CXmlTreeElement::removeChild(const CXmlTreeElement* child)
{
    std::unique_ptr<CXmlTreeElement>* link = &m_firstChild;
    while (*link && link->get() != child) {
        link = &(*link)->m_nextSibling;
    }
    if (!*link) {
        return;
    }
    const std::unique_ptr<CXmlTreeElement> removed = std::move(*link);
    *link = std::move(removed->m_nextSibling);
    (*link ? (*link)->m_previousSibling : m_lastChild) = removed->m_previousSibling;
}

void CXmlTreeElement::write(std::ostream& stream) const
{
    std::vector<const CXmlTreeElement*> open;
    std::string indent;
    const CXmlTreeElement* element = this;
    do {
        if (element != nullptr) {
            writeStartTag(stream << indent, *element);
            if (element->m_firstChild) {
                stream << ">\n";
                open.push_back(element);
                indent.resize(open.size() * kIndentPerLevel, ' ');
                element = element->getFirstChild();
                continue;
            }
            writeRestOfLeaf(stream, *element);
        } else {
            element = open.back();
            open.pop_back();
            indent.resize(open.size() * kIndentPerLevel);
            writeEndTag(stream << indent, *element);
        }
        element = element->getNextSibling();
    } while (!open.empty());
}

} // namespace quorel
