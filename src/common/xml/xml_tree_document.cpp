#include "common/xml/xml_tree_document.h"

#include "common/platform/file.h"
#include "common/text.h"

namespace quorel {

bool CXmlTreeDocument::parseMemory(std::string_view text, XmlTreeOptions options)
{
    m_skipWhitespace = options.skipWhitespace;
    clear();
    return readWithExpat(text, options.expandPredefinedEntities, *this);
}

bool CXmlTreeDocument::parseFile(const std::string& path, XmlTreeOptions options)
{
    const platform::FileContent content = platform::readFile(path);
    return content.status == platform::ReadStatus::Read && parseMemory(content.bytes, options);
}

void CXmlTreeDocument::clear()
{
    m_resultLists.clear();
    m_openElements.clear();
    m_root.reset();
}

const CXmlTreeElementList& CXmlTreeDocument::addResultList(CXmlTreeElementList list)
{
    return m_resultLists.emplace_back(std::move(list));
}

void CXmlTreeDocument::onStartElement(const char* name, const char* const* attributes)
{
    auto element = std::make_unique<CXmlTreeElement>(*this);
    element->setName(name);
    element->setAttributes(attributes);
    if (m_root) {
        m_openElements.push_back(&m_openElements.back()->appendChild(std::move(element)));
    } else {
        m_root = std::move(element);
        m_openElements.push_back(m_root.get());
    }
}

void CXmlTreeDocument::onEndElement()
{
    m_openElements.pop_back();
}

void CXmlTreeDocument::onCharacterData(std::string_view piece)
{
    m_openElements.back()->appendText(m_skipWhitespace ? skipLeadingSpace(piece) : piece);
}

} // namespace quorel
