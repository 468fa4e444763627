#pragma once

#include "config/model/printer_model.h"
#include "config/readers/attribute.h"

#include <libxml/tree.h>

#include <cstdint>
#include <list>
#include <string_view>

namespace quorel {

// Reads Printer elements leniently: in document order, with names in any letter case and numbers in decimal. What is
// absent keeps its default and what is unknown is ignored. One object serves one reading.
class ElementReader {
public:
    // Appends the element and its following siblings for as long as they are printers. False when anything was wrong.
    bool read(const xmlNode* first, std::list<_TPrinterModelData>& printers);

private:
    // Where these return false, nothing more is read. Lesser faults go to fail().
    bool readPrinter(const xmlNode* element, _TPrinterModelData& printer);
    bool readCapabilities(const xmlNode* element, _TPrinterModelData& printer);
    bool readMediaSources(const xmlNode* element, _TPrinterModelData& printer);

    void readPrintMode(const xmlNode* element, _TPrinterModelData& printer);
    void readRasterLangs(const xmlNode* element, _TPrinterModelData& printer);
    void readFlavourSwitchers(const xmlNode* element, TRasterLangID language, _TPrinterModelData& printer);
    void readRasterFormat(const xmlNode* element, const _TPrinterModelData& printer, _TRasterLangData& language);
    void readPlanes(const xmlNode* element, const _TPrinterModelData& printer, CRasterFormat& format);
    void readPlaneAttributes(const xmlNode* plane);

    template <typename Record>
    bool store(const xmlAttr* attribute, AttributeTable<std::type_identity_t<Record>> table, Record& record);
    void fail(const char* message);

    bool m_succeeded = true; // once false, formats get no components, so that no job can use them
    _TPrinterInfo m_printerInfo{};

    // A Plane that lacks one of these has that of the Plane before it, wherever that stood.
    uint32_t m_hres = 0;
    uint32_t m_vres = 0;
    std::string_view m_layout;
};

} // namespace quorel
