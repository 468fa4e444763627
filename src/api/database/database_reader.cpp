#include "api/database/database_reader.h"

#include "api/database/release_list.h"
#include "common/exceptions.h"
#include "common/platform/file.h"
#include "common/xml/xml_input.h"
#include "common/xml/xml_operations.h"

#include <libxml/xmlreader.h>

namespace quorel {
namespace {

constexpr std::string_view kPrinterNonSpecificElement = "PrinterNonSpecific";
constexpr std::string_view kPrinterElement = "Printer";
constexpr int kPrinterNonSpecificDepth = 1;
constexpr int kPrinterDepth = 2;

enum class DisabledPrinters { Visible, Hidden };

// Walks a document's nodes. libxml2 frees each subtree once it is passed.
class NodeStream {
public:
    // The name is for error texts. libxml2 is not given it, because it leaks when it has no memory for a copy.
    NodeStream(xmlInputReadCallback read, void* source, const char* name)
        : m_name(name), m_reader(allocated(xmlReaderForIO(read, nullptr, source, nullptr, nullptr, kXmlParseOptions)))
    {}

    // Both are false at the end of the document.
    bool advance() { return check(xmlTextReaderRead(m_reader.get())); }
    bool skipSubtree() { return check(xmlTextReaderNext(m_reader.get())); }

    bool isAtElement() const { return xmlTextReaderNodeType(m_reader.get()) == XML_READER_TYPE_ELEMENT; }
    bool isAtElement(int depth, std::string_view name) const
    {
        return isAtElement() && xmlTextReaderDepth(m_reader.get()) == depth &&
               nameOf(xmlTextReaderCurrentNode(m_reader.get())) == name;
    }

    // The current element, read to its end tag.
    xmlNode* expand()
    {
        xmlNode* element = xmlTextReaderExpand(m_reader.get());
        check(element != nullptr ? 1 : -1);
        return element;
    }

    // Ends the walk and gives up what is still in memory.
    XmlDocument takeDocument()
    {
        XmlDocument document(xmlTextReaderCurrentDoc(m_reader.get()));
        m_reader.reset();
        return document;
    }

private:
    bool check(int status) const
    {
        m_scope.throwIfOutOfMemory();
        if (status < 0) {
            throw CParserExceptionHandler(m_name + CXmlOperations::getLastXmlErrorText());
        }
        return status > 0;
    }

    const char* m_name;
    LibxmlScope m_scope;
    XmlOwner<xmlTextReader, xmlFreeTextReader> m_reader;
};

int readText(void* unreadText, char* buffer, int size)
{
    auto& unread = *static_cast<std::string_view*>(unreadText);
    const size_t count = unread.copy(buffer, size);
    unread.remove_prefix(count);
    return static_cast<int>(count);
}

bool isShippedDisabled(const xmlNode* printer)
{
    return equalsIgnoringCase(orEmpty(textOf(firstAttributeOf(printer))), "false");
}

// Lists the printer's visible names as far as the wanted one, and tells whether that is among them.
bool listNames(const xmlNode* printer, const char* wanted, DisabledPrinters disabled, std::string& modelList)
{
    const bool needsRelease = disabled == DisabledPrinters::Hidden && isShippedDisabled(printer);
    for (const char* name : namesOfPrinter(printer)) {
        if (needsRelease && !checkPrinterAvailabilityInPatch(name)) {
            return false;
        }
        modelList.append(name).push_back('\n');
        if (wanted != nullptr && equalsIgnoringCase(name, wanted)) {
            return true;
        }
    }
    return false;
}

void takeAllPrinters(NodeStream& stream, DatabaseContent& content)
{
    std::vector<xmlNode*> printers;
    for (xmlNode* parent : XmlSiblings<xmlNode, true>(stream.expand()->children)) {
        for (xmlNode* element : XmlSiblings<xmlNode, true>(parent->children)) {
            if (nameOf(element) == kPrinterElement) {
                printers.push_back(element);
            }
        }
    }
    content.printers.adopt(stream.takeDocument(), printers);
    content.printerNonSpecific.clear();
}

void findPrinter(NodeStream& stream, const char* model, DisabledPrinters disabled, DatabaseContent& content)
{
    bool more = true;
    while (more) {
        if (stream.isAtElement(kPrinterNonSpecificDepth, kPrinterNonSpecificElement)) {
            content.printerNonSpecific = dumpNode(stream.expand());
        }
        if (!stream.isAtElement(kPrinterDepth, kPrinterElement)) {
            more = stream.advance();
            continue;
        }
        xmlNode* printer = stream.expand();
        if (listNames(printer, model, disabled, content.modelList)) {
            if (!isModelInPrinterChain(content.printers, model)) {
                const std::vector<xmlNode*> wanted{printer};
                content.printers.adopt(stream.takeDocument(), wanted);
            }
            return;
        }
        more = stream.skipSubtree();
    }
}

bool readDatabase(NodeStream& stream, const DatabaseRequest& request, DisabledPrinters disabled,
                  DatabaseContent& content)
{
    do {
        if (!stream.advance()) {
            return false;
        }
    } while (!stream.isAtElement());

    if (request.wholeDocument) {
        takeAllPrinters(stream, content);
    } else {
        findPrinter(stream, request.model, disabled, content);
    }
    return true;
}

} // namespace

bool readPrinterDatabaseFile(const std::string& path, const DatabaseRequest& request, DatabaseContent& content)
{
    platform::File file(path, platform::File::Mode::Read);
    if (!file.isOpen()) {
        return false;
    }
    NodeStream stream(readXmlInput, &file, path.c_str());
    return readDatabase(stream, request, DisabledPrinters::Visible, content);
}

bool readPrinterDatabaseMemory(std::string_view text, const DatabaseRequest& request, DatabaseContent& content)
{
    NodeStream stream(readText, &text, "");
    return readDatabase(stream, request, DisabledPrinters::Hidden, content);
}

} // namespace quorel
