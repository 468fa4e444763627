// Offered for documents that describe one printer. The library itself reads none.
#include "common/log.h"
#include "config/library_data.h"
#include "config/readers/config_info_xml.h"
#include "config/readers/document_names.h"
#include "config/readers/strict_printer_reader.h"

namespace quorel {
namespace {

// Those without a flag bit, which the document reader passes over. Each may be absent.
void readSlotCapabilities(const CXmlTreeElement& element, _TCapabilities& capabilities)
{
    for (const CapabilityRow& row : allCapabilityRows()) {
        if (!row.hasFlag() && switchValue(element, row.element).value_or(false)) {
            row.setSlot(capabilities);
        }
    }
}

} // namespace

bool CConfigInfoXML::ReadFromData2(std::string_view document)
{
    constexpr const char* kOperation = "CConfigInfoXML::ReadFromData2";
    CXmlTreeDocument tree;
    const CXmlTreeElement* root = parseStrictly(tree, document, tag::kPrinter);
    if (root == nullptr) {
        QUOREL_LOG(Error, kOperation, "Error reading printer specific info");
        return false;
    }
    _TPrinterModelData& printer = m_printerModels.emplace_back();
    if (!StrictPrinterReader(printer, kOperation).read(*root)) {
        return false;
    }
    readSlotCapabilities(*root->findChild(tag::kCapabilities), printer.capabilities);
    libraryData.m_bInitialized = true;
    return true;
}

} // namespace quorel
