#include "job/description/job_element.h"

#include "common/exceptions.h"
#include "common/text.h"
#include "common/xml/xml_operations.h"

namespace quorel {

XmlDocument parseJobDocument(const char* text, const char* operation)
{
    try {
        return CXmlOperations::parseXmlMemory(text);
    } catch (const CParserExceptionHandler& exception) {
        QUOREL_LOG_EXCEPTION(Warning, operation, exception);
        return {};
    }
}

JobElement JobElement::child(std::string_view name) const
{
    return JobElement(CXmlOperations::findChildNode(m_node, name));
}

JobElement JobElement::child(std::string_view name, std::string_view otherName) const
{
    const JobElement preferred = child(name);
    return preferred ? preferred : child(otherName);
}

std::vector<JobElement> JobElement::children(std::string_view name) const
{
    const std::vector<const xmlNode*> nodes = CXmlOperations::findChildNodes(m_node, name);
    return {nodes.begin(), nodes.end()};
}

const char* JobElement::attribute(std::string_view name) const
{
    const xmlAttr* found = CXmlOperations::findAttribute(m_node, name);
    return found != nullptr ? orEmpty(textOf(found)) : nullptr;
}

bool JobElement::hasText(std::string_view word) const
{
    return equalsIgnoringCase(orEmpty(text()), word);
}

} // namespace quorel
