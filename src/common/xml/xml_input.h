// How files and texts reach libxml2. It is never given a path to open: it would take one for an address, or unpack the
// file.
#pragma once

#include "common/xml/xml_document.h"

#include <string>
#include <string_view>

namespace quorel {
namespace platform {
class File;
}

// The read callback of xmlReadIO and xmlReaderForIO; its context is an open platform::File.
int readXmlInput(void* file, char* buffer, int size);

// Empty for what does not open or is not well-formed. They throw std::bad_alloc rather than return part of a document.
XmlDocument readXmlFile(const std::string& path, int options, XmlRemarks remarks = XmlRemarks::Keep);
// The rest of a file that is open for reading, under its path for libxml2's messages.
XmlDocument readXmlFile(platform::File& file, const std::string& path, int options,
                        XmlRemarks remarks = XmlRemarks::Keep);
XmlDocument readXmlText(std::string_view text, XmlRemarks remarks = XmlRemarks::Keep);

// "file::line::message", with libxml2's own line feed at the end; empty for no error.
std::string describeXmlError(const xmlError* error);

} // namespace quorel
