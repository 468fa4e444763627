// The document reader's part below <Printer>, and the small readings that it shares with the part above.
#pragma once

#include "common/xml/xml_tree_document.h"
#include "config/model/printer_model.h"
#include "config/readers/attribute.h"

#include <optional>
#include <string_view>

namespace quorel {

// The root, if the text parses and the root has that name in any letter case. Entity references stay as written.
const CXmlTreeElement* parseStrictly(CXmlTreeDocument& tree, std::string_view text, std::string_view rootName);

// The direct children of that name; none for a null parent.
const CXmlTreeElementList& childrenOf(const CXmlTreeElement* parent, std::string_view name);

// Of a child written <name value="true"/>. Nothing when the child or its value is missing.
std::optional<bool> switchValue(const CXmlTreeElement& parent, std::string_view name);

// Reads one printer in a fixed order, by exact names, with numbers written as in C. Everything is required, and the
// first fault ends the reading; most faults leave no record in the log.
class StrictPrinterReader {
public:
    StrictPrinterReader(_TPrinterModelData& printer, const char* operation) : m_printer(printer), m_operation(operation)
    {}

    bool read(const CXmlTreeElement& element);

private:
    // Each of these fails for a null element.
    bool readModel(const CXmlTreeElement* element);
    bool readCapabilities(const CXmlTreeElement* element);
    bool readMediaSources(const CXmlTreeElement* element);
    bool readOverspray(const CXmlTreeElement* element);
    bool readPrintModes(const CXmlTreeElement* element);
    bool readRasterLangs(const CXmlTreeElement* element);

    bool readPrintMode(const CXmlTreeElement& element);
    bool readRasterLang(const CXmlTreeElement& element, _TRasterLangData& language);
    bool readRasterFormat(const CXmlTreeElement& element, _TRasterLangData& language);
    bool readCompression(const CXmlTreeElement& element, _TRasterCompressionData& compression);

    template <typename Record>
    bool readAttributes(const CXmlTreeElement& element, AttributeTable<std::type_identity_t<Record>> table,
                        Record& record);
    bool isRequired(std::optional<Capability> onlyWith) const { return !onlyWith || m_printer.has(*onlyWith); }
    bool fail(const char* message) const;

    _TPrinterModelData& m_printer;
    const char* m_operation;
};

} // namespace quorel
