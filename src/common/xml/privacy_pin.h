// A job's privacy PIN must not reach the log. What the log shows of a document is decided by the parser, never by a
// guess at what the parser might have seen. A document that parses is shown as it came where its tree has no PIN and
// its document type no declarations, and is written anew from the tree, with those masked, where it has. A document
// that does not parse is shown only where no reading of it can hold a PIN; the log gets its size in place of any other.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

// The document as the log may show it.
std::string maskPrivacyPin(std::string_view document);

// Whether a document may hold an element that a reader takes for the PIN, and so libxml2's messages on it may quote
// the PIN: its text names one, in any case, or might spell one where the text does not show it, by an entity or in an
// encoding that does not write markup in ASCII.
bool mayHoldPrivacyPin(std::string_view document);

} // namespace quorel
