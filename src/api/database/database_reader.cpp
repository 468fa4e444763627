#include "api/database/database_reader.h"

#include "api/database/release_list.h"
#include "api/database/unopenable_file.h"
#include "common/platform/file.h"
#include "common/text.h"
#include "common/xml/xml_stream.h"

namespace quorel {
namespace {

constexpr std::string_view kPrinterNonSpecificElement = "PrinterNonSpecific";
constexpr std::string_view kPrinterElement = "Printer";

enum class DisabledPrinters { Visible, Hidden };

bool isElementNamed(const xmlNode* node, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && nameOf(node) == name;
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

void takeAllPrinters(XmlStream& stream, DatabaseContent& content)
{
    stream.readToEnd();
    std::vector<xmlNode*> printers;
    for (xmlNode* section : XmlSiblings<xmlNode, true>(stream.root()->children)) {
        for (xmlNode* node : XmlSiblings<xmlNode>(section->children)) {
            if (isElementNamed(node, kPrinterElement)) {
                printers.push_back(node);
            }
        }
    }
    content.printers.adopt(stream.takeDocument(), printers);
    content.printerNonSpecific.clear();
}

void findPrinter(XmlStream& stream, const char* model, DisabledPrinters disabled, DatabaseContent& content)
{
    const xmlNode* root = stream.root();
    while (xmlNode* section = stream.firstChildOf(root)) {
        if (isElementNamed(section, kPrinterNonSpecificElement)) {
            content.printerNonSpecific = dumpNode(stream.expand(section));
        }
        while (xmlNode* node = stream.firstChildOf(section)) {
            if (isElementNamed(node, kPrinterElement) &&
                listNames(stream.expand(node), model, disabled, content.modelList)) {
                if (!isModelInPrinterChain(content.printers, model)) {
                    content.printers.adopt(stream.takeDocument(), {&node, 1});
                }
                return;
            }
            stream.discard(node);
        }
        stream.discard(section);
    }
    stream.readToEnd();
}

void readDatabase(XmlStream& stream, const DatabaseRequest& request, DisabledPrinters disabled,
                  DatabaseContent& content)
{
    if (request.wholeDocument) {
        takeAllPrinters(stream, content);
    } else {
        findPrinter(stream, request.model, disabled, content);
    }
}

} // namespace

bool readPrinterDatabaseFile(const std::string& path, const DatabaseRequest& request, DatabaseContent& content)
{
    platform::File file(path, platform::File::Mode::Read);
    refuseFailedOpen(file.openResult(), path, "CXmlOperations::readPrinterDatabaseFile");
    if (!file.isOpen()) {
        return false;
    }
    XmlStream stream(file, path.c_str());
    readDatabase(stream, request, DisabledPrinters::Visible, content);
    return true;
}

bool readPrinterDatabaseMemory(std::string_view text, const DatabaseRequest& request, DatabaseContent& content)
{
    if (text.data() == nullptr) {
        return false;
    }
    XmlStream stream(text);
    readDatabase(stream, request, DisabledPrinters::Hidden, content);
    return true;
}

} // namespace quorel
