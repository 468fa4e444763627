#pragma once

#include "common/xml/parser_operations.h"
#include "common/xml/xml_document.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorel {
namespace platform {
class File;
}

// The library's access to XML through libxml2.
class CXmlOperations : public IParserOperations {
public:
    // These throw CParserExceptionHandler for what cannot be read or is not well-formed, and std::bad_alloc rather
    // than return part of a document. The result is empty for a null text and for a document without a root element.
    static XmlDocument parseXmlFile(const std::string& path, XmlRemarks remarks = XmlRemarks::Keep);
    // A file that the caller opened, under its path.
    static XmlDocument parseXmlFile(platform::File& file, const std::string& path,
                                    XmlRemarks remarks = XmlRemarks::Keep);
    static XmlDocument parseXmlMemory(std::string_view text, XmlRemarks remarks = XmlRemarks::Keep);
    static XmlDocument parseXmlMemory(const char* text);

    // "file::line::message" of the last error that libxml2 recorded, however long ago; empty when there is none.
    static std::string getLastXmlErrorText();

    // One level only, ignoring letter case and namespaces. A child of any kind can match: libxml2 names a text
    // "text" and a comment "comment". A null node and one that is not an element have no children or attributes.
    static const xmlNode* findChildNode(const xmlNode* node, std::string_view name);
    static std::vector<const xmlNode*> findChildNodes(const xmlNode* node, std::string_view name);
    static const xmlAttr* findAttribute(const xmlNode* node, std::string_view name);

    bool validateXmlAgainstSchema(const char* xmlPath, const char* schemaPath) override;
    bool extractByPattern(const char* xmlPath, const char* pattern, std::string& text) override;
    bool reservedOperation(const char* first, const char* second, const char* third) override;
    XmlEditResult setNodeContent(const char* path, const char* xpath, const char* content) override;
    XmlEditResult setNodeContentToFile(const char* path, const char* xpath, const char* content,
                                       const char* outputPath) override;
    XmlEditResult deleteNodes(const char* path, const char* xpath) override;
    XmlEditResult deleteNodesToFile(const char* path, const char* xpath, const char* outputPath) override;
    XmlEditResult addChildElement(const char* path, const char* xpath, const char* name, const char* content) override;
    XmlEditResult addChildElementToFile(const char* path, const char* xpath, const char* outputPath, const char* name,
                                        const char* content) override;
    XmlEditResult addThreeAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                               XmlNameValue second, XmlNameValue third) override;
    XmlEditResult addTwoAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                             XmlNameValue second) override;
    XmlEditResult addAttributeToElements(const char* path, const char* element, XmlNameValue attribute) override;
    XmlEditResult addThreeAttributesToElementsToFile(const char* path, const char* element, const char* outputPath,
                                                     XmlNameValue first, XmlNameValue second,
                                                     XmlNameValue third) override;
    XmlEditResult addTwoAttributesToElementsToFile(const char* path, const char* element, const char* outputPath,
                                                   XmlNameValue first, XmlNameValue second) override;
    XmlEditResult addAttributeToElementsToFile(const char* path, const char* element, const char* outputPath,
                                               XmlNameValue attribute) override;
    XmlEditResult setAttribute(const char* path, const char* xpath, const char* name, const char* value) override;
    XmlEditResult setAttributeToFile(const char* path, const char* xpath, const char* name, const char* value,
                                     const char* outputPath) override;
    XmlEditResult removeAttribute(const char* path, const char* xpath, const char* name) override;
    XmlEditResult removeAttributeToFile(const char* path, const char* xpath, const char* name,
                                        const char* outputPath) override;
    bool writeStringToFile(const char* path, std::string_view text) override;

private:
    XmlDocument readMatchingNodes(const std::string& path, const char* pattern);

    std::string m_LastError; // of every pattern extraction so far
};

} // namespace quorel
