// The operations on whole files. The library itself calls none of them.
#include "common/platform/file.h"
#include "common/platform/file_replacement.h"
#include "common/text.h"
#include "common/xml/xml_input.h"
#include "common/xml/xml_operations.h"

#include <libxml/uri.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpathInternals.h>

#include <cstdio>
#include <initializer_list>

namespace quorel {
namespace {

// A file that is read to be changed keeps its layout.
constexpr int kKeepingBlanks = kXmlParseOptions & ~XML_PARSE_NOBLANKS;

// Anything shorter is no more than the XML declaration.
constexpr size_t kShortestExtract = 40;

// libxml2 itself loads what a schema includes or imports, from anywhere and with entities substituted. While this
// lives, it may load only local files that declare no entities.
class LocalSchemasOnly {
public:
    // The loader is one setting for the whole process, not for a parser or a thread. Objects of
    // this class must therefore nest, as each puts back the loader that it found.
    LocalSchemasOnly() { xmlSetExternalEntityLoader(load); }
    ~LocalSchemasOnly() { xmlSetExternalEntityLoader(m_hostLoader); }
    LocalSchemasOnly(const LocalSchemasOnly&) = delete;
    LocalSchemasOnly& operator=(const LocalSchemasOnly&) = delete;

private:
    static bool isPlainLocalFile(const char* address)
    {
        // The address is a URI while the file is opened by its plain name, so "a%20b.xsd" has to
        // become "a b.xsd" first.
        const XmlText path(reinterpret_cast<xmlChar*>(xmlURIUnescapeString(address, 0, nullptr)));
        const XmlDocument document = readXmlFile(orEmpty(fromXmlChars(path.get())), kXmlParseOptions);
        const xmlDtd* type = xmlGetIntSubset(document.get());
        // libxml2 creates these tables with the first declaration of a general or a parameter
        // entity, so null means that there is none. A document type that declares only other
        // things is accepted.
        return document.get() != nullptr && (type == nullptr || (!type->entities && !type->pentities));
    }

