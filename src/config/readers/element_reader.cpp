#include "config/readers/element_reader.h"

#include "common/log.h"
#include "common/xml/xml_document.h"
#include "common/xml/xml_escape.h"
#include "config/capabilities/capabilities.h"
#include "config/capabilities/capability_sets.h"
#include "config/model/length.h"
#include "config/model/plane_layout.h"
#include "config/readers/config_info_xml.h"
#include "config/readers/printer_rules.h"

#include <utility>

namespace quorel {
namespace {

template <typename Node>
bool is(const Node* node, std::string_view name)
{
    return equalsIgnoringCase(nameOf(node), name);
}

template <typename Node>
const char* valueOf(const Node* node)
{
    return orEmpty(textOf(node));
}

int32_t numberOf(const xmlAttr* attribute)
{
    return parseDecimal(valueOf(attribute));
}

// A default counts only as the first attribute.
std::string_view defaultOf(const xmlNode* element)
{
    const xmlAttr* first = firstAttributeOf(element);
    return first != nullptr && is(first, attr::kDefault) ? valueOf(first) : "";
}

void readModel(const xmlNode* element, _TPrinterModelData& printer)
{
    for (const xmlNode* child : childElementsOf(element)) {
        if (is(child, tag::kName)) {
            printer.name = valueOf(child);
        } else if (is(child, tag::kAlias) && textOf(child) != nullptr) {
            printer.aliases.emplace_back(textOf(child));
        }
    }
}

void storeLength(const xmlAttr* attribute, _TMediaSourceData& source)
{
    const int64_t length = LengthFromTenthsMm(numberOf(attribute));
    if (const auto margin = findExactKeyword(kMarginAttributes, nameOf(attribute))) {
        source.*(*margin) = static_cast<int32_t>(length);
    } else if (const auto size = findKeyword(kMediaSizeAttributes, nameOf(attribute))) {
        source.*(*size) = static_cast<uint32_t>(length);
    }
}

void readOverspray(const xmlNode* element, _TOverspray& overspray)
{
    for (const xmlAttr* attribute : attributesOf(element)) {
        if (const auto edge = findKeyword(kOversprayAttributes, nameOf(attribute))) {
            overspray.*(*edge) = oversprayFromTenthsMm(numberOf(attribute));
        }
    }
}

// Whatever follows the first Plane makes the format planar.
size_t countPlanes(const xmlNode* format)
{
    size_t count = 0;
    for (const xmlNode* child : childElementsOf(format)) {
        count += count > 0 || is(child, tag::kPlane) ? 1 : 0;
    }
    return count;
}

} // namespace

bool ElementReader::read(const xmlNode* first, std::list<_TPrinterModelData>& printers)
{
    for (const xmlNode* element : XmlSiblings<const xmlNode, true>(first)) {
        if (!is(element, tag::kPrinter)) {
            break;
        }
        if (!readPrinter(element, printers.emplace_back())) {
            return false;
        }
    }
    return m_succeeded;
}

bool ElementReader::readPrinter(const xmlNode* element, _TPrinterModelData& printer)
{
    m_printerInfo = {};
    printer.documentTypeXml = dumpDocumentType(element->doc);
    for (const xmlNode* child : childElementsOf(element)) {
        if (const auto keptText = findKeyword(kKeptElements, nameOf(child))) {
            printer.*(*keptText) = CConfigInfoXML::DumpNodeToString(child);
        }
        bool goOn = true;
        if (is(child, tag::kModel)) {
            readModel(child, printer);
        } else if (is(child, tag::kManufacturer)) {
            printer.manufacturer = valueOf(child);
        } else if (is(child, tag::kFamily)) {
            printer.family = valueOf(child);
        } else if (is(child, tag::kCapabilities)) {
            goOn = readCapabilities(child, printer);
        } else if (is(child, tag::kMediaSources)) {
            goOn = readMediaSources(child, printer);
        } else if (is(child, tag::kOverspray)) {
            readOverspray(child, printer.overspray);
        } else if (is(child, tag::kPrintModes)) {
            for (const xmlNode* mode : childElementsOf(child)) {
                readPrintMode(mode, printer);
            }
        } else if (is(child, tag::kRasterLangs)) {
            readRasterLangs(child, printer);
        }
        if (!goOn) {
            return false;
        }
    }
    return true;
}

bool ElementReader::readCapabilities(const xmlNode* element, _TPrinterModelData& printer)
{
    CCapabilities::updateAllCapabilitiesSupported(m_printerInfo, element);
    printer.capabilities = m_printerInfo.capabilities;
    return hasOneMediaTypeRule(printer);
}

bool ElementReader::readMediaSources(const xmlNode* element, _TPrinterModelData& printer)
{
    const std::string_view defaultId = defaultOf(element);
    for (const xmlNode* child : childElementsOf(element)) {
        _TMediaSourceData& source = printer.mediaSources.emplace_back();
        for (const xmlAttr* attribute : attributesOf(child)) {
            if (!store(attribute, kMediaSourceAttributes, source)) {
                return false;
            }
            storeLength(attribute, source);
            if (is(attribute, attr::kId) && source.id == defaultId) {
                printer.defaultMediaSource = lastPosition(printer.mediaSources);
            }
        }
    }
    return true;
}

void ElementReader::readPrintMode(const xmlNode* element, _TPrinterModelData& printer)
{
    // The first attribute tells the kind, whatever its name.
    const auto type = findKeyword(kPrintModeSchemaTypeKeywords, valueOf(firstAttributeOf(element)));
    if (!type) {
        return;
    }
    addPrintMode(printer, *type, [&](auto& mode, const auto& definition, AttributeTable<CPrintMode> commands) {
        for (const xmlNode* child : childElementsOf(element)) {
            if (is(child, tag::kDefinition)) {
                for (const xmlAttr* attribute : attributesOf(child)) {
                    store(attribute, definition, mode);
                }
            } else if (is(child, tag::kLanguageCommands)) {
                for (const xmlAttr* attribute : attributesOf(child)) {
                    store<CPrintMode>(attribute, commands, mode);
                }
            } else if (is(child, tag::kValidRasterFormatIds)) {
                appendRasterFormatIds(valueOf(child), mode);
            }
        }
    });
}

void ElementReader::readRasterLangs(const xmlNode* element, _TPrinterModelData& printer)
{
    const std::string_view defaultId = defaultOf(element);
    for (const xmlNode* entry : childElementsOf(element)) {
        _TRasterLangData& language = printer.rasterLangs.emplace_back();
        for (const xmlAttr* attribute : attributesOf(entry)) {
            if (!is(attribute, attr::kId)) {
                continue;
            }
            if (const auto id = findKeyword(kRasterLangKeywords, valueOf(attribute))) {
                language.id = *id;
            } else {
                fail(kBadRasterLanguage);
            }
            if (equalsIgnoringCase(valueOf(attribute), defaultId)) {
                printer.defaultRasterLang = lastPosition(printer.rasterLangs);
            }
        }
        for (const xmlNode* child : childElementsOf(entry)) {
            if (is(child, tag::kFlavourSwitchers)) {
                readFlavourSwitchers(child, language.id, printer);
            } else if (is(child, tag::kRasterFormats)) {
                for (const xmlNode* format : childElementsOf(child)) {
                    readRasterFormat(format, printer, language);
                }
            }
        }
    }
}

void ElementReader::readFlavourSwitchers(const xmlNode* element, TRasterLangID language, _TPrinterModelData& printer)
{
    const std::string name(keywordOf(kRasterLangKeywords, language));
    CRasterLangFlavourCapabilities::updateRasterLangFlavourCapabilities(m_printerInfo, element, name);
    // The record belongs to this language alone; the printer's flag words gather the bits of all its languages.
    printer.flavourCaps[name] = std::exchange(m_printerInfo.capabilities.rasterLangFlavourCaps, {});
    printer.capabilities = m_printerInfo.capabilities;
}

void ElementReader::readRasterFormat(const xmlNode* element, const _TPrinterModelData& printer,
                                     _TRasterLangData& language)
{
    // The id first: should memory run out between the two, no format is left without one.
    int32_t& id = language.rasterFormatIds.emplace_back(_TRasterLangData::kNoFormatId);
    CRasterFormat& format = language.rasterFormats.emplace_back();
    for (const xmlAttr* attribute : attributesOf(element)) {
        if (is(attribute, attr::kId)) {
            id = numberOf(attribute);
        } else if (is(attribute, attr::kAlignment)) {
            format.alignment = numberOf(attribute);
        } else {
            store(attribute, kCompressionAttributes, format.compression);
        }
    }
    readPlanes(element, printer, format);
}

// Planes are taken as they come; their `order` is not read.
void ElementReader::readPlanes(const xmlNode* element, const _TPrinterModelData& printer, CRasterFormat& format)
{
    PlaneLayout layout(format, countPlanes(element), printer.has(Capability::Halftone1BitPixelIsComponentPlaneMajor));
    for (const xmlNode* child : childElementsOf(element)) {
        if (is(child, tag::kPlane)) {
            readPlaneAttributes(child);
            m_succeeded = m_succeeded && layout.addPlane(m_layout, m_hres, m_vres);
        } else {
            fail(kBadRasterFormat);
        }
    }
    if (m_succeeded) {
        layout.finish();
    }
}

void ElementReader::readPlaneAttributes(const xmlNode* plane)
{
    for (const xmlAttr* attribute : attributesOf(plane)) {
        if (is(attribute, attr::kHres)) {
            m_hres = numberOf(attribute);
        } else if (is(attribute, attr::kVres)) {
            m_vres = numberOf(attribute);
        } else if (is(attribute, attr::kLayout)) {
            m_layout = valueOf(attribute);
        }
    }
}

// False for a keyword that is refused. An attribute that the table lacks is ignored.
template <typename Record>
bool ElementReader::store(const xmlAttr* attribute, AttributeTable<std::type_identity_t<Record>> table, Record& record)
{
    const Attribute<Record>* row = findAttribute(table, nameOf(attribute));
    if (row == nullptr) {
        return true;
    }
    const char* value = valueOf(attribute);
    const auto storeIn = [&]<typename Value>(Value Record::*field) {
        if constexpr (std::is_enum_v<Value>) {
            return readKeyword<Record>(value, record.*field, Reader::Element);
        } else if constexpr (std::is_integral_v<Value>) {
            record.*field = static_cast<Value>(parseDecimal(value));
        } else {
            record.*field = row->name == attr::kMediaTypeId ? encodeEntities(value) : value;
        }
        return true;
    };
    const bool stored = std::visit(storeIn, row->field);
    if (!stored) {
        fail(row->complaint.byElementReader);
    }
    return stored;
}

void ElementReader::fail(const char* message)
{
    QUOREL_LOG(Error, "CConfigInfoXML::ReadFromData3", "%s", message);
    m_succeeded = false;
}

} // namespace quorel
