#include "common/xml/libxml_scope.h"

#include "common/text.h"

#include <cstring>

namespace quorel {
namespace {

void printNothing(void* /*context*/, const char* /*format*/, ...) {}

// When libxml2 has no memory to store the name of a namespace, it calls the name empty, drops the declaration and
// reads on. It then stands behind the closing quote, so the text tells whether the name really was empty.
bool isLostNamespace(const xmlError& error)
{
    if (error.code != XML_NS_ERR_XML_NAMESPACE || error.ctxt == nullptr ||
        std::strstr(orEmpty(error.message), "Empty XML namespace") == nullptr) {
        return false;
    }
    const auto* parser = static_cast<const xmlParserCtxt*>(error.ctxt);
    const xmlParserInput* input = parser->input;
    return parser->wellFormed != 0 && input->cur - input->base >= 2 && input->cur[-2] != input->cur[-1];
}

// When libxml2 2.9 detects a bomb of parameter entities, it stops reading but waits for the next character for ever.
void stopAtParameterEntityBomb(const xmlError& error)
{
    if (error.domain != XML_FROM_PARSER || error.code != XML_ERR_ENTITY_LOOP || error.ctxt == nullptr) {
        return;
    }
    auto* parser = static_cast<xmlParserCtxt*>(error.ctxt);
    if (parser->instate == XML_PARSER_DTD && parser->inputNr > 1) {
        parser->wellFormed = 0;
        xmlStopParser(parser);
    }
}

} // namespace

LibxmlScope::LibxmlScope()
{
    xmlSetGenericErrorFunc(nullptr, printNothing);
    // Releases of libxml2 differ in whether the error is const.
    xmlSetStructuredErrorFunc(&m_outOfMemory, [](void* outOfMemory, auto* error) {
        if (error->code == XML_ERR_NO_MEMORY || isLostNamespace(*error)) {
            *static_cast<bool*>(outOfMemory) = true;
        }
        stopAtParameterEntityBomb(*error);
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
