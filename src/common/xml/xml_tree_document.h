#pragma once

#include "common/xml/expat_reader.h"
#include "common/xml/xml_tree_element.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

struct XmlTreeOptions {
    // Drops the white space at the start of every line of text, and after every tag and reference.
    bool skipWhitespace = false;
    // When false, "&amp;" and its four kin stay as written, in texts and in attribute values.
    bool expandPredefinedEntities = true;
};

// A small element tree, read by expat, without namespaces or validation. The document owns its elements and the
// lists that searches return; they live until it is cleared, which every parse does first.
class CXmlTreeDocument : private IXmlListener {
public:
    CXmlTreeDocument() = default;
    CXmlTreeDocument(const CXmlTreeDocument&) = delete;
    CXmlTreeDocument& operator=(const CXmlTreeDocument&) = delete;

    // False is all that a failure reports. The tree then holds the elements that came before it.
    bool parseMemory(std::string_view text, XmlTreeOptions options);
    // A file that is empty or cannot be read leaves the document as it was.
    bool parseFile(const std::string& path, XmlTreeOptions options);

    // Null when no element was read.
    CXmlTreeElement* root() const { return m_root.get(); }

    void clear();
    const CXmlTreeElementList& addResultList(CXmlTreeElementList list);

private:
    void onStartElement(const char* name, const char* const* attributes) override;
    void onEndElement() override;
    void onCharacterData(std::string_view piece) override;

    std::unique_ptr<CXmlTreeElement> m_root;
    std::vector<CXmlTreeElement*> m_openElements;
    bool m_skipWhitespace = false;
    std::list<CXmlTreeElementList> m_resultLists;
};

} // namespace quorel
