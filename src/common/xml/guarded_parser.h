#pragma once

#include "common/xml/xml_document.h"

#include <cstddef>

namespace quorel {

// A libxml2 parser on which a document type cannot make a small text stand for a vast one: attribute defaults are
// ignored, and a document that refers to too much entity text counts as not well-formed.
class GuardedParser {
public:
    // Takes over a new parser; null is lack of memory.
    explicit GuardedParser(xmlParserCtxt* parser);
    ~GuardedParser();
    GuardedParser(const GuardedParser&) = delete;
    GuardedParser& operator=(const GuardedParser&) = delete;

    xmlParserCtxt* get() const { return m_parser.get(); }
    xmlParserCtxt* operator->() const { return get(); }

    // What has been built so far. The parser is of no further use.
    XmlDocument takeDocument();

private:
    XmlOwner<xmlParserCtxt, xmlFreeParserCtxt> m_parser;
    ptrdiff_t m_entityAllowance = ptrdiff_t{1} << 20; // in bytes, for all the references of the document together
};

} // namespace quorel
