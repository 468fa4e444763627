#pragma once

#include <string>
#include <string_view>

namespace quorel {

enum class XmlEditResult {
    Done = 1,
    NotParsed = -1,
    NoXPathContext = -2,
    NoRootElement = -2,
    NotEvaluated = -3,
    NotWritten = -4,
};

struct XmlNameValue {
    const char* name;
    const char* value;
};

// Validating, extracting from and editing whole XML files. The library itself calls none of these.
class IParserOperations {
public:
    virtual ~IParserOperations() = default;

    // Messages about the schema and the document go to the standard error stream.
    virtual bool validateXmlAgainstSchema(const char* xmlPath, const char* schemaPath) = 0;
    // The document cut down to the nodes that match and their ancestors; after a failure, the reason.
    virtual bool extractByPattern(const char* xmlPath, const char* pattern, std::string& text) = 0;
    virtual bool reservedOperation(const char* first, const char* second, const char* third) = 0;

    // Each edit rewrites the file it read; its ToFile form writes to `outputPath` instead. Contents and values are
    // plain text, not markup.
    virtual XmlEditResult setNodeContent(const char* path, const char* xpath, const char* content) = 0;
    virtual XmlEditResult setNodeContentToFile(const char* path, const char* xpath, const char* content,
                                               const char* outputPath) = 0;
    virtual XmlEditResult deleteNodes(const char* path, const char* xpath) = 0;
    virtual XmlEditResult deleteNodesToFile(const char* path, const char* xpath, const char* outputPath) = 0;
    virtual XmlEditResult addChildElement(const char* path, const char* xpath, const char* name,
                                          const char* content) = 0;
    virtual XmlEditResult addChildElementToFile(const char* path, const char* xpath, const char* outputPath,
                                                const char* name, const char* content) = 0;

    // To every element of exactly that name, anywhere in the tree.
    virtual XmlEditResult addThreeAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                                       XmlNameValue second, XmlNameValue third) = 0;
    virtual XmlEditResult addTwoAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                                     XmlNameValue second) = 0;
    virtual XmlEditResult addAttributeToElements(const char* path, const char* element, XmlNameValue attribute) = 0;
    virtual XmlEditResult addThreeAttributesToElementsToFile(const char* path, const char* element,
                                                             const char* outputPath, XmlNameValue first,
                                                             XmlNameValue second, XmlNameValue third) = 0;
    virtual XmlEditResult addTwoAttributesToElementsToFile(const char* path, const char* element,
                                                           const char* outputPath, XmlNameValue first,
                                                           XmlNameValue second) = 0;
    virtual XmlEditResult addAttributeToElementsToFile(const char* path, const char* element, const char* outputPath,
                                                       XmlNameValue attribute) = 0;

    virtual XmlEditResult setAttribute(const char* path, const char* xpath, const char* name, const char* value) = 0;
    virtual XmlEditResult setAttributeToFile(const char* path, const char* xpath, const char* name, const char* value,
                                             const char* outputPath) = 0;
    virtual XmlEditResult removeAttribute(const char* path, const char* xpath, const char* name) = 0;
    virtual XmlEditResult removeAttributeToFile(const char* path, const char* xpath, const char* name,
                                                const char* outputPath) = 0;

    virtual bool writeStringToFile(const char* path, std::string_view text) = 0;
};

} // namespace quorel
