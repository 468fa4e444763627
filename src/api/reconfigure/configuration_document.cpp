// The document that a reconfiguration leaves in the context's active file.
#include "api/library_operations.h"
#include "api/reconfigure/print_mode_element.h"
#include "common/xml/xml_input.h"
#include "config/readers/record_attributes.h"

#include <algorithm>

namespace quorel {
namespace {

constexpr std::string_view kDocumentStart =
    "\n"
    R"(<Configuration xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
    R"( xsi:schemaLocation="http://quorel.example/quorel quorel.xsd")"
    R"( xmlns="http://quorel.example/quorel" xmlns:quorel="http://quorel.example/quorel">)"
    "\n<PrinterSpecific>\n";
constexpr std::string_view kDocumentEnd = "</PrinterSpecific>\n</Configuration>";

void appendPrinter(std::string& document, const _TPrinterModelData& printer)
{
    document += "\t<Printer>\n";
    for (const auto& element : kKeptElements) {
        document += printer.*element.code;
        document += '\n';
    }
    document += "\t</Printer>\n";
}

} // namespace

std::string CLibraryOperations::buildConfigurationDocument(std::list<_TPrinterModelData>& printers,
                                                           std::string_view printerModel) const
{
    std::string document(kXmlDeclaration);
    document += kDocumentStart;
    std::string_view documentType;
    for (_TPrinterModelData& printer : printers) {
        if (!printer.has(Capability::HasMediaFlexibilityCapacity)) {
            continue;
        }
        if (isPrinterNamed(printer, printerModel)) {
            printer.printModesXml = "\t\t<PrintModes>\n" + writeStandardPrintModes(printer.standardPrintModes) +
                                    writeContonePrintModes(printer.contonePrintModes) +
                                    writeHalftonePrintModes(printer.halftonePrintModes) + "\t\t</PrintModes>";
        }
        appendPrinter(document, printer);
        documentType = documentType.empty() ? printer.documentTypeXml : documentType;
    }
    document += kDocumentEnd;
    // The printers' elements may use entities that only the database declares.
    if (!documentType.empty() && readXmlText(document).root() == nullptr) {
        document.insert(kXmlDeclaration.size(), documentType);
    }
    return document;
}

bool CLibraryOperations::isPrinterNamed(const _TPrinterModelData& printer, std::string_view printerModel)
{
    const auto isModel = [&](std::string_view name) { return equalsIgnoringCase(name, printerModel); };
    return isModel(printer.name) || std::ranges::any_of(printer.aliases, isModel);
}

std::string CLibraryOperations::writeStandardPrintModes(const StandardModes& modes) const
{
    return writePrintModes(modes);
}

std::string CLibraryOperations::writeContonePrintModes(const ContoneModes& modes) const
{
    return writePrintModes(modes);
}

std::string CLibraryOperations::writeHalftonePrintModes(const HalftoneModes& modes) const
{
    return writePrintModes(modes);
}

} // namespace quorel
