// How files reach libxml2. It is never given a path to open: it would take one for an address, or unpack the file.
#pragma once

#include "common/xml/xml_document.h"

#include <string>

namespace quorel {

// The read callback of xmlReadIO and xmlReaderForIO; its context is an open platform::File.
int readXmlInput(void* file, char* buffer, int size);

// Empty when the file does not open or is not well-formed. Throws std::bad_alloc rather than return part of it.
XmlDocument readXmlFile(const std::string& path, int options);

// "file::line::message", with libxml2's own line feed at the end; empty for no error.
std::string describeXmlError(const xmlError* error);

} // namespace quorel
