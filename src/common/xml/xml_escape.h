#pragma once

#include <string>
#include <string_view>

namespace quorel {

// libxml2's entity encoding without a document: the form in which job titles and media type ids are stored.
std::string encodeEntities(const char* text);

enum class XmlPlace { Text, Attribute };

// The text as it may stand in a UTF-8 document: markup characters and carriage returns become references (in an
// attribute, double quotes and the other white space that a parser would fold do too), and what XML cannot carry at
// all, a byte that is not UTF-8 included, becomes "-".
std::string escapeXml(std::string_view text, XmlPlace place);

// The same for a text that may be escaped already: predefined and well-formed numeric references stay as they are.
std::string escapeXmlOnce(std::string_view text, XmlPlace place);

} // namespace quorel
