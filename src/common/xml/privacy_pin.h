// A job's privacy PIN must not reach the log. These work on the text alone, because the documents that get looked at
// in a log are often those that do not parse.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

// The document with asterisks for the content of each PrivacyPin element, and without its attributes. In doubt it
// hides too much: an element that is never closed takes the rest of the text with it.
std::string maskPrivacyPin(std::string_view document);

bool hasPrivacyPin(std::string_view document);

} // namespace quorel
