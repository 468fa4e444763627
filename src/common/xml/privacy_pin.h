// A job's privacy PIN must not reach the log. The log shows a document's own text wherever it can, because the
// documents that get looked at in a log are often those that do not parse; the parser tells whether that text can
// hide the PIN.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

// The document with asterisks for the content of each PrivacyPin element, and without its attributes. In doubt it
// hides too much: an element that is never closed takes the rest of the text with it. Where the PIN may come from
// the declarations of the document type (an entity), and in a document that mentions a PrivacyPin and does not
// parse, the declarations are hidden as well. A document in an encoding that writes markup in other bytes than UTF-8,
// where masking the text may not hide the PIN, is written anew from its tree.
std::string maskPrivacyPin(std::string_view document);

bool hasPrivacyPin(std::string_view document);

} // namespace quorel
