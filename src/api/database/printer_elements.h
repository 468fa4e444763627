#pragma once

#include "common/xml/libxml_scope.h"
#include "common/xml/xml_document.h"

#include <span>
#include <string_view>
#include <vector>

namespace quorel {

// An element that was taken out of its document. It has no siblings, and must go before the document does.
using DetachedElement = XmlOwner<xmlNode, xmlFreeNode>;

// The whole Printer elements that a load has read so far, from one database file or from two.
class PrinterElements {
public:
    // Takes over a document and detaches these of its elements. Adds all of them or, when it throws, none. They go
    // behind the first printer there is, and the next active file shows that order.
    void adopt(XmlDocument document, std::span<xmlNode* const> printers);

    const std::vector<DetachedElement>& elements() const { return m_printers; }
    bool empty() const { return m_printers.empty(); }

    void dropLast() { m_printers.pop_back(); }
    void clear();

private:
    std::vector<XmlDocument> m_documents;
    std::vector<DetachedElement> m_printers;
};

// Null unless the printer begins with its Model element.
const xmlNode* modelElementOf(const xmlNode* printer);

// The model name, then the aliases.
std::vector<const char*> namesOfPrinter(const xmlNode* printer);

// By name or alias, in any letter case.
bool isModelInPrinterChain(const PrinterElements& printers, std::string_view model);

} // namespace quorel
