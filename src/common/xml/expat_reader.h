#pragma once

#include <string_view>

namespace quorel {

// Hears of a document's parts in order. Texts arrive in UTF-8 and are valid during the call only.
class IXmlListener {
public:
    virtual ~IXmlListener() = default;

    // The attributes are name, value, name, value, ..., null.
    virtual void onStartElement(const char* name, const char* const* attributes) = 0;
    virtual void onEndElement() = 0;
    // Every line end and every reference is a piece of its own.
    virtual void onCharacterData(std::string_view piece) = 0;
};

// Reads a whole document with expat, loading nothing that it refers to. Without `expandPredefinedEntities`, "&amp;"
// and its four kin arrive as written, in character data and in attribute values. False, after the parts that came
// before, for a document that is not well-formed, for one that its document type inflates out of all proportion,
// and when memory runs out or the listener throws.
bool readWithExpat(std::string_view text, bool expandPredefinedEntities, IXmlListener& listener);

} // namespace quorel