    // libxml2 calls this from C code, which an exception must not cross, so running out of memory
    // is answered like a refused file, with null.
    static xmlParserInput* load(const char* address, const char* id, xmlParserCtxt* context)
    {
        try {
            return isPlainLocalFile(address) ? xmlNoNetExternalEntityLoader(address, id, context) : nullptr;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    // Members are initialized before the constructor's body runs, so this holds the earlier loader
    // and not load itself.
    xmlExternalEntityLoader m_hostLoader = xmlGetExternalEntityLoader();
};

// The parameter is auto because libxml2 releases differ in whether the error is const. The
// messages bring their own line feed.
constexpr auto kPrintMessage = [](void* /*context*/, auto* error) { std::fputs(orEmpty(error->message), stderr); };

XmlDocument readForValidation(const char* path)
{
    // The caller must check for an empty document; the message printed below does not stop
    // anything by itself.
    XmlDocument document = readXmlFile(orEmpty(path), kKeepingBlanks);
    if (document.get() == nullptr) {
        std::fprintf(stderr, "Could not parse %s\n", orEmpty(path));
    }
    return document;
}

std::string dumpDocument(const XmlDocument& document, bool formatted)
{
    const LibxmlScope scope;
    xmlChar* bytes = nullptr;
    int size = 0;
    // This returns nothing: the bytes and their size come back through the pointers, and the bytes
    // are the caller's to free.
    xmlDocDumpFormatMemory(document.get(), &bytes, &size, formatted ? 1 : 0);
    const XmlText dump(allocated(bytes));
    scope.throwIfOutOfMemory();
    return {fromXmlChars(dump.get()), static_cast<size_t>(size)};
}

// Reads a file, lets `edit` change the document, and writes it when that went well.
template <typename Edit>
XmlEditResult editFile(const char* path, const char* outputPath, Edit edit)
{
    // The whole document is in memory before anything is written, which is why outputPath may be
    // the same as path.
    const XmlDocument document = readXmlFile(orEmpty(path), kKeepingBlanks);
    if (document.get() == nullptr) {
        return XmlEditResult::NotParsed;
    }
    const LibxmlScope scope;
    const XmlEditResult result = edit(document);
    // The edits ignore what libxml2's calls return, so this is where a lack of memory is noticed.
    // It throws before the write, and the output file stays as it was.
    scope.throwIfOutOfMemory();
    if (result != XmlEditResult::Done) {
        return result;
    }
    // Blanks were kept on reading and none are added here, so the parts that were not edited keep
    // their indentation.
    const auto status = platform::writeFileAtomically(orEmpty(outputPath), dumpDocument(document, /*formatted=*/false));
    return status == platform::WriteStatus::Written ? XmlEditResult::Done : XmlEditResult::NotWritten;
}

// Last to first, so that no edit frees a node that is still to come. The document itself and namespaces, which
// XPath counts as nodes, are left out.
std::vector<xmlNode*> nodesToEdit(xmlNodeSet* matches)
{
    // Sorting gives document order and the loop walks it backwards: for an element and its matched
    // child, the child comes first and can be deleted before its parent is freed with everything
    // in it. An expression that yields no node set, such as count(//a), passes null here and gives
    // an empty list.
    xmlXPathNodeSetSort(matches);
    std::vector<xmlNode*> nodes;
    for (int index = xmlXPathNodeSetGetLength(matches) - 1; index >= 0; --index) {
        xmlNode* node = matches->nodeTab[index];
        // A namespace in the set is really an xmlNs behind a node pointer, so nothing but its type
        // may be read.
        if (node->type != XML_NAMESPACE_DECL && node->type != XML_DOCUMENT_NODE) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Applies editNode to each node that the expression selects. Selecting none is not an error: the
// document is still written and the result is Done.
template <typename EditNode>
XmlEditResult editMatches(const char* path, const char* xpath, const char* outputPath, EditNode editNode)
{
    return editFile(path, outputPath, [&](const XmlDocument& document) {
        // No namespace prefixes are registered with the context, so elements in a namespace have
        // to be selected by tests such as local-name()='item'.
        const XmlOwner<xmlXPathContext, xmlXPathFreeContext> context(xmlXPathNewContext(document.get()));
        if (!context) {
            return XmlEditResult::NoXPathContext;
        }
        XmlOwner<xmlXPathObject, xmlXPathFreeObject> value(xmlXPathEval(toXmlChars(orEmpty(xpath)), context.get()));
        if (!value) {
            return XmlEditResult::NotEvaluated;
        }
        // The pointers are copied out of the result because it has to be freed before the first
        // edit, while the nodes themselves belong to the document.
        const std::vector<xmlNode*> nodes = nodesToEdit(value->nodesetval);
        value.reset(); // freeing it reads the nodes
        for (xmlNode* node : nodes) {
            editNode(node);
        }
        return XmlEditResult::Done;
    });
}

// The element after this one in document order; null after the last.
xmlNode* nextElement(xmlNode* element)
{
    // Goes down first, then to the next sibling, and otherwise climbs until an ancestor has one.
    // In <r><a><b/></a><c/></r>, b has neither child nor sibling, so the climb to a finds c. After
    // c it passes the root and the document and ends with null.
    xmlNode* next = xmlFirstElementChild(element);
    for (; next == nullptr && element != nullptr; element = element->parent) {
        next = xmlNextElementSibling(element);
    }
    return next;
}

XmlEditResult addAttributes(const char* path, const char* elementName, const char* outputPath,
                            std::initializer_list<XmlNameValue> attributes)
{
    return editFile(path, outputPath, [&](const XmlDocument& document) {
        for (xmlNode* element = document.root(); element != nullptr; element = nextElement(element)) {
            // The comparison is exact about letter case, unlike findChildNode, and looks at the
            // name without its prefix.
            if (nameOf(element) != orEmpty(elementName)) {
                continue;
            }
            for (const XmlNameValue& attribute : attributes) {
                // An attribute that exists already gets the new value, so repeating the operation
                // adds no duplicates.
                xmlSetProp(element, toXmlChars(attribute.name), toXmlChars(attribute.value));
            }
        }
        return document.root() != nullptr ? XmlEditResult::Done : XmlEditResult::NoRootElement;
    });
}

} // namespace

bool CXmlOperations::validateXmlAgainstSchema(const char* xmlPath, const char* schemaPath)
{
    // Both files are read before either is checked, so one call reports both when neither can be
    // parsed.
    const XmlDocument schemaDocument = readForValidation(schemaPath);
    const XmlDocument document = readForValidation(xmlPath);
    if (schemaDocument.get() == nullptr || document.get() == nullptr) {
        return false;
    }

    const LibxmlScope scope;
    // It has to be in place before the schema is parsed, and to stay during validation, when
    // schemaLocation hints in the document can make libxml2 load further schemas.
    const LocalSchemasOnly localSchemasOnly;
    const XmlOwner<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(
        allocated(xmlSchemaNewDocParserCtxt(schemaDocument.get())));
    xmlSchemaSetParserStructuredErrors(parser.get(), kPrintMessage, nullptr);
    // The schema keeps pointing into schemaDocument, which is declared earlier and therefore freed
    // later.
    const XmlOwner<xmlSchema, xmlSchemaFree> schema(xmlSchemaParse(parser.get()));
    if (!schema) {
        return false;
    }
    const XmlOwner<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(
        allocated(xmlSchemaNewValidCtxt(schema.get())));
    xmlSchemaSetValidStructuredErrors(validator.get(), kPrintMessage, nullptr);
    // Zero means valid; a positive result is a validation error and a negative one a failure of
    // the validator itself, and both give false.
    return xmlSchemaValidateDoc(validator.get(), document.get()) == 0;
}

XmlDocument CXmlOperations::readMatchingNodes(const std::string& path, const char* pattern)
{
    platform::File file(path, platform::File::Mode::Read);
    if (!file.isOpen()) {
        m_LastError += path + " Unable to open";
        return {};
    }

    const LibxmlScope scope;
    // The reader takes its bytes from the file as it goes, so the file is declared first and
    // outlives it. There is no close callback: closing is left to the File object.
    const XmlOwner<xmlTextReader, xmlFreeTextReader> reader(
        allocated(xmlReaderForIO(readXmlInput, nullptr, &file, path.c_str(), nullptr, kXmlParseOptions)));
    // The pattern must be set before the first read, since the reader discards nodes that it has
    // passed unless they are to be preserved.
    if (xmlTextReaderPreservePattern(reader.get(), toXmlChars(pattern), nullptr) < 0) {
        m_LastError += path + " : failed add preserve pattern " + pattern;
        return {};
    }
    int status = 1;
    while (status == 1) {
        // 1 means that another node was read, 0 the end of the file, and a negative value a
        // failure. The nodes are not looked at here; reading to the end is what builds the
        // document of preserved ones.
        status = xmlTextReaderRead(reader.get());
    }
    // This comes before the status check, so that a lack of memory throws and is not recorded as a
    // parse failure.
    scope.throwIfOutOfMemory();
    if (status != 0) {
        m_LastError += path + " : failed to parse";
        return {};
    }
    // Asking for the current document also makes the reader leave it alone when it is freed, so
    // the returned object becomes the only owner.
    return XmlDocument(xmlTextReaderCurrentDoc(reader.get()));
}

// On failure `text` carries the message in place of the extract, so the caller must look at the
// result first.
bool CXmlOperations::extractByPattern(const char* xmlPath, const char* pattern, std::string& text)
{
    const XmlDocument document = readMatchingNodes(orEmpty(xmlPath), orEmpty(pattern));
    if (document.get() == nullptr) {
        text = m_LastError.empty() ? "Unknow Error" : m_LastError;
        return false;
    }
    text = dumpDocument(document, /*formatted=*/true);
    // With nothing preserved the dump is the declaration alone; with encoding="UTF-8" and its line
    // feed that is 39 bytes, one below the limit.
    if (text.size() < kShortestExtract) {
        text = "Pattern not Found";
        return false;
    }
    return true;
}

bool CXmlOperations::reservedOperation(const char* /*first*/, const char* /*second*/, const char* /*third*/)
{
    return false;
}

// The forms without an output path replace the file that they read, by passing its path twice.
XmlEditResult CXmlOperations::setNodeContent(const char* path, const char* xpath, const char* content)
{
    return setNodeContentToFile(path, xpath, content, path);
}

XmlEditResult CXmlOperations::setNodeContentToFile(const char* path, const char* xpath, const char* content,
                                                   const char* outputPath)
{
    return editMatches(path, xpath, outputPath, [&](xmlNode* node) {
        // libxml2 reads references in the new content of these two kinds only.
        const bool readsReferences = node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE;
        // An element would take the "&" of "a & b" for the start of a reference, so it is given "a
        // &amp; b" and stores the plain text again. A text node stores what it gets, and escaping
        // there would show up in the file as "&amp;amp;".
        const XmlText escaped(allocated(xmlEncodeSpecialChars(nullptr, toXmlChars(orEmpty(content)))));
        xmlNodeSetContent(node, readsReferences ? escaped.get() : toXmlChars(content));
    });
}

XmlEditResult CXmlOperations::deleteNodes(const char* path, const char* xpath)
{
    return deleteNodesToFile(path, xpath, path);
}

XmlEditResult CXmlOperations::deleteNodesToFile(const char* path, const char* xpath, const char* outputPath)
{
    return editMatches(path, xpath, outputPath, [](xmlNode* node) {
        // Freeing a node does not take it out of its parent's and siblings' links, so it must be
        // unlinked first. Both calls accept attributes too.
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    });
}

XmlEditResult CXmlOperations::addChildElement(const char* path, const char* xpath, const char* name,
                                              const char* content)
{
    return addChildElementToFile(path, xpath, path, name, content);
}

// The output path stands before the name and content here, but last in setNodeContentToFile. All
// are plain strings, so the compiler does not notice a mix-up.
XmlEditResult CXmlOperations::addChildElementToFile(const char* path, const char* xpath, const char* outputPath,
                                                    const char* name, const char* content)
{
    // xmlNewTextChild takes the content as plain text and escapes it on writing, so it needs no
    // encoding here. Without a namespace argument the child gets its parent's, and a match that is
    // not an element gets no child.
    return editMatches(path, xpath, outputPath,
                       [&](xmlNode* node) { xmlNewTextChild(node, nullptr, toXmlChars(name), toXmlChars(content)); });
}

XmlEditResult CXmlOperations::addThreeAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                                           XmlNameValue second, XmlNameValue third)
{
    // The list lives until the call returns, and the edit that refers to it has run by then.
    return addAttributes(path, element, path, {first, second, third});
}

XmlEditResult CXmlOperations::addTwoAttributesToElements(const char* path, const char* element, XmlNameValue first,
                                                         XmlNameValue second)
{
    return addAttributes(path, element, path, {first, second});
}

XmlEditResult CXmlOperations::addAttributeToElements(const char* path, const char* element, XmlNameValue attribute)
{
    return addAttributes(path, element, path, {attribute});
}

XmlEditResult CXmlOperations::addThreeAttributesToElementsToFile(const char* path, const char* element,
                                                                 const char* outputPath, XmlNameValue first,
                                                                 XmlNameValue second, XmlNameValue third)
{
    return addAttributes(path, element, outputPath, {first, second, third});
}

XmlEditResult CXmlOperations::addTwoAttributesToElementsToFile(const char* path, const char* element,
                                                               const char* outputPath, XmlNameValue first,
                                                               XmlNameValue second)
{
    return addAttributes(path, element, outputPath, {first, second});
}

XmlEditResult CXmlOperations::addAttributeToElementsToFile(const char* path, const char* element,
                                                           const char* outputPath, XmlNameValue attribute)
{
    return addAttributes(path, element, outputPath, {attribute});
}

XmlEditResult CXmlOperations::setAttribute(const char* path, const char* xpath, const char* name, const char* value)
{
    return setAttributeToFile(path, xpath, name, value, path);
}

XmlEditResult CXmlOperations::setAttributeToFile(const char* path, const char* xpath, const char* name,
                                                 const char* value, const char* outputPath)
{
    // xmlSetProp does nothing for a match that is not an element, and replaces the value of an
    // attribute that is already there.
    return editMatches(path, xpath, outputPath,
                       [&](xmlNode* node) { xmlSetProp(node, toXmlChars(name), toXmlChars(value)); });
}

XmlEditResult CXmlOperations::removeAttribute(const char* path, const char* xpath, const char* name)
{
    return removeAttributeToFile(path, xpath, name, path);
}

XmlEditResult CXmlOperations::removeAttributeToFile(const char* path, const char* xpath, const char* name,
                                                    const char* outputPath)
{
    // A matched element without the attribute is no failure, as the result of xmlUnsetProp is not
    // looked at.
    return editMatches(path, xpath, outputPath, [&](xmlNode* node) { xmlUnsetProp(node, toXmlChars(name)); });
}

bool CXmlOperations::writeStringToFile(const char* path, std::string_view text)
{
    platform::File file(orEmpty(path), platform::File::Mode::Write);
    // Closing counts as part of writing, because buffered bytes may reach the file only then.
    return file.write(text) && file.close();
}

} // namespace quorel
