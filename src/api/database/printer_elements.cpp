#include "api/database/printer_elements.h"

#include "common/text.h"

namespace quorel {

void PrinterElements::adopt(XmlDocument document, std::span<xmlNode* const> printers)
{
    m_printers.reserve(m_printers.size() + printers.size());
    m_documents.push_back(std::move(document));
    auto place = m_printers.begin() + (m_printers.empty() ? 0 : 1);
    for (xmlNode* printer : printers) {
        xmlUnlinkNode(printer);
        place = m_printers.emplace(place, printer) + 1;
    }
}

void PrinterElements::clear()
{
    m_printers.clear();
    m_documents.clear();
}

const xmlNode* modelElementOf(const xmlNode* printer)
{
    const xmlNode* first = firstChildElementOf(printer);
    return nameOf(first) == "Model" ? first : nullptr;
}

std::vector<const char*> namesOfPrinter(const xmlNode* printer)
{
    std::vector<const char*> names;
    for (const xmlNode* element : childElementsOf(modelElementOf(printer))) {
        if (const char* name = textOf(element)) {
            names.push_back(name);
        }
    }
    return names;
}

bool isModelInPrinterChain(const PrinterElements& printers, std::string_view model)
{
    for (const DetachedElement& printer : printers.elements()) {
        for (const char* name : namesOfPrinter(printer.get())) {
            if (equalsIgnoringCase(name, model)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace quorel
