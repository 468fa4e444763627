#include "common/xml/xml_stream.h"

#include "common/exceptions.h"
#include "common/xml/xml_input.h"

#include <algorithm>
#include <span>

namespace quorel {
namespace {

// Small, so that little is parsed beyond what is asked for.
constexpr int kChunkSize = 512;

} // namespace

XmlStream::XmlStream(std::string_view text) : m_unread(text)
{
    xmlCtxtUseOptions(m_parser.get(), kXmlParseOptions);
}

XmlStream::XmlStream(platform::File& file, const char* name) : m_file(&file), m_name(name)
{
    xmlCtxtUseOptions(m_parser.get(), kXmlParseOptions);
}

xmlNode* XmlStream::root()
{
    while (xmlDocGetRootElement(m_parser->myDoc) == nullptr) {
        readOn();
    }
    return xmlDocGetRootElement(m_parser->myDoc);
}

xmlNode* XmlStream::firstChildOf(const xmlNode* node)
{
    while (node->children == nullptr && isOpen(node)) {
        readOn();
    }
    return node->type == XML_ELEMENT_NODE ? node->children : nullptr;
}

xmlNode* XmlStream::expand(xmlNode* node)
{
    // The parser may still add to the last child of an open element, even to a text.
    while (node->next == nullptr && isOpen(node->parent)) {
        readOn();
    }
    return node;
}

void XmlStream::discard(xmlNode* node)
{
    xmlUnlinkNode(expand(node));
    xmlFreeNode(node);
}

void XmlStream::readToEnd()
{
    while (!m_ended) {
        readOn();
    }
}

bool XmlStream::isOpen(const xmlNode* element) const
{
    const std::span open(m_parser->nodeTab, m_parser->nodeNr);
    return std::ranges::find(open, element) != open.end();
}

void XmlStream::readOn()
{
    char chunk[kChunkSize];
    int size = 0;
    if (m_file != nullptr) {
        size = readXmlInput(m_file, chunk, kChunkSize);
    } else {
        size = static_cast<int>(m_unread.copy(chunk, kChunkSize));
        m_unread.remove_prefix(size);
    }
    const bool parsed = !m_ended && size >= 0 && xmlParseChunk(m_parser.get(), chunk, size, size == 0 ? 1 : 0) == 0;
    m_ended = size <= 0;
    m_scope.throwIfOutOfMemory();
    if (!parsed || m_parser->wellFormed == 0) {
        throw CParserExceptionHandler(m_name + describeXmlError(xmlGetLastError()));
    }
}

} // namespace quorel
