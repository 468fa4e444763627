#include "common/xml/guarded_parser.h"

#include <libxml/SAX2.h>

#include <utility>

namespace quorel {
namespace {

// Called at the end of a document type. libxml2 applies no attribute defaults but those that declare a namespace, and
// copies these into every element: enough for a small text to take gigabytes.
void dropAttributeDefaults(void* context, const xmlChar* /*name*/, const xmlChar* /*id*/, const xmlChar* /*address*/)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    xmlHashFree(parser->attsDefault, xmlHashDefaultDeallocator);
    parser->attsDefault = nullptr;
}

// libxml2 sees no harm in references that it does not substitute, but whoever reads one copies the entity's text.
template <auto LookUp>
xmlEntity* lookUpWithinAllowance(void* context, const xmlChar* name)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    auto& allowance = *static_cast<ptrdiff_t*>(parser->_private);
    xmlEntity* entity = LookUp(context, name);
    if (entity != nullptr && entity->length > allowance) {
        parser->wellFormed = 0;
        return nullptr;
    }
    allowance -= entity != nullptr ? entity->length : 0;
    return entity;
}

} // namespace

GuardedParser::GuardedParser(xmlParserCtxt* parser) : m_parser(allocated(parser))
{
    parser->_private = &m_entityAllowance;
    parser->sax->externalSubset = dropAttributeDefaults;
    parser->sax->getEntity = lookUpWithinAllowance<xmlSAX2GetEntity>;
    parser->sax->getParameterEntity = lookUpWithinAllowance<xmlSAX2GetParameterEntity>;
}

GuardedParser::~GuardedParser()
{
    takeDocument();
}

XmlDocument GuardedParser::takeDocument()
{
    return XmlDocument(std::exchange(m_parser->myDoc, nullptr));
}

} // namespace quorel
