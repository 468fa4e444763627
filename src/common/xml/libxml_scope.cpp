#include "common/xml/libxml_scope.h"

namespace quorel {

namespace {

void printNothing(void* /*context*/, const char* /*format*/, ...) {}

} // namespace

LibxmlScope::LibxmlScope()
{
    xmlSetGenericErrorFunc(nullptr, printNothing);
    // Releases of libxml2 differ in whether the error is const.
    xmlSetStructuredErrorFunc(&m_outOfMemory, [](void* outOfMemory, auto* error) {
        if (error->code == XML_ERR_NO_MEMORY) {
            *static_cast<bool*>(outOfMemory) = true;
        }
    });
    xmlSubstituteEntitiesDefaultValue = 0;
    xmlLoadExtDtdDefaultValue = 0;
    xmlDoValidityCheckingDefaultValue = 0;
    xmlInitParser();
}

LibxmlScope::~LibxmlScope()
{
    xmlSetGenericErrorFunc(m_hostPrinterContext, m_hostPrinter);
    xmlSetStructuredErrorFunc(m_hostHandlerContext, m_hostHandler);
    xmlSubstituteEntitiesDefaultValue = m_hostSubstitutes;
    xmlLoadExtDtdDefaultValue = m_hostLoadsDtd;
    xmlDoValidityCheckingDefaultValue = m_hostValidates;
}

void LibxmlScope::throwIfOutOfMemory() const
{
    if (m_outOfMemory) {
        throw std::bad_alloc();
    }
}

void freeXmlText(xmlChar* text)
{
    xmlFree(text);
}

} // namespace quorel
