#include "common/xml/xml_tree_element.h"

#include "common/text.h"
#include "common/xml/xml_tree_document.h"

#include <algorithm>

namespace quorel {
namespace {

bool meansTrue(std::string_view word)
{
    return equalsIgnoringCase(word, "true") || equalsIgnoringCase(word, "yes") || equalsIgnoringCase(word, "on");
}

} // namespace

// Each descendant hands its children to the chain of those still to go, and so dies childless and alone.
CXmlTreeElement::~CXmlTreeElement()
{
    std::unique_ptr<CXmlTreeElement> doomed = std::move(m_firstChild);
    while (doomed) {
        if (doomed->m_firstChild) {
            doomed->m_lastChild->m_nextSibling = std::move(doomed->m_nextSibling);
            doomed->m_nextSibling = std::move(doomed->m_firstChild);
        }
        doomed = std::move(doomed->m_nextSibling);
    }
}

bool CXmlTreeElement::copyText(std::string& text) const
{
    text = m_text;
    return !text.empty();
}

CXmlTreeElement* CXmlTreeElement::findChild(std::string_view name) const
{
    CXmlTreeElement* child = getFirstChild();
    while (child != nullptr && child->m_name != name) {
        child = child->getNextSibling();
    }
    return child;
}

const CXmlTreeElementList& CXmlTreeElement::findElements(std::string_view name, int depth) const
{
    CXmlTreeElementList found;
    std::vector<const CXmlTreeElement*> nextOfLevel{getFirstChild()};
    while (!nextOfLevel.empty()) {
        const CXmlTreeElement* element = nextOfLevel.back();
        if (element == nullptr) {
            nextOfLevel.pop_back();
            continue;
        }
        if (name == "*" || element->m_name == name) {
            found.push_back(element);
        }
        nextOfLevel.back() = element->getNextSibling();
        if (std::ssize(nextOfLevel) != depth) {
            nextOfLevel.push_back(element->getFirstChild());
        }
    }
    return m_document.addResultList(std::move(found));
}

const std::string* CXmlTreeElement::findAttribute(std::string_view name) const
{
    if (!m_attributes) {
        return nullptr;
    }
    const auto attribute = std::ranges::find(*m_attributes, name, &Attributes::value_type::first);
    return attribute != m_attributes->end() ? &attribute->second : nullptr;
}

template <typename Value, typename Parse>
bool CXmlTreeElement::readAttribute(std::string_view name, Value& value, Parse parse) const
{
    const std::string* text = findAttribute(name);
    if (text != nullptr) {
        value = static_cast<Value>(parse(*text));
    }
    return text != nullptr;
}

bool CXmlTreeElement::getAttributeString(std::string_view name, std::string& value) const
{
    return readAttribute(name, value, std::identity());
}

bool CXmlTreeElement::getAttributeChars(std::string_view name, char* buffer, size_t size) const
{
    const std::string* text = findAttribute(name);
    if (text != nullptr && size > 0) {
        std::fill(buffer + text->copy(buffer, size - 1), buffer + size, '\0');
    }
    return text != nullptr;
}

bool CXmlTreeElement::getAttributeBool(std::string_view name, bool& value) const
{
    value = false;
    return readAttribute(name, value, meansTrue);
}

bool CXmlTreeElement::getAttributeInt(std::string_view name, int32_t& value) const
{
    return readAttribute(name, value, parseSigned);
}

bool CXmlTreeElement::getAttributeUInt(std::string_view name, uint32_t& value) const
{
    return readAttribute(name, value, parseUnsigned);
}

bool CXmlTreeElement::getAttributeShort(std::string_view name, int16_t& value) const
{
    return readAttribute(name, value, parseSigned);
}

bool CXmlTreeElement::getAttributeUShort(std::string_view name, uint16_t& value) const
{
    return readAttribute(name, value, parseUnsigned);
}

bool CXmlTreeElement::getAttributeChar(std::string_view name, int8_t& value) const
{
    return readAttribute(name, value, parseSigned);
}

bool CXmlTreeElement::getAttributeUChar(std::string_view name, uint8_t& value) const
{
    return readAttribute(name, value, parseUnsigned);
}

bool CXmlTreeElement::getAttributeFloat(std::string_view name, float& value) const
{
    return readAttribute(name, value, parseReal);
}

bool CXmlTreeElement::getAttributeDouble(std::string_view name, double& value) const
{
    return readAttribute(name, value, parseReal);
}

void CXmlTreeElement::setAttributes(const char* const* attributes)
{
    Attributes copies;
    for (; *attributes != nullptr; attributes += 2) {
        copies.emplace_back(attributes[0], attributes[1]);
    }
    m_attributes = std::move(copies);
}

CXmlTreeElement& CXmlTreeElement::appendChild(std::unique_ptr<CXmlTreeElement> child)
{
    std::unique_ptr<CXmlTreeElement>& link = m_lastChild != nullptr ? m_lastChild->m_nextSibling : m_firstChild;
    child->m_previousSibling = std::exchange(m_lastChild, child.get());
    link = std::move(child);
    return *link;
}

} // namespace quorel
