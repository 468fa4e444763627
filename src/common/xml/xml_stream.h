#pragma once

#include "common/platform/file.h"
#include "common/xml/guarded_parser.h"

#include <string_view>

namespace quorel {

// A document that is parsed only as far as it is asked for, and whose nodes can be freed once they are dealt with.
// Whatever reads on throws CParserExceptionHandler at a fault in the text, and std::bad_alloc rather than give part of
// a node. libxml2's own text reader would do the same, but it keeps its parser to itself and so cannot be guarded.
class XmlStream {
public:
    // The name is for error texts. Like the file and the text, it must outlive the stream.
    XmlStream(platform::File& file, const char* name);
    explicit XmlStream(std::string_view text);

    // Both read as far as the start of the node. The child is null when there is none, or none left.
    xmlNode* root();
    xmlNode* firstChildOf(const xmlNode* node);

    // For a node inside the root. Both read to its end; the second then frees it.
    xmlNode* expand(xmlNode* node);
    void discard(xmlNode* node);

    void readToEnd();
    // Ends the reading and gives up what is still in memory, the last of it perhaps incomplete.
    XmlDocument takeDocument() { return m_parser.takeDocument(); }

private:
    bool isOpen(const xmlNode* element) const;
    void readOn();

    platform::File* m_file = nullptr;
    const char* m_name = ""; // libxml2 is not given it, because it leaks when it has no memory for a copy
    std::string_view m_unread;
    bool m_ended = false;
    LibxmlScope m_scope;
    GuardedParser m_parser{xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr)};
};

} // namespace quorel
