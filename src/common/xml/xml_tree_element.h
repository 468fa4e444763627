#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorel {

class CXmlTreeDocument;
class CXmlTreeElement;

using CXmlTreeElementList = std::vector<const CXmlTreeElement*>;

// One element of a CXmlTreeDocument: its name as written, its attributes, and all the character data directly inside
// it as one text. Names are compared exactly. Nothing here recurses, so a tree may be as deep as memory allows.
class CXmlTreeElement {
public:
    using AttributeMap = std::map<std::string, std::string>;

    explicit CXmlTreeElement(CXmlTreeDocument& document) : m_document(document) {}
    CXmlTreeElement(std::string_view name, const AttributeMap& attributes, CXmlTreeDocument& document);
    ~CXmlTreeElement();
    CXmlTreeElement(const CXmlTreeElement&) = delete;
    CXmlTreeElement& operator=(const CXmlTreeElement&) = delete;

    const std::string& getName() const { return m_name; }
    // Null when the text is empty.
    const char* getText() const { return m_text.empty() ? nullptr : m_text.c_str(); }
    // Assigns an empty text too, and then returns false.
    bool copyText(std::string& text) const;

    CXmlTreeElement* getFirstChild() const { return m_firstChild.get(); }
    CXmlTreeElement* getNextSibling() const { return m_nextSibling.get(); }
    CXmlTreeElement* findChild(std::string_view name) const;
    // The elements of that name ("*" for all) down to `depth` levels below this one, in document order; a depth
    // below 1 sets no limit. The list lives until the document is cleared.
    const CXmlTreeElementList& findElements(std::string_view name, int depth) const;

    // Each returns whether the attribute exists and leaves the value alone when it does not. Integers are written
    // as in C ("0x1F", "017"), read as 32 bits and then cut to the value's width; no digits give 0.
    bool hasAttribute(std::string_view name) const { return findAttribute(name) != nullptr; }
    bool getAttributeString(std::string_view name, std::string& value) const;
    // At most size - 1 characters; zero bytes fill the rest of the buffer.
    bool getAttributeChars(std::string_view name, char* buffer, size_t size) const;
    // True for "true", "yes" and "on" in any letter case. Unlike the others, a missing attribute sets the value: false.
    bool getAttributeBool(std::string_view name, bool& value) const;
    bool getAttributeInt(std::string_view name, int32_t& value) const;
    bool getAttributeUInt(std::string_view name, uint32_t& value) const;
    bool getAttributeShort(std::string_view name, int16_t& value) const;
    bool getAttributeUShort(std::string_view name, uint16_t& value) const;
    bool getAttributeChar(std::string_view name, int8_t& value) const;
    bool getAttributeUChar(std::string_view name, uint8_t& value) const;
    bool getAttributeFloat(std::string_view name, float& value) const;
    bool getAttributeDouble(std::string_view name, double& value) const;
    // False for an element that was never given attributes, not even an empty list.
    bool getAttributeMap(AttributeMap& attributes) const;

    void setName(std::string_view name) { m_name = name; }
    // Name, value, name, value, ..., null.
    void setAttributes(const char* const* attributes);
    void setAttributeMap(const AttributeMap& attributes);
    void setText(std::string_view text) { m_text = text; }
    void appendText(std::string_view piece) { m_text += piece; }
    CXmlTreeElement& appendChild(std::unique_ptr<CXmlTreeElement> child);
    // Destroys the child. Does nothing for an element that is not a direct child.
    void removeChild(const CXmlTreeElement* child);

    // An indented outline of the subtree. Nothing is escaped, and an element with children loses its text.
    void write(std::ostream& stream) const;

private:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    const std::string* findAttribute(std::string_view name) const;
    template <typename Value, typename Parse>
    bool readAttribute(std::string_view name, Value& value, Parse parse) const;

    std::string m_name;
    std::optional<Attributes> m_attributes;
    std::string m_text;
    CXmlTreeDocument& m_document;
    std::unique_ptr<CXmlTreeElement> m_firstChild;
    std::unique_ptr<CXmlTreeElement> m_nextSibling;
    CXmlTreeElement* m_previousSibling = nullptr;
    CXmlTreeElement* m_lastChild = nullptr;
};

} // namespace quorel
