// What every use of libxml2 that parses, writes or may fail has to observe.
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <new>

namespace quorel {

// Blanks between elements are dropped, no entity is substituted or loaded, and no network address is opened.
constexpr int kXmlParseOptions = XML_PARSE_NOBLANKS | XML_PARSE_NONET;

// libxml2's error handlers and parser defaults are shared with the host. While a scope lives, libxml2 prints
// nothing on this thread (it would quote the offending line, a privacy PIN included) and the defaults that would load
// external entities are off; then the host gets its own back. The last error is recorded as always.
class LibxmlScope {
public:
    LibxmlScope();
    ~LibxmlScope();
    LibxmlScope(const LibxmlScope&) = delete;
    LibxmlScope& operator=(const LibxmlScope&) = delete;

    // Short of memory, libxml2 often carries on and returns what it has. Call this before trusting a result.
    void throwIfOutOfMemory() const;

private:
    xmlGenericErrorFunc m_hostPrinter = xmlGenericError;
    void* m_hostPrinterContext = xmlGenericErrorContext;
    xmlStructuredErrorFunc m_hostHandler = xmlStructuredError;
    void* m_hostHandlerContext = xmlStructuredErrorContext;
    int m_hostSubstitutes = xmlSubstituteEntitiesDefaultValue;
    int m_hostLoadsDtd = xmlLoadExtDtdDefaultValue;
    int m_hostValidates = xmlDoValidityCheckingDefaultValue;
    bool m_outOfMemory = false;
};

// Passes on the result of a libxml2 function that returns null only for lack of memory.
template <typename Object>
Object* allocated(Object* object)
{
    if (object == nullptr) {
        throw std::bad_alloc();
    }
    return object;
}

template <auto Free>
struct XmlDeleter {
    void operator()(auto* object) const { Free(object); }
};

// An object of libxml2 with the function that frees it: XmlOwner<xmlSchema, xmlSchemaFree>.
template <typename Object, auto Free>
using XmlOwner = std::unique_ptr<Object, XmlDeleter<Free>>;

void freeXmlText(xmlChar* text);
using XmlText = XmlOwner<xmlChar, freeXmlText>;

inline const xmlChar* toXmlChars(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

inline const char* fromXmlChars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace quorel
